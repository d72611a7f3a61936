// SPDX-License-Identifier: MIT
#include "words/WordHelp.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/DiskFolder.h"
#include "support/ProgramHarness.h"
#include "support/WordFixture.h"

namespace {

std::string Words(const WordPanelContent& c) {
  std::string out;
  for (const WordPanelEntry& e : c.words) {
    out += e.word + (e.userWord ? "+" : "") + (e.name ? "*" : "") + " ";
  }
  return out;
}

WordPanelQuery Query(const char* residue, const char* prefix = "") {
  WordPanelQuery q;
  q.residue = residue;
  q.prefix = prefix;
  return q;
}

// A word help on the fixture list in a temporary folder.
struct WordHelpRig {
  TempDir dir;
  DiskFolder folder{dir.path()};
  WordHelp help{WordFixturePath()};

  // Writes PAROLE.TXT (under the name given) with a modification time of
  // its own, so that a rewrite is seen whatever the clock's resolution.
  void WriteUserFile(const std::string& bytes, const std::string& name = "parole.txt") {
    dir.Write(name, bytes);
    const auto path = std::filesystem::path(dir.path()) / name;
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++writes));
  }
  int writes = 0;
};

TEST(WordHelp, ThePanelForCane) {
  WordHelpRig rig;
  const WordPanelContent c = rig.help.Compute(rig.folder, Query("C A N E"));
  EXPECT_EQ(c.notice, "");
  EXPECT_EQ(c.count, 6);
  EXPECT_EQ(c.pages, 1);
  EXPECT_EQ(c.page, 0);
  // The commonest words first, in the list as in the completions: CANE and
  // CENA are in the frequency file's subtitles, ACNE only far down.
  EXPECT_EQ(Words(c), "CANE CENA ACNE NE A E ");
  EXPECT_EQ(c.words[0].adds, "CANE");
  EXPECT_EQ(c.completions, (std::vector<std::string>{"CANE", "CENA"}));
  EXPECT_EQ(c.signal, "");
  EXPECT_TRUE(c.dictionaryPresent);
  EXPECT_FALSE(c.userFilePresent);
}

TEST(WordHelp, WordsLeftOutAreNeitherListedNorUsedInCompletions) {
  const struct {
    const char* residue;
    const char* prefix;
    std::vector<std::string> leftOut;
    const char* words;
    std::vector<std::string> completions;
  } cases[] = {
      {"CANE", "", {"CANE"}, "CENA ACNE NE A E ", {"CENA", "ACNE"}},
      {"CANE", "", {"CANE", "ACNE", "NOSUCHWORD"}, "CENA NE A E ", {"CENA"}},
      {"NE", "CA", {"CANE"}, "", {}},
      // MA RECITATO left out: other ways to use the residue up.
      // (CITTÀ is shown with its accent, and folded for the fit.)
      {"MARECITATO",
       "",
       {"MA", "RECITATO"},
       "CITT\xB7 MARE RAMO ",
       {"CITT\xB7 MARE O", "CITT\xB7 E RAMO"}},
      {"CANE", "", {}, "CANE CENA ACNE NE A E ", {"CANE", "CENA"}},  // and back again
  };
  WordHelpRig rig;  // one word help for all: a change of the words left out is seen
  for (const auto& c : cases) {
    WordPanelQuery q = Query(c.residue, c.prefix);
    q.leftOut = c.leftOut;
    const WordPanelContent got = rig.help.Compute(rig.folder, q);
    EXPECT_EQ(Words(got).substr(0, std::string(c.words).size()), c.words) << c.residue;
    EXPECT_EQ(got.completions, c.completions) << c.residue;
  }
}

// Where word stands in the whole list of the query (-1: not there).
int PlaceOf(WordHelp& help, Folder& folder, WordPanelQuery q, const std::string& word) {
  for (q.page = 0;; ++q.page) {
    const WordPanelContent c = help.Compute(folder, q);
    for (std::size_t k = 0; k < c.words.size(); ++k) {
      if (c.words[k].word == word) return q.page * kWordsPerPage + static_cast<int>(k);
    }
    if (q.page + 1 >= c.pages) return -1;
  }
}

TEST(WordHelp, AWordAfterWhichTheResidueIsADeadEndGoesLower) {
  // MARECITATO: RECITA leaves MATO, which no words use up; MARE leaves
  // CITTAO, used up by CITTÀ O. With CITTÀ left out MARE leaves a dead end
  // too, and the two-letter MA (which leaves RECITATO) goes before it.
  const struct {
    std::vector<std::string> leftOut;
    const char* first;
    const char* then;
  } cases[] = {
      {{}, "MARE", "RECITA"}, {{"CITTA"}, "MA", "MARE"}, {{}, "MARE", "MA"},  // and back again
  };
  WordHelpRig rig;
  for (const auto& c : cases) {
    WordPanelQuery q = Query("MARECITATO");
    q.leftOut = c.leftOut;
    q.wantCompletions = false;  // the look-ahead alone asks the engine
    const int first = PlaceOf(rig.help, rig.folder, q, c.first);
    const int then = PlaceOf(rig.help, rig.folder, q, c.then);
    ASSERT_GE(first, 0);
    EXPECT_LT(first, then) << c.first << " " << c.then;
  }
}

TEST(WordHelp, APrefixNarrowsTheListAndAPickAddsTheRest) {
  WordHelpRig rig;
  const WordPanelContent c = rig.help.Compute(rig.folder, Query("NEMARECITATO", "CA"));
  EXPECT_EQ(Words(c), "CANE ");
  EXPECT_EQ(c.words[0].adds, "NE");
  EXPECT_TRUE(c.completions.empty());  // only without a prefix
  // MARECITATO with RE typed: RECITA, RECITATO (the word RE is no word here).
  const WordPanelContent r = rig.help.Compute(rig.folder, Query("MACITATO", "RE"));
  EXPECT_EQ(Words(r), "RECITATO RECITA ");
  EXPECT_EQ(r.words[0].adds, "CITATO");
}

TEST(WordHelp, CursorInsideAWordListsNothingButKeepsTheSignal) {
  WordHelpRig rig;
  WordPanelQuery q = Query("CANEQX");
  q.cursorInsideWord = true;
  const WordPanelContent c = rig.help.Compute(rig.folder, q);
  EXPECT_EQ(c.notice, "cursore dentro una parola");
  EXPECT_TRUE(c.words.empty());
  EXPECT_TRUE(c.completions.empty());
  EXPECT_EQ(c.signal, "Lettere inutilizzabili: QX");
}

TEST(WordHelp, PagesOfTenAndAPagePastTheEndShowsTheLast) {
  WordHelpRig rig;
  WordPanelQuery q = Query("MARECITATOCANEROMAQUADROSTRETTOTUPERCHE");
  const WordPanelContent first = rig.help.Compute(rig.folder, q);
  ASSERT_GT(first.count, 10);
  EXPECT_EQ(first.words.size(), 10u);
  EXPECT_EQ(first.pages, (first.count + 9) / 10);
  q.page = 99;
  const WordPanelContent last = rig.help.Compute(rig.folder, q);
  EXPECT_EQ(last.page, last.pages - 1);
  EXPECT_EQ(static_cast<int>(last.words.size()), last.count - 10 * (last.pages - 1));
  q.page = 1;
  const WordPanelContent second = rig.help.Compute(rig.folder, q);
  EXPECT_NE(second.words.front().word, first.words.front().word);
}

TEST(WordHelp, CompletionsOnlyForShortResiduesAndWhenWanted) {
  WordHelpRig rig;
  WordPanelQuery q = Query("MARECITATO");
  EXPECT_FALSE(rig.help.Compute(rig.folder, q).completions.empty());
  EXPECT_EQ(rig.help.Compute(rig.folder, q).completions.front(), "MA RECITATO");
  q.wantCompletions = false;
  EXPECT_TRUE(rig.help.Compute(rig.folder, q).completions.empty());
  // 41 letters: no search.
  EXPECT_TRUE(rig.help.Compute(rig.folder, Query("MARECITATOMARECITATOMARECITATOMARECITATOA"))
                  .completions.empty());
}

TEST(WordHelp, AnEmptyResidueGivesAnEmptyPanel) {
  WordHelpRig rig;
  const WordPanelContent c = rig.help.Compute(rig.folder, Query("   "));
  EXPECT_EQ(c.notice, "");
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(c.pages, 0);
  EXPECT_EQ(c.signal, "");
}

TEST(WordHelp, TheUsersWordsAreMarkedAndReadAgainWhenChanged) {
  WordHelpRig rig;
  // Any case of the name; a name, a line without a vowel, a word the
  // system list has too.
  rig.WriteUserFile("Pippo\nxyz\ncane\n", "Parole.Txt");
  WordPanelContent c = rig.help.Compute(rig.folder, Query("PIPPOCANE"));
  EXPECT_TRUE(c.userFilePresent);
  EXPECT_EQ(c.skippedUserLines, 1);
  // The user's words count as common ones: CANE+ before ACNE.
  EXPECT_EQ(Words(c).substr(0, 19), "PIPPO+* CANE+ CENA ");

  // Changed: read again when the panel asks for it, not before.
  rig.WriteUserFile("pluto\n", "Parole.Txt");
  WordPanelQuery q = Query("PIPPOCANEPLUTO");
  q.refreshUserWords = false;
  c = rig.help.Compute(rig.folder, q);
  EXPECT_NE(Words(c).find("PIPPO+*"), std::string::npos);
  q.refreshUserWords = true;
  c = rig.help.Compute(rig.folder, q);
  EXPECT_EQ(Words(c).find("PIPPO"), std::string::npos);
  EXPECT_NE(Words(c).find("PLUTO+"), std::string::npos);
  EXPECT_NE(Words(c).find("CANE "), std::string::npos);  // a system word again
  EXPECT_EQ(c.skippedUserLines, 0);

  // Gone: the system list alone.
  std::filesystem::remove(std::filesystem::path(rig.dir.path()) / "Parole.Txt");
  c = rig.help.Compute(rig.folder, q);
  EXPECT_FALSE(c.userFilePresent);
  EXPECT_EQ(Words(c).find("PLUTO"), std::string::npos);
}

TEST(WordHelp, TheUsersWordsCountAsCommonOnlyWhenWordsHaveClasses) {
  // NACE, a word of the user's, is in no frequency file: with the file it
  // counts as common and comes before the other anagrams of CANE; without
  // it no word has a class and the four go alphabetically.
  const struct {
    bool withFile;
    const char* words;
  } cases[] = {
      {true, "NACE+ CANE CENA ACNE "},
      {false, "ACNE CANE CENA NACE+ "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    DiskFolder folder(dir.path());
    dir.Write("PAROLE.TXT", "nace\n");
    WordHelp help(WordFixturePath(),
                  c.withFile ? DefaultFrequencyPath() : dir.path() + "/no-such-file");
    EXPECT_EQ(Words(help.Compute(folder, Query("CANE"))).substr(0, 21), c.words) << c.withFile;
  }
}

TEST(WordHelp, CapitalAccentedVowelsOfTheUsersFileAreFolded) {
  // A list in capitals, in UTF-8 and in code page 850: CITTÀ, PERCHÉ, ÈRA,
  // PIÙ and OBLÒ keep their last letter (folded for the fit, shown with the
  // accent); ÂNE has no letter of the six.
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"utf-8", "CITT\xC3\x80\nPERCH\xC3\x89\n\xC3\x88RA\nPI\xC3\x99\nOBL\xC3\x92\n\xC3\x82NE\n"},
      {"code page 850", "CITT\xB7\nPERCH\x90\n\xD4RA\nPI\xEB\nOBL\xE3\n\xB6NE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WordHelpRig rig;
    rig.WriteUserFile(c.bytes);
    EXPECT_EQ(rig.help.Compute(rig.folder, Query("ZZ")).skippedUserLines, 1);
    const struct {
      const char* letters;
      std::string shown;
    } words[] = {{"CITTA", "CITT\xB7"},
                 {"PERCHE", "PERCH\x90"},
                 {"ERA", "\xD4RA"},
                 {"PIU", "PI\xEB"},
                 {"OBLO", "OBL\xE3"}};
    for (const auto& w : words) {
      const std::string got = Words(rig.help.Compute(rig.folder, Query(w.letters)));
      EXPECT_TRUE(got.starts_with(w.shown + "+ ")) << got;
    }
  }
}

TEST(WordHelp, AHugeUserFileIsCutAndNeverStopsThePanel) {
  WordHelpRig rig;
  std::string bytes;
  while (bytes.size() < (3u << 20)) bytes += "pippo\n\x01\xFF garbage \xC3\n";
  rig.WriteUserFile(bytes);
  const WordPanelContent c = rig.help.Compute(rig.folder, Query("PIPPO"));
  EXPECT_TRUE(c.userFileCut);
  EXPECT_GT(c.skippedUserLines, 1000);
  EXPECT_EQ(Words(c).substr(0, 7), "PIPPO+ ");
}

TEST(WordHelp, NoDictionaryAndNoUserFileNamesThePackage) {
  TempDir dir;
  DiskFolder folder(dir.path());
  WordHelp help(dir.path() + "/no-such-list");
  const WordPanelContent c = help.Compute(folder, Query("CANE"));
  EXPECT_EQ(c.notice, "Installa: apt-get install witalian");
  EXPECT_LE(c.notice.size(), 35u);
  EXPECT_TRUE(c.words.empty());
  EXPECT_FALSE(c.dictionaryPresent);

  // The user's words alone are enough for a list.
  dir.Write("PAROLE.TXT", "cane\n");
  const WordPanelContent u = help.Compute(folder, Query("CANE"));
  EXPECT_EQ(u.notice, "");
  EXPECT_EQ(Words(u), "CANE+ ");
}

TEST(WordHelp, TheSystemListComesFromTheEnvironment) {
  TempDir dir;
  DiskFolder folder(dir.path());
  ASSERT_EQ(setenv("PERMUTAPAROLE_DICT", WordFixturePath(), 1), 0);
  WordHelp fixture;
  EXPECT_EQ(fixture.Compute(folder, Query("CANE")).count, 6);
  ASSERT_EQ(setenv("PERMUTAPAROLE_DICT", (dir.path() + "/none").c_str(), 1), 0);
  WordHelp missing;
  EXPECT_EQ(missing.Compute(folder, Query("CANE")).notice,
            "Lista di parole " + dir.path() + "/none: file non trovato");
  unsetenv("PERMUTAPAROLE_DICT");
}

TEST(SetGap, PrefixIsTheLettersBetweenTheLastSpaceAndTheGap) {
  struct Case {
    const char* workLine;
    std::size_t gap;
    const char* prefix;
    bool inside;
  };
  const Case cases[] = {
      {"", 0, "", false},         {"CA", 2, "CA", false},  {"MA_CA", 5, "CA", false},
      {"MA_", 3, "", false},      {"MA_CA", 3, "", false}, {"MA_CA", 4, "C", true},
      {"CANE", 0, "", false},     {"CANE", 2, "CA", true}, {"MA_CA", 2, "MA", false},
      {"MA_CA", 99, "CA", false},
  };
  for (const Case& c : cases) {
    WordPanelQuery q;
    SetGap(q, c.workLine, c.gap);
    EXPECT_EQ(q.prefix, c.prefix) << c.workLine << " gap " << c.gap;
    EXPECT_EQ(q.cursorInsideWord, c.inside) << c.workLine << " gap " << c.gap;
  }
}

// The F3 view shares the search it was given: it stays whole, with the
// words it was made on, when the panel reads a new PAROLE.TXT meanwhile;
// the next view gets a search on the new words.
TEST(WordHelp, TheSearchGivenStaysWholeWhenTheListsAreReadAgain) {
  WordHelpRig rig;
  const std::shared_ptr<AnagramSearch> search = rig.help.Anagrams(rig.folder);
  ASSERT_NE(search, nullptr);
  rig.WriteUserFile("ZEBRA\n");
  EXPECT_TRUE(rig.help.Compute(rig.folder, Query("CANE")).userFileReadAnew);
  EXPECT_NE(rig.help.Anagrams(rig.folder), search);
  search->Start(LetterCounts::Of("CANE"), {});
  search->Wait();
  const AnagramSnapshot found = search->Snapshot(0, 10);
  EXPECT_EQ(found.state, SearchState::Finished);
  EXPECT_FALSE(found.anagrams.empty());
}

// The preparation in the background, with the panel and the view asking
// for the words at once, while it may still run: both get the whole list.
TEST(WordHelp, TheWordsAskedForWhileTheyArePreparedAreTheWholeList) {
  WordHelpRig rig;
  rig.help.PrepareInBackground();
  const std::shared_ptr<AnagramSearch> search = rig.help.Anagrams(rig.folder);
  ASSERT_NE(search, nullptr);
  search->Start(LetterCounts::Of("CANE"), {});
  EXPECT_EQ(Words(rig.help.Compute(rig.folder, Query("C A N E"))), "CANE CENA ACNE NE A E ");
  search->Wait();
  // The same as a word help that reads its list on the first call.
  WordHelpRig late;
  const std::shared_ptr<AnagramSearch> lateSearch = late.help.Anagrams(late.folder);
  lateSearch->Start(LetterCounts::Of("CANE"), {});
  lateSearch->Wait();
  EXPECT_EQ(search->Snapshot(0, 10).anagrams, lateSearch->Snapshot(0, 10).anagrams);
  EXPECT_FALSE(search->Snapshot(0, 10).anagrams.empty());
}

TEST(WordHelp, AWordHelpEndedWhileItsListIsPreparedStopsThePreparation) {
  // Ended at once: the thread is asked to stop and the end waits for it.
  { WordHelp(WordFixturePath()).PrepareInBackground(); }
  // A preparation asked to stop does no more steps: no store, no index.
  std::stop_source stop;
  stop.request_stop();
  const WordHelp::PreparedList stopped = PrepareSystemList(
      WordFixturePath(), true, DefaultFrequencyPath(), DefaultRudeWordsPath(), stop.get_token());
  EXPECT_EQ(stopped.store, nullptr);
  EXPECT_EQ(stopped.index, nullptr);
  // Not stopped, it makes all of them.
  const WordHelp::PreparedList whole = PrepareSystemList(
      WordFixturePath(), true, DefaultFrequencyPath(), DefaultRudeWordsPath(), std::stop_token{});
  ASSERT_NE(whole.store, nullptr);
  EXPECT_EQ(whole.store->size(), 29u);
  ASSERT_NE(whole.index, nullptr);
  EXPECT_TRUE(whole.present);
}

}  // namespace
