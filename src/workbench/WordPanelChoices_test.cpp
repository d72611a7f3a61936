// SPDX-License-Identifier: MIT
// What the user chooses to see in the word panel: names told apart, the
// phrase's own words left out unless shown (Ctrl+F), words hidden with "-"
// and a digit and shown again with "+", and the bottom row that tells both
// of the residue and of PAROLE.TXT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Workbench.h"

namespace {

const Key kShowPhraseWords = Key::Ctrl('F');
const Key kHide = Key::Char('-');
const Key kShowHidden = Key::Char('+');

struct Panel : WorkbenchHarness {
  Panel(const std::string& phrase, const std::vector<Key>& keys) : WorkbenchHarness(phrase) {
    Keys(keys);
    RunWorkbench(*this);
  }
  std::string PanelRow(int row) {
    const std::string text = cp850::ToUtf8(screen().RowText(row).substr(45));
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The words of the page as shown, marks and counts left out.
  std::vector<std::string> Words() { return PanelWords(); }
  bool Shows(const std::string& word) {
    for (const std::string& w : Words()) {
      if (w == word) return true;
    }
    return false;
  }
  std::string DigitOf(const std::string& word) {
    const std::vector<std::string> words = Words();
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == word) return std::to_string((i + 1) % 10);
    }
    return "";
  }
  bool NoticeShown() { return screen().RowText(25).starts_with("       Tasto non valido !!!"); }
};

TEST(WordPanelChoices, NamesAreWrittenAsNames) {
  // ROMA is a name of the fixture list, ORMA, MORA and RAMO are words.
  Panel h("AMOR", {keys::kF2});
  EXPECT_TRUE(h.Shows("Roma")) << h.PanelRow(11);
  EXPECT_TRUE(h.Shows("ORMA"));
  EXPECT_FALSE(h.Shows("ROMA"));
  // The pick types the name in capitals, as the line holds every word.
  const std::string digit = h.DigitOf("Roma");
  ASSERT_NE(digit, "");
  Panel pick("AMOR", {keys::kF2, Key::Char(digit[0])});
  EXPECT_EQ(pick.program.pending.text, "ROMA");
}

TEST(WordPanelChoices, ThePhrasesOwnWordsAreLeftOutUntilCtrlFShowsThem) {
  // MARECITATO is used up by MA RECITATO, the phrase itself.
  Panel h("MA RECITATO", {keys::kF2});
  EXPECT_FALSE(h.Shows("RECITATO"));
  EXPECT_FALSE(h.Shows("MA"));
  EXPECT_TRUE(h.Shows("RECITA"));
  for (int row = 22; row <= 23; ++row) EXPECT_NE(h.PanelRow(row), "= MA RECITATO");

  Panel shown("MA RECITATO", {keys::kF2, kShowPhraseWords});
  EXPECT_EQ(shown.Words().front(), "RECITATO");
  EXPECT_EQ(shown.PanelRow(22), "= MA RECITATO");
  EXPECT_EQ(shown.screen().BeepCount(), 0);
  // And left out again.
  Panel again("MA RECITATO", {keys::kF2, kShowPhraseWords, kShowPhraseWords});
  EXPECT_FALSE(again.Shows("RECITATO"));
  // Closed, the key is no key of the workbench's.
  Panel closed("MA RECITATO", {kShowPhraseWords});
  EXPECT_TRUE(closed.NoticeShown());
}

TEST(WordPanelChoices, MinusAndADigitHideAWordAndPlusShowsItAgain) {
  Panel probe("CANE", {keys::kF2});
  const std::string digit = probe.DigitOf("CENA");
  ASSERT_NE(digit, "");
  EXPECT_EQ(probe.PanelRow(10), "PAROLE POSSIBILI 5");

  Panel asking("CANE", {keys::kF2, kHide});
  EXPECT_EQ(asking.PanelRow(21), "Nascondi: premi la sua cifra");
  EXPECT_EQ(asking.Fg(21, 46), colors::kYellow);

  Panel hidden("CANE", {keys::kF2, kHide, Key::Char(digit[0])});
  EXPECT_FALSE(hidden.Shows("CENA"));
  EXPECT_EQ(hidden.PanelRow(10), "PAROLE POSSIBILI 4");  // the count is what is shown
  EXPECT_EQ(hidden.PanelRow(21), "pag. 1/1");
  EXPECT_EQ(hidden.PanelRow(22), "= ACNE");  // the completions leave it out too
  EXPECT_EQ(hidden.PanelRow(23), "");
  EXPECT_EQ(hidden.bench().workLine, "");  // no pick

  Panel back("CANE", {keys::kF2, kHide, Key::Char(digit[0]), kShowHidden});
  EXPECT_TRUE(back.Shows("CENA"));
  EXPECT_EQ(back.PanelRow(10), "PAROLE POSSIBILI 5");

  // A key other than a digit takes the question away and is itself.
  Panel other("CANE", {keys::kF2, kHide, Key::Char('c')});
  EXPECT_EQ(other.bench().workLine, "C");
  EXPECT_TRUE(other.PanelRow(21).starts_with("pag. 1/1"));
  // An undo, too, takes the question away: the digit after it picks.
  Panel undo("CANE", {keys::kF2, Key::Char('c'), kHide, Key::Ctrl('U'), Key::Char(digit[0])});
  EXPECT_EQ(undo.PanelRow(10), "PAROLE POSSIBILI 5");
  EXPECT_EQ(undo.program.pending.text, "CENA");
  // A digit with no entry: the invalid-key notice, nothing hidden.
  Panel none("CANE", {keys::kF2, kHide, Key::Char('9')});
  EXPECT_TRUE(none.NoticeShown());
  EXPECT_EQ(none.PanelRow(10), "PAROLE POSSIBILI 5");
  EXPECT_EQ(none.PanelRow(21), "pag. 1/1");
  // "+" with nothing hidden: the invalid-key notice.
  Panel nothingHidden("CANE", {keys::kF2, kShowHidden});
  EXPECT_TRUE(nothingHidden.NoticeShown());
  EXPECT_EQ(nothingHidden.PanelRow(10), "PAROLE POSSIBILI 5");
  // With the panel closed "-" and "+" are no keys.
  Panel closed("CANE", {kHide});
  EXPECT_TRUE(closed.NoticeShown());
}

TEST(WordPanelChoices, AHiddenWordStaysHiddenForThePhraseAlone) {
  Panel probe("CANE", {keys::kF2});
  const std::string digit = probe.DigitOf("CENA");
  ASSERT_NE(digit, "");
  // Enter restarts the workbench on the same phrase (in a file): still hidden.
  WorkbenchHarness h("CANE");
  h.state().fileState = FileState::PhraseSaved;
  h.Keys({keys::kF2, kHide, Key::Char(digit[0]), Key::Char('c'), keys::kEnter, Key::Char('x')});
  EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_TRUE(h.bench().wordPanel.open);
  EXPECT_EQ(cp850::ToUtf8(h.screen().RowText(10).substr(45, 18)), "PAROLE POSSIBILI 4");
  // Another phrase forgets it.
  h.state().sourcePhrase = "ACNE";
  h.Keys({keys::kF2});
  RunWorkbench(h);
  EXPECT_EQ(cp850::ToUtf8(h.screen().RowText(10).substr(45, 18)), "PAROLE POSSIBILI 5");
}

TEST(WordPanelChoices, TheBottomRowTellsOfPAROLETXTOnTheOpeningThatReadIt) {
  // K fits no word: the residue's signal; PAROLE.TXT has a line to skip.
  const std::string signal = "Lettere inutilizzabili: K";
  Panel plain("CANE K", {keys::kF2});
  EXPECT_EQ(plain.PanelRow(24), signal);

  WorkbenchHarness h("CANE K");
  h.Write("PAROLE.TXT", "pippo\nkg\n");
  h.Keys({keys::kF2, Key::Char('c')});
  RunWorkbench(h);
  EXPECT_EQ(cp850::ToUtf8(h.screen().RowText(24).substr(45)),
            "PAROLE.TXT: 1 riga scartata" + std::string(8, ' '))
      << "the opening that read the file, after a key too";
  // Opened again on a new workbench with the file as it was: the signal.
  h.Keys({keys::kF2});
  RunWorkbench(h);
  EXPECT_EQ(cp850::ToUtf8(h.screen().RowText(24).substr(45, 25)), signal);
}

}  // namespace
