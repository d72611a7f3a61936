// SPDX-License-Identifier: MIT
// The word panel with the fixture word list (tests/support/WordFixture.h
// names its words): what it lists, how a prefix narrows it, the pages, and
// that a pick is exactly the typing of its letters and a space.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Residue.h"
#include "workbench/Workbench.h"
#include "workbench/WorkbenchKeys.h"
#include "workbench/WorkbenchView.h"

namespace {

// Letters of the fixture that fit many words: A AMARO ANCONA CANE CASA CENA
// CITTA E I MA MARE MORA NE NICCOLO O ORMA QUA QUADRO RAMO RECITA ...
const std::string kRichPhrase = "NICCOLO ANCONA RECITATO QUADRO MARE CASA";

struct Bench : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  std::string PanelRow(int row) { return cp850::ToUtf8(screen().RowText(row).substr(45)); }
  std::string PanelTitle() {
    std::string t = PanelRow(10);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  // The words of the page, as the panel shows them.
  std::vector<std::string> Words() { return PanelWords(); }
  // The digit of the entry showing word, or "" when it is not on the page.
  std::string DigitOf(const std::string& word) {
    const std::vector<std::string> words = Words();
    const auto at = std::find(words.begin(), words.end(), word);
    if (at == words.end()) return "";
    return std::to_string((at - words.begin() + 1) % 10);
  }
  bool NoticeShown() { return screen().RowText(25).starts_with("       Tasto non valido !!!"); }
};

TEST(WordPanelWords, CaneListsItsSixWordsAndAPickCompletesTheAnagram) {
  // The phrase's own word CANE is left out, until Ctrl+F shows it.
  Bench h("CANE");
  h.Keys({keys::kF2});
  RunWorkbench(h);
  EXPECT_EQ(h.PanelTitle(), "PAROLE POSSIBILI 5");
  std::vector<std::string> words = h.Words();
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()),
            (std::set<std::string>{"A", "ACNE", "CENA", "E", "NE"}));
  // The commoner CENA comes first.
  EXPECT_EQ(h.PanelRow(22).substr(0, 6), "= CENA");
  EXPECT_EQ(h.PanelRow(23).substr(0, 6), "= ACNE");

  Bench all("CANE");
  all.Keys({keys::kF2, Key::Ctrl('F')});
  RunWorkbench(all);
  EXPECT_EQ(all.PanelTitle(), "PAROLE POSSIBILI 6");
  words = all.Words();
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()),
            (std::set<std::string>{"A", "ACNE", "CANE", "CENA", "E", "NE"}));
  // The four-letter words first, each with its letter count in column 80.
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0].size(), 4u);
  EXPECT_EQ(all.PanelRow(11).substr(32), "  4");
  EXPECT_EQ(all.PanelRow(21).substr(0, 8), "pag. 1/1");
  // The whole residue in one word.
  EXPECT_EQ(all.PanelRow(22).substr(0, 2), "= ");

  Bench pick("CANE");
  pick.Keys({keys::kF2});
  RunWorkbench(pick);
  const std::string digit = pick.DigitOf("CENA");
  ASSERT_NE(digit, "");
  Bench done("CANE");
  done.Keys({keys::kF2, Key::Char(digit[0])});
  EXPECT_EQ(RunWorkbench(done), ScreenId::ResultScreen);
  EXPECT_FALSE(done.program.pending.isPartial);
  EXPECT_EQ(done.program.pending.text, "CENA");  // no space: the residue is empty
}

TEST(WordPanelWords, AWordThatLeavesADeadEndComesAfterTheWordsThatDoNot) {
  // The letters of MARECITATO: RECITA, the longest after RECITATO, leaves
  // MATO, which no words use up; so do AMARO (CITTE) and RIMA (ECTTAO). The
  // first page holds the words that leave letters words can still use up
  // (MARE leaves CITTÀ O), RECITA the second.
  Bench h("ATTORE MICA");
  h.Keys({keys::kF2});
  RunWorkbench(h);
  std::vector<std::string> words = h.Words();
  ASSERT_EQ(words.size(), 10u);
  EXPECT_EQ(words[0], "RECITATO");
  EXPECT_NE(std::find(words.begin(), words.end(), "MARE"), words.end());
  for (const char* deadEnd : {"RECITA", "AMARO", "RIMA"})
    EXPECT_EQ(std::find(words.begin(), words.end(), deadEnd), words.end()) << deadEnd;

  Bench next("ATTORE MICA");
  next.Keys({keys::kF2, keys::kTab});
  RunWorkbench(next);
  words = next.Words();
  EXPECT_NE(std::find(words.begin(), words.end(), "RECITA"), words.end());
}

TEST(WordPanelWords, APrefixTypedAfterASpaceNarrowsTheList) {
  Bench h("ACNE MARE");
  h.Type("mare ");
  h.Keys({keys::kF2});
  RunWorkbench(h);
  EXPECT_EQ(h.PanelTitle(), "PAROLE POSSIBILI 5");  // ACNE is the phrase's

  Bench c("ACNE MARE");
  c.Type("mare ");
  c.Keys({keys::kF2, Key::Char('c')});
  RunWorkbench(c);
  EXPECT_EQ(c.PanelTitle(), "PAROLE CON C 2");
  const std::vector<std::string> words = c.Words();
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()),
            (std::set<std::string>{"CANE", "CENA"}));
  EXPECT_EQ(c.PanelRow(22), std::string(35, ' ')) << "no completions while a word is typed";

  Bench ca("ACNE MARE");
  ca.Type("mare ");
  ca.Keys({keys::kF2, Key::Char('c'), Key::Char('a'), Key::Char('1')});
  EXPECT_EQ(RunWorkbench(ca), ScreenId::ResultScreen);
  EXPECT_EQ(ca.program.pending.text, "MARE_CANE");
}

TEST(WordPanelWords, APickBeforeOrBetweenWordsKeepsABlankOnEachSide) {
  // RAMO and MA typed, the residue ACNE left: a pick of CANE completes the
  // anagram wherever it goes, and still stands apart from its neighbours.
  const struct {
    const char* where;
    std::vector<Key> keys;
    const char* anagram;
  } cases[] = {
      {"before the line", {keys::kHome}, "CANE_RAMO_MA"},
      {"between the words",
       {keys::kHome, keys::kRight, keys::kRight, keys::kRight, keys::kRight, keys::kRight},
       "RAMO_CANE_MA"},
      {"after the last blank", {keys::kSpace}, "RAMO_MA_CANE"},  // complete: no blank after it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Bench probe("ACNE RAMO MA");
    probe.Type("ramo ma");
    probe.Keys(c.keys);
    probe.Keys({keys::kF2});
    RunWorkbench(probe);
    const std::string digit = probe.DigitOf("CANE");
    ASSERT_NE(digit, "") << probe.PanelTitle();

    Bench h("ACNE RAMO MA");
    h.Type("ramo ma");
    h.Keys(c.keys);
    h.Keys({keys::kF2, Key::Char(digit[0])});
    EXPECT_EQ(RunWorkbench(h), ScreenId::ResultScreen);
    EXPECT_EQ(h.program.pending.text, c.anagram);
  }
}

TEST(WordPanelWords, TheCursorInsideAWordListsNothingAndADigitIsInvalid) {
  Bench h("CANE MARE");
  h.Type("mare");
  h.Keys({keys::kF2, keys::kLeft, keys::kLeft});
  RunWorkbench(h);
  EXPECT_EQ(h.PanelRow(11).substr(0, 25), "cursore dentro una parola");
  for (int row = 12; row <= 21; ++row) EXPECT_EQ(h.PanelRow(row), std::string(35, ' ')) << row;

  Bench digit("CANE MARE");
  digit.Type("mare");
  digit.Keys({keys::kF2, keys::kLeft, keys::kLeft, Key::Char('1')});
  RunWorkbench(digit);
  EXPECT_TRUE(digit.NoticeShown());
  EXPECT_EQ(digit.bench().workLine, "MARE");
}

TEST(WordPanelWords, DigitsInSwapMoveModeAreInvalidWithTheListShown) {
  Bench h("CANE MARE");
  h.Type("ma");
  h.Keys({keys::kF2, keys::kIns, Key::Char('1')});
  RunWorkbench(h);
  EXPECT_TRUE(h.NoticeShown());
  EXPECT_EQ(h.bench().workLine, "MA");
  EXPECT_EQ(h.bench().mode, WorkbenchMode::SwapMoveMode);
  EXPECT_EQ(h.PanelTitle(), "PAROLE POSSIBILI 5");  // CANE is the phrase's
  EXPECT_EQ(h.Fg(10, 46), colors::kRed);            // the SCAMBIA/SPOSTA title colours
  EXPECT_EQ(h.Bg(10, 46), colors::kGrey);
  EXPECT_EQ(h.Fg(11, 48), colors::kWhite);
  EXPECT_FALSE(h.Words().empty());
}

TEST(WordPanelWords, PagesTurnWithTabAndFollowOnlyTheKeysThatChangeTheList) {
  // With the phrase's own words shown, for more pages.
  const Key showPhraseWords = Key::Ctrl('F');
  Bench probe(kRichPhrase);
  probe.Keys({keys::kF2, showPhraseWords});
  RunWorkbench(probe);
  const int pages = probe.bench().drawn.panel.pages;
  ASSERT_GE(pages, 3);
  const std::string last = "pag. " + std::to_string(pages) + "/" + std::to_string(pages);
  const std::string second = "pag. 2/";

  const struct {
    const char* what;
    std::vector<Key> keys;
    std::string page;
  } cases[] = {
      {"Tab", {keys::kTab}, second},
      {"Tab and Shift+Tab", {keys::kTab, keys::kShiftTab}, "pag. 1/"},
      {"Shift+Tab from the first page", {keys::kShiftTab}, last},
      {"sort", {keys::kTab, keys::kUp}, second},
      {"shuffle", {keys::kTab, keys::kDown}, second},
      {"PgUp and PgDn", {keys::kTab, keys::kPgUp, keys::kPgDn}, second},
      {"a letter taken", {keys::kTab, Key::Char('m')}, "pag. 1/"},
      {"a letter given back", {Key::Char('m'), keys::kTab, keys::kBackspace}, "pag. 1/"},
      {"Home with the same empty prefix",
       {Key::Char('m'), Key::Char('a'), Key::Char(' '), keys::kTab, keys::kHome},
       second},
      {"a mode switch",
       {Key::Char('m'), Key::Char('a'), Key::Char(' '), keys::kTab, keys::kIns},
       second},
  };
  for (const auto& c : cases) {
    Bench h(kRichPhrase);
    h.Keys({keys::kF2, showPhraseWords});
    h.Keys(c.keys);
    RunWorkbench(h);
    EXPECT_TRUE(h.PanelRow(21).starts_with(c.page)) << c.what << ": " << h.PanelRow(21);
    EXPECT_EQ(h.screen().BeepCount(), 0) << c.what;
  }

  // Left into "MA" makes it the prefix: the list starts again on page 1.
  Bench left(kRichPhrase);
  left.Keys({keys::kF2, showPhraseWords, Key::Char('m'), Key::Char('a'), Key::Char(' '), keys::kTab,
             keys::kLeft});
  RunWorkbench(left);
  EXPECT_EQ(left.PanelTitle().substr(0, 13), "PAROLE CON MA");
  EXPECT_TRUE(left.PanelRow(21).starts_with("pag. 1/") || left.PanelRow(21).starts_with(" "));
}

TEST(WordPanelWords, AfterTheHelpPageThePanelComesBackOnItsPage) {
  Bench h(kRichPhrase);
  h.Keys({keys::kF2, keys::kTab, keys::kF1, Key::Char('x')});
  RunWorkbench(h);
  EXPECT_TRUE(h.PanelRow(21).starts_with("pag. 2/"));
  EXPECT_EQ(h.screen().RowText(10).substr(0, 25), "Tasti in modo INSERT/CANC");
}

// The pick and the typing driven through the dispatch the loop runs, and
// the line drawn after every key as the loop draws it.
struct Driven {
  ProgramHarness h;
  explicit Driven(const std::string& phrase, unsigned seed) {
    h.terminal.record = false;
    h.program.random.Seed(seed);
    h.state().sourcePhrase = phrase;
    SetUpWorkbench(h.program);
    DrawWorkbench(h.program);
  }
  KeyOutcome Press(const Key& key) {
    const KeyOutcome outcome = DispatchKey(h.program, key);
    if (outcome == KeyOutcome::Invalid) InvalidKeyNotice(h.program.con);
    if (h.program.bench.lettersPlaced != h.program.bench.targetLetters) {
      DrawWorkLine(h.program);
      PlaceCursor(h.program);
    }
    return outcome;
  }
  bool Complete() { return h.program.bench.lettersPlaced == h.program.bench.targetLetters; }
};

std::string Differs(Driven& a, Driven& b) {
  const WorkbenchState& x = a.h.program.bench;
  const WorkbenchState& y = b.h.program.bench;
  if (x.workLine != y.workLine) return "line " + x.workLine + " / " + y.workLine;
  if (x.residue != y.residue) return "residue [" + x.residue + "] / [" + y.residue + "]";
  if (x.cursorIndex != y.cursorIndex) return "cursor";
  if (x.mode != y.mode) return "mode";
  if (x.residueCompact != y.residueCompact) return "compact";
  if (a.Complete()) return "";  // the result screen follows: nothing more is drawn
  const TextScreen& s = a.h.screen();
  const TextScreen& t = b.h.screen();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (!(s.At(row, col) == t.At(row, col))) {
        return "row " + std::to_string(row) + ", column " + std::to_string(col) + "\n" +
               cp850::ToUtf8(s.RowText(row)) + "\n" + cp850::ToUtf8(t.RowText(row));
      }
    }
  }
  if (s.CursorRow() != t.CursorRow() || s.CursorCol() != t.CursorCol()) return "cursor cell";
  return "";
}

// Random work on the workbench with the panel open; now and then an entry
// is picked in one run and its letters and a Space are typed in the other.
// Random keys with picks among them, on two workbenches: one picks with a
// digit, the other types the word's letters and its blank. Cut into parts
// (each phrase, a quarter of its runs each) that CTest runs side by side.
const std::string kPickPhrases[] = {"CANE", "CANE MARE", kRichPhrase, "MA RECITATO"};
constexpr int kPickRuns = 60;  // per phrase
constexpr int kPickParts = 4;

class PickIsTyping : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PickIsTyping, APickIsTypingItsLettersAndASpace) {
  const auto [phraseIndex, part] = GetParam();
  const std::string& phrase = kPickPhrases[phraseIndex];
  const std::vector<Key> pool = {keys::kLeft,    keys::kRight,     keys::kHome, keys::kEnd,
                                 keys::kIns,     keys::kBackspace, keys::kDel,  keys::kUp,
                                 keys::kDown,    keys::kPgDn,      keys::kTab,  keys::kShiftTab,
                                 Key::Char(' '), Key::Char('x'),   keys::kF2};
  int picks = 0;
  constexpr int kRunsPerPart = kPickRuns / kPickParts;
  // The seeds follow on from phrase to phrase, 11 for the first run of the first.
  unsigned seed = 11 + static_cast<unsigned>(phraseIndex * kPickRuns + part * kRunsPerPart);
  for (int run = 0; run < kRunsPerPart; ++run, ++seed) {
    std::mt19937 rng(seed);
    Driven a(phrase, seed), b(phrase, seed);
    a.Press(keys::kF2);
    b.Press(keys::kF2);
    std::string history;
    for (int k = 0; k < 40 && !a.Complete(); ++k) {
      const WordPanelView& w = a.h.program.bench.drawn.panel;
      const bool canPick = a.h.program.bench.wordPanel.open && !w.picks.empty() &&
                           a.h.program.bench.mode == WorkbenchMode::InsertDeleteMode;
      if (canPick && rng() % 3 == 0) {
        const std::size_t entry = rng() % w.picks.size();
        const std::string letters = w.picks[entry];
        const std::string digit = std::to_string((entry + 1) % 10);
        history += "pick " + digit + " (" + letters + ") ";
        ASSERT_EQ(a.Press(Key::Char(digit[0])), KeyOutcome::Handled) << history;
        for (const char c : letters) b.Press(Key::Char(c));
        // The blank: where a word follows the gap, or letters are left.
        const WorkbenchState& typed = b.h.program.bench;
        const auto gap = static_cast<std::size_t>(typed.cursorIndex);
        const bool wordFollows = gap < typed.workLine.size() && typed.workLine[gap] != '_';
        if (wordFollows || !b.Complete()) b.Press(keys::kSpace);
        ++picks;
      } else {
        const auto next = [&]() -> Key {
          if (rng() % 2 == 0) {
            const std::string letters = ResidueLetters(a.h.program.bench.residue);
            return Key::Char(letters.empty() ? 'a' : letters[rng() % letters.size()]);
          }
          return pool[rng() % pool.size()];
        };
        const Key key = next();
        history += Describe(key) + " ";
        a.Press(key);
        b.Press(key);
      }
      const std::string diff = Differs(a, b);
      ASSERT_EQ(diff, "") << phrase << " after " << history;
    }
  }
  EXPECT_GT(picks, 0) << "no pick in this part";
}

std::string PickCaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& c) {
  static const char* const kNames[] = {"Cane", "CaneMare", "Rich", "MaRecitato"};
  return std::string(kNames[std::get<0>(c.param)]) + "_" + std::to_string(std::get<1>(c.param));
}

INSTANTIATE_TEST_SUITE_P(Phrases, PickIsTyping,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Range(0, kPickParts)),
                         PickCaseName);

}  // namespace
