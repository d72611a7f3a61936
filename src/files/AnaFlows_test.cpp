// SPDX-License-Identifier: MIT
#include "files/AnaFlows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/AnaFile.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ProvaList.h"
#include "support/ScreenTexts.h"

namespace {

// Runs the save, load, append and rewrite flows against a folder of real files, with the user's
// keys queued before the flow starts. Each test then compares what the flow left behind: the bytes
// on disk, the list, the file states and the text that was on screen. Save tests begin from a
// phrase and list in no file, load tests from a file already written, append tests from a loaded
// file with an anagram waiting. The number of queued keys matters: it must cover the typed name,
// its Enter and every message that waits for a key.
const std::string kPhrase = "ROMA E CITTA";

// A phrase on screen with a list of n entries, in no file.
void Prepare(ProgramHarness& rig, int entries, int fileCount = 0) {
  rig.state().sourcePhrase = kPhrase;
  // A save writes the list's slots, so the phrase must be in the list as slot 0 as well as in the
  // state.
  rig.program.list.SetPhrase(kPhrase);
  // The same text each time is enough, as the list takes duplicates. It holds the phrase's ten
  // letters exactly, so a file made of it would pass the check on loading.
  for (int i = 0; i < entries; ++i) rig.program.list.Add("AMICA TORTE");
  rig.state().listState = entries ? ListState::ListChanged : ListState::NoList;
  // Set by hand, and so free to differ from what the folder really holds; a save counts the folder
  // again when it writes.
  rig.state().fileCount = fileCount;
  rig.state().noFiles = fileCount == 0;
  rig.state().folderFull = fileCount == 90;
}

// The expected bytes are spelled out rather than taken from AnaFileBytes, so a mistake there
// cannot hide itself. Lines(2) is 16 + 15 + 15 = 46 bytes.
std::string Lines(int entries) {
  std::string bytes = "\"ROMA E CITTA\"\r\n";
  for (int i = 0; i < entries; ++i) bytes += "\"AMICA TORTE\"\r\n";
  return bytes;
}

// Four ways into the same save: they differ in the message and in the file state that follows, not
// in how the file is written.
TEST(SaveFlows, SavingWritesTheFileAndNamesItInCapitals) {
  const struct {
    std::function<void(Program&)> flow;
    int entries;
    const char* message;
    FileState after;
  } cases[] = {
      {SavePhraseToFile, 0, "  La frase è salvata in PROVA.ANA. Premi un tasto",
       FileState::PhraseSaved},
      {SaveListToFile, 3, "  La lista è salvata in PROVA.ANA. Premi un tasto",
       FileState::PhraseAndListSaved},
      {[](Program& p) { EXPECT_TRUE(SaveUnsavedWork(p, UnsavedSubject::Phrase)); }, 0,
       "  La frase è salvata in PROVA.ANA. Premi un tasto", FileState::PhraseSaved},
      {[](Program& p) { EXPECT_TRUE(SaveUnsavedWork(p, UnsavedSubject::List)); }, 2,
       "  La lista è salvata in PROVA.ANA. Premi un tasto", FileState::PhraseAndListSaved},
  };
  for (const auto& c : cases) {
    ProgramHarness rig;
    Prepare(rig, c.entries);
    // The first Enter ends the name, and the x answers "Premi un tasto".
    rig.Type("prova").Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(rig.Call(c.flow)) << c.message;
    // The state must keep the very bytes written, because a later append or rewrite compares them
    // with the file before replacing it.
    EXPECT_EQ(rig.state().fileContent, Lines(c.entries));
    EXPECT_EQ(rig.Read("prova.ana"), Lines(c.entries));
    EXPECT_TRUE(rig.terminal.EverShowed(13, c.message)) << c.message;
    // Only the message is in capitals; the state and the disk keep the name as typed, with its
    // extension.
    EXPECT_EQ(rig.state().fileName, "prova.ana");
    EXPECT_EQ(rig.state().fileState, c.after);
    EXPECT_EQ(rig.state().fileCount, 1);
    EXPECT_FALSE(rig.state().noFiles);
    EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"prova.ana"});
    EXPECT_EQ(rig.Row(1), "");  // a new screen follows the key
  }
}

TEST(SaveFlows, ATakenNameInAnyCaseIsRefusedAndAskedAgain) {
  ProgramHarness rig;
  Prepare(rig, 2, 1);
  rig.Write("Prova.ANA", "\"CIAO\"\r\n");
  // The x dismisses the refusal, which asks for the name again; the last Enter gives an empty
  // name, the one way out of that loop here.
  rig.Type("prova").Keys({keys::kEnter, Key::Char('x'), keys::kEnter});
  ASSERT_TRUE(rig.Call(SaveListToFile));
  EXPECT_TRUE(rig.terminal.EverShowed(1, "Questo file ESISTE GIA' !! Premi un tasto"));
  // After the key the name is asked again; the empty answer cancels.
  EXPECT_EQ(rig.terminal.shown.back().RowTrimmed(1), "     SALVA LA FRASE O LA LISTA IN UN FILE");
  EXPECT_EQ(rig.Read("Prova.ANA"), "\"CIAO\"\r\n");
  EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"Prova.ANA"});
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
  EXPECT_EQ(rig.state().fileName, "");
  // The count made during the refused write stays in a local variable of the save and reaches the
  // state only on success or when the folder is full.
  EXPECT_EQ(rig.state().fileCount, 1);
  EXPECT_EQ(rig.program.list.Count(), 2);
}

TEST(SaveFlows, ATypedAccentedNameIsAUtf8NameOnDisk) {
  ProgramHarness rig;
  Prepare(rig, 0);
  // Keys arrive in code page 850, where 8A is è; the name on disk has to be turned into UTF-8.
  rig.Type("caff\x8A").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.Call(SavePhraseToFile));
  EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"caffè.ana"});
  // In capitals the accented letter too.
  EXPECT_TRUE(rig.terminal.EverShowed(13, "  La frase è salvata in CAFFÈ.ANA. Premi un tasto"));
}

// Ignoring case for A-Z alone would miss this match and leave two files whose names differ only in
// è and È.
TEST(SaveFlows, AnAccentedNameInAnotherCaseIsTheSameFile) {
  ProgramHarness rig;
  Prepare(rig, 0, 1);
  rig.Write("CAFFÈ.ANA", "\"CIAO\"\r\n");
  rig.Type("caff\x8A").Keys({keys::kEnter, Key::Char('x'), keys::kEnter});
  ASSERT_TRUE(rig.Call(SavePhraseToFile));
  EXPECT_TRUE(rig.terminal.EverShowed(1, "Questo file ESISTE GIA' !! Premi un tasto"));
  EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"CAFFÈ.ANA"});
  EXPECT_EQ(rig.Read("CAFFÈ.ANA"), "\"CIAO\"\r\n");
}

TEST(SaveFlows, TheNinetiethFileIsWarnedOfAndNoFurtherFileIsWritten) {
  ProgramHarness rig;
  Prepare(rig, 0, 89);
  // The folder's files are counted again as the new one is written.
  for (int k = 1; k <= 89; ++k) rig.Write("f" + std::to_string(k) + ".ana", "\"CIAO\"\r\n");
  rig.Type("ultimo").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.Call(SavePhraseToFile));
  EXPECT_TRUE(rig.state().folderFull);
  EXPECT_EQ(rig.state().fileCount, 90);
  // The last screen waited on is the save message's. The warning was drawn before it, so both are
  // on screen together.
  const TextScreen& atMessage = rig.terminal.shown.back();
  EXPECT_EQ(atMessage.RowTrimmed(15), "          ATTENZIONE !!");
  EXPECT_EQ(atMessage.RowTrimmed(17), "La cartella contiene attualmente 90 files di anagrammi");
  // Every later answer comes back to the name entry, until it is empty.
  rig.state().fileState = FileState::NotSaved;
  // Emptied so that the number of screens below counts the second call alone.
  rig.terminal.shown.clear();
  rig.Type("altro").Keys({keys::kEnter}).Type("troppolungo").Keys({keys::kEnter, keys::kEnter});
  ASSERT_TRUE(rig.Call(SavePhraseToFile));
  // Only the typed keys were waited for: no message asked for one.
  EXPECT_EQ(rig.terminal.shown.size(), 6u + 12u + 1u);
  EXPECT_EQ(rig.terminal.shown.back().RowTrimmed(17),
            "La cartella contiene attualmente 90 files di anagrammi");
  EXPECT_TRUE(rig.Exists("ultimo.ana"));
  // The 89 files written above plus ultimo.ana; neither later name added one.
  EXPECT_EQ(rig.dir.Names().size(), 90u);
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
}

// Another copy of the program filled the folder since this one counted:
// the count made as the file is written refuses it, and the name entry
// says the folder is full.
TEST(SaveFlows, AFolderFilledMeanwhileTakesNoFurtherFile) {
  ProgramHarness rig;
  // The state says 89, so the name entry still accepts a name, while the folder below gets 90
  // files.
  Prepare(rig, 0, 89);
  for (int k = 1; k <= 90; ++k) rig.Write("f" + std::to_string(k) + ".ana", "\"CIAO\"\r\n");
  // The first Enter sends the name and the refusal clears it without waiting for a key; the second
  // Enter is then the empty answer that cancels.
  rig.Type("ultimo").Keys({keys::kEnter, keys::kEnter});
  ASSERT_TRUE(rig.Call(SavePhraseToFile));
  EXPECT_FALSE(rig.Exists("ultimo.ana"));
  EXPECT_TRUE(rig.state().folderFull);
  // The refused write still hands back its own count, which replaces the outdated 89.
  EXPECT_EQ(rig.state().fileCount, 90);
  EXPECT_TRUE(
      rig.terminal.EverShowed(17, "La cartella contiene attualmente 90 files di anagrammi"));
}

TEST(SaveFlows, SavingAFullListClosesIt) {
  ProgramHarness rig;
  Prepare(rig, 100);
  rig.Type("piena").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.Call(SaveListToFile));
  // All 100 entries are in the file although the list is empty afterwards: the slots are copied
  // before the save closes the list.
  EXPECT_EQ(rig.Read("piena.ana"), Lines(100));
  EXPECT_EQ(rig.program.list.Count(), 0);
  EXPECT_EQ(rig.state().listState, ListState::NoList);
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);

  // Saved from the result menu (its first item on a full list in no file),
  // the work goes on anew with the same phrase: the phrase screen follows.
  ProgramHarness menu;
  Prepare(menu, 100);
  // The waiting anagram is in workbench form, with "_" for the blank.
  menu.program.pending = {false, "AMICA_TORTE", "", ""};
  menu.Keys({keys::kEnter}).Type("piena").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(menu.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(menu.Read("piena.ana"), Lines(100));
  EXPECT_EQ(menu.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(menu.Row(12), kPhrase);
  EXPECT_EQ(menu.program.list.Count(), 0);
}

TEST(SaveFlows, ACancelledEntrySavesNothing) {
  ProgramHarness rig;
  Prepare(rig, 1);
  rig.Keys({keys::kEnter});
  ASSERT_TRUE(rig.Call(SaveListToFile));
  EXPECT_TRUE(rig.dir.Names().empty());
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
  // The screen is cleared after a cancelled save too, not only after a successful one.
  EXPECT_EQ(rig.Row(1), "");
}

struct LoadTest : ::testing::Test {
  ProgramHarness rig;
  void SetUp() override {
    // The third line is a partial entry: CIAO and the residue RTTAME together use the phrase's ten
    // letters. The name is in capitals so that lower-case answers test the search.
    rig.Write("PROVA.ANA",
              "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"CIAO + RTTAME\"\r\n\"TERMA ACITO\"\r\n");
    rig.state().fileCount = 1;
  }
};

TEST_F(LoadTest, ATypedNameLoadsTheFileWhateverItsCase) {
  rig.Type("prova").Keys({keys::kEnter});
  ASSERT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), "E' stato caricato il file PROVA.ANA");
  EXPECT_EQ(rig.Row(5), "ROMA E CITTA");
  EXPECT_EQ(rig.program.list.Count(), 3);
  // Entries count from 1, since slot 0 is the phrase; the partial entry comes back unchanged, plus
  // sign included.
  EXPECT_EQ(rig.program.list.Entry(2), "CIAO + RTTAME");
  EXPECT_EQ(rig.state().listState, ListState::ListUnchanged);
  EXPECT_EQ(rig.state().fileState, FileState::PhraseSaved);
  // This is the name as typed plus ".ana", not the spelling on disk. It still serves later writes,
  // because names are found whatever their case.
  EXPECT_EQ(rig.state().fileName, "prova.ana");
  EXPECT_EQ(rig.state().fileContent, rig.Read("PROVA.ANA"));
}

// A file of one line gives slot 0 only, so nothing is added to the list, yet the phrase counts as
// saved.
TEST_F(LoadTest, APhraseAloneLoadsWithoutAList) {
  rig.Write("sola.ana", "\"CIAO\"\r\n");
  rig.Type("sola").Keys({keys::kEnter});
  ASSERT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.program.list.Count(), 0);
  EXPECT_EQ(rig.state().listState, ListState::NoList);
  EXPECT_EQ(rig.state().fileState, FileState::PhraseSaved);
  EXPECT_EQ(rig.Row(8), "Non è stato registrato alcun anagramma !");
}

TEST_F(LoadTest, AMissingOrForeignFileIsReportedAndTheNameAskedAgain) {
  // The quotes are right but NON VA does not have the phrase's letters, and one such entry makes
  // the whole file invalid.
  rig.Write("rotto.ana", "\"ROMA E CITTA\"\r\n\"NON VA\"\r\n");
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"manca", "File non trovato !! Premi un tasto"},
      {"rotto", "File non valido !! Premi un tasto"},
  };
  for (const auto& c : cases) {
    // Both cases share one harness, so screens left from the first could otherwise satisfy the
    // second.
    rig.terminal.shown.clear();
    rig.Type(c.typed).Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
    EXPECT_TRUE(rig.terminal.EverShowed(1, c.message)) << c.typed;
    EXPECT_EQ(rig.Row(1), "    CARICA LA FRASE O LA LISTA DA UN FILE") << c.typed;
    EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
  }
  EXPECT_EQ(rig.Read("rotto.ana"), "\"ROMA E CITTA\"\r\n\"NON VA\"\r\n");
}

TEST_F(LoadTest, AnEmptyAnswerGoesBackToTheMainMenu) {
  rig.Keys({keys::kEnter});
  ASSERT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), kMainMenuBanner);
}

struct AppendTest : ::testing::Test {
  ProgramHarness rig;
  void SetUp() override { LoadProvaWithAnAnagramWaiting(rig); }
};

TEST_F(AppendTest, AppendAddsTheEntryToListAndFile) {
  rig.Keys({Key::Char('x')});
  ASSERT_TRUE(rig.Call(AppendToListAndFile));
  EXPECT_EQ(rig.Read("PROVA.ANA"), "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"TERMA ACITO\"\r\n");
  EXPECT_TRUE(rig.terminal.EverShowed(20, "Lista e file PROVA.ANA aggiornati ! Premi un tasto."));
  // One screen means one wait for a key: adding the entry to the list stays silent because the
  // state already says the list is saved.
  EXPECT_EQ(rig.terminal.shown.size(), 1u);  // no list message of its own
  EXPECT_EQ(rig.program.list.Count(), 2);
  EXPECT_EQ(rig.program.list.Entry(2), "TERMA ACITO");
  EXPECT_EQ(rig.state().listState, ListState::ListChanged);
  EXPECT_EQ(rig.state().fileState, FileState::PhraseAndListSaved);
  // With the old bytes kept here, the next append would take the program's own write for a change
  // by another program.
  EXPECT_EQ(rig.state().fileContent, rig.Read("PROVA.ANA"));
}

TEST_F(AppendTest, RewriteLeavesThePhraseAndTheRemainingEntries) {
  rig.program.list.Add("TERMA ACITO");
  rig.Write("PROVA.ANA", "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"TERMA ACITO\"\r\n");
  // List, file and remembered bytes must agree before the call, or the rewrite would refuse the
  // file as changed.
  rig.state().fileContent = rig.Read("PROVA.ANA");
  // The index is a slot number: 1 drops AMICA TORTE, while 0 would drop the phrase.
  EXPECT_TRUE(RewriteAnaFile(rig.program, 1));
  EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"PROVA.ANA"});
  EXPECT_EQ(rig.Read("PROVA.ANA"), "\"ROMA E CITTA\"\r\n\"TERMA ACITO\"\r\n");
  EXPECT_EQ(rig.program.list.Count(), 2);  // the viewer takes the entry out
  EXPECT_EQ(rig.state().fileContent, rig.Read("PROVA.ANA"));
}

// An append to a file that ends in a lone CR: the file is written whole
// again, every line with its CR LF, and it still loads.
TEST_F(AppendTest, AFileEndingInALoneCarriageReturnStaysLoadable) {
  rig.Write("PROVA.ANA", "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r");
  // The comparison is byte for byte, so the lone CR has to be remembered as it stands.
  rig.state().fileContent = rig.Read("PROVA.ANA");
  rig.Keys({Key::Char('x')});
  ASSERT_TRUE(rig.Call(AppendToListAndFile));
  EXPECT_EQ(rig.Read("PROVA.ANA"), "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"TERMA ACITO\"\r\n");
  std::vector<std::string> slots;
  std::string bytes;
  EXPECT_EQ(ReadAnaFile(rig.program.folder, "prova.ana", slots, bytes), 0);
  EXPECT_EQ(slots, rig.program.list.Slots());
}

// Changed, replaced or removed by another program after it was loaded: the
// append and the rewrite say so in one line and write nothing; the list
// stays as it was, in no file, so that the menus offer to save it anew.
TEST_F(AppendTest, AFileChangedElsewhereIsLeftAloneAndTheListLetGo) {
  // A well-formed file on purpose: it is refused because its bytes differ from those remembered,
  // not because of its format.
  const std::string other = "\"CASA\"\r\n\"SACA\"\r\n";
  const struct {
    const char* what;
    bool remove;
    bool rewrite;
  } cases[] = {
      {"append, replaced", false, false},
      {"append, removed", true, false},
      {"rewrite, replaced", false, true},
      {"rewrite, removed", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness h;
    LoadProvaWithAnAnagramWaiting(h);
    if (c.remove) {
      // A missing file is told with the same message as a changed one, not as "File non trovato".
      std::filesystem::remove(h.dir.path() + "/PROVA.ANA");
    } else {
      h.Write("PROVA.ANA", other);
    }
    h.Keys({Key::Char('x')});
    ASSERT_TRUE(h.Call([&](Program& p) {
      if (c.rewrite) {
        // False tells the caller that the entry is still in the file, so it must not be taken out
        // of the list.
        EXPECT_FALSE(RewriteAnaFile(p, 1));
      } else {
        AppendToListAndFile(p);
      }
    }));
    EXPECT_TRUE(h.terminal.EverShowed(
        1, "Il file è stato modificato da un altro programma !! Premi un tasto"));
    if (c.remove) {
      EXPECT_TRUE(h.dir.Names().empty());
    } else {
      EXPECT_EQ(h.dir.Names(), std::vector<std::string>{"PROVA.ANA"});
      EXPECT_EQ(h.Read("PROVA.ANA"), other);
    }
    // The waiting anagram is absent after a failed append, because the file is written before the
    // list is touched.
    EXPECT_EQ(h.program.list.Slots(), (std::vector<std::string>{kPhrase, "AMICA TORTE"}));
    EXPECT_EQ(h.state().fileState, FileState::NotSaved);
    EXPECT_EQ(h.state().listState, ListState::ListUnchanged);
  }
}

}  // namespace
