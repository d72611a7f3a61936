// SPDX-License-Identifier: MIT
// The word panel's keys on the workbench, and what stays as it was: a
// closed panel leaves every cell of every workbench screen as before, and
// F2 away from the workbench is an unknown key as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"
#include "support/SameScreen.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Workbench.h"

namespace {

// Workbench key scripts that touch every part of its screen.
const std::vector<std::vector<Key>> kScripts = {
    {Key::Char('c'), Key::Char('a'), keys::kSpace, Key::Char('n'), Key::Char('e')},
    {Key::Char('r'), Key::Char('o'), keys::kIns, keys::kLeft, Key::Char('m'), keys::kIns,
     keys::kBackspace},
    {keys::kPgUp, keys::kPgDn, keys::kUp, keys::kDown, Key::Char('x'), Key::Char('1'), keys::kTab,
     keys::kShiftTab},
    {Key::Char('a'), keys::kF1, Key::Char('x'), keys::kHome, keys::kDel},
};

TEST(WordPanel, OpenedAndClosedAgainItLeavesEveryScreenAsItWas) {
  for (const auto& script : kScripts) {
    WorkbenchHarness plain("ROMA E CITTA");
    plain.Keys(script);
    RunWorkbench(plain);

    WorkbenchHarness toggled("ROMA E CITTA");
    toggled.Keys({keys::kF2, keys::kF2});
    toggled.Keys(script);
    RunWorkbench(toggled);

    const auto& a = plain.terminal.shown;
    const auto& b = toggled.terminal.shown;
    ASSERT_EQ(b.size(), a.size() + 2);
    EXPECT_TRUE(SameCells(b[0], a[0]));
    EXPECT_FALSE(SameCells(b[1], a[0])) << "F2 showed no panel";
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_TRUE(SameCells(b[i + 2], a[i])) << "key wait " << i;
    }
    EXPECT_EQ(toggled.screen().BeepCount(), plain.screen().BeepCount());
  }
}

TEST(WordPanel, F2AwayFromTheWorkbenchIsAnUnknownKey) {
  const struct {
    const char* where;
    ScreenId screen;
  } cases[] = {
      {"main menu", ScreenId::MainMenu},
      {"phrase screen", ScreenId::PhraseScreen},
      {"new phrase", ScreenId::NewPhrase},
      {"phrase editor", ScreenId::PhraseEditor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    ProgramHarness unknown, f2;
    for (ProgramHarness* h : {&unknown, &f2}) {
      h->state().sourcePhrase = "ROMA E CITTA";
      h->Keys({h == &f2 ? keys::kF2 : keys::kUnknown, Key::Char('x')});
      h->RunFrom(c.screen);
    }
    ASSERT_EQ(f2.terminal.shown.size(), unknown.terminal.shown.size());
    for (std::size_t i = 0; i < f2.terminal.shown.size(); ++i) {
      EXPECT_TRUE(SameCells(f2.terminal.shown[i], unknown.terminal.shown[i])) << i;
    }
    EXPECT_EQ(f2.screen().BeepCount(), unknown.screen().BeepCount());
  }
}

TEST(WordPanel, OpensOnF2BesideTheKeyHelp) {
  WorkbenchHarness h("CANE");
  h.Keys({keys::kF2});
  RunWorkbench(h);
  const TextScreen& s = h.screen();
  EXPECT_EQ(s.RowText(10).substr(45, 16), "PAROLE POSSIBILI");
  EXPECT_EQ(s.At(10, 46).fg, colors::kBlue);
  EXPECT_EQ(s.At(10, 80).bg, colors::kGrey);
  // The key-help box is whole beside it.
  EXPECT_EQ(s.RowTrimmed(10).substr(0, 25), "Tasti in modo INSERT/CANC");
  EXPECT_EQ(s.RowText(24).substr(0, 35), "[INS]  passa al modo SCAMBIA/SPOSTA");
  EXPECT_EQ(h.Row(1), "");
  EXPECT_EQ(h.Row(3), "CANE");
  EXPECT_EQ(s.CursorRow(), 6);
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_TRUE(h.program.bench.wordPanel.open);
  EXPECT_EQ(s.BeepCount(), 0);
}

TEST(WordPanel, StaysOpenAcrossEnterAndCtrlEnterOnItsFirstPage) {
  // A phrase with several pages of words; the panel is on page 2 when the
  // workbench is left, and every road back shows it again on page 1.
  const std::string phrase = "NICCOLO ANCONA RECITATO QUADRO MARE CASA";
  const std::vector<Key> opened = {keys::kF2, keys::kTab};
  const struct {
    const char* road;
    FileState file;
    std::vector<Key> keys;
  } cases[] = {
      {"Enter with the phrase in a file", FileState::PhraseSaved, {keys::kEnter}},
      // The phrase screen, then "Anagramma la frase".
      {"Enter, the phrase screen and back", FileState::NotSaved, {keys::kEnter, keys::kEnter}},
      // The editor left with Esc (after the unsaved-phrase warning).
      {"Ctrl+Enter and Esc", FileState::NotSaved, {keys::kCtrlEnter, keys::kEsc, keys::kEsc}},
      // The editor's change confirmed, then the new phrase anagrammed.
      {"Ctrl+Enter and a confirmed edit",
       FileState::PhraseSaved,
       {keys::kCtrlEnter, keys::kEnter, keys::kEnter}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    WorkbenchHarness h(phrase);
    h.state().fileState = c.file;
    h.Keys(opened).Keys(c.keys).Keys({Key::Char('x')});
    EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
    EXPECT_EQ(h.screen().RowText(10).substr(0, 61),
              "Tasti in modo INSERT/CANC" + std::string(20, ' ') + "PAROLE POSSIBILI");
    EXPECT_TRUE(h.program.bench.wordPanel.open);
    EXPECT_TRUE(h.screen().RowText(21).substr(45).starts_with("pag. 1/")) << h.screen().RowText(21);
  }
}

TEST(WordPanel, StartsClosedAfterTheResultScreen) {
  // Esc hands a partial to the result screen; "Riparti con la stessa frase"
  // (its second item) starts a workbench with the panel closed.
  WorkbenchHarness h("CANE");
  h.list().SetPhrase("CANE");
  h.state().fileState = FileState::PhraseSaved;
  h.Keys({keys::kF2, Key::Char('c'), keys::kEsc, keys::kDown, keys::kEnter, Key::Char('x')});
  EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(h.screen().RowText(10).substr(0, 25), "Tasti in modo INSERT/CANC");
  EXPECT_FALSE(h.program.bench.wordPanel.open);
  EXPECT_EQ(h.screen().RowText(10).substr(45), std::string(35, ' '));
}

TEST(WordPanel, F1WithThePanelOpenShowsPage14AndThenThePanelAgain) {
  WorkbenchHarness before("CANE");
  before.Keys({keys::kF2, Key::Char('c'), keys::kIns});
  RunWorkbench(before);

  WorkbenchHarness h("CANE");
  h.Keys({keys::kF2, Key::Char('c'), keys::kIns, keys::kF1, Key::Char('x')});
  RunWorkbench(h);
  const auto& shown = h.terminal.shown;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_TRUE(ShowsHelpPage(shown[shown.size() - 2], 14));
  EXPECT_TRUE(SameCells(h.terminal.Shown(), before.terminal.Shown()));

  // Closed, F1 shows the mode's page as always.
  WorkbenchHarness closed("CANE");
  closed.Keys({keys::kF2, Key::Char('c'), keys::kF2, keys::kIns, keys::kF1});
  RunWorkbench(closed);
  EXPECT_TRUE(ShowsHelpPage(closed.terminal.Shown(), 8));
}

}  // namespace
