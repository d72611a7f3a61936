// SPDX-License-Identifier: MIT
#include "kit/Kit.h"

#include <gtest/gtest.h>

#include "kit/MenuChooser.h"
#include "platform/KeyCodes.h"
#include "support/ScreenTexts.h"
#include "support/ScriptedTerminal.h"

namespace {

class KitTest : public ::testing::Test {
 protected:
  ScriptedTerminal terminal;
  Console con{terminal};
  TextScreen& s = con.screen;
};

TEST_F(KitTest, NewScreenLeavesOnlyTheStatusLine) {
  s.SetColor(colors::kBlack, colors::kGrey);
  s.Write("old");
  NewScreen(con);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(s.RowTrimmed(row), "") << row;
  EXPECT_EQ(s.RowTrimmed(25), kStatusLine);
  EXPECT_EQ(s.At(25, 1).fg, colors::kRed);
  EXPECT_EQ(s.At(25, 39).bg, colors::kGrey);
  EXPECT_EQ(s.At(25, 40).fg, colors::kBlue + colors::kBlink);
  EXPECT_EQ(s.At(25, 48).bg, colors::kGrey);
  EXPECT_EQ(s.At(25, 49).bg, colors::kBlack);
  EXPECT_EQ(s.At(1, 1).bg, colors::kBlack);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.Foreground(), 15);
  EXPECT_EQ(s.Background(), 0);
}

TEST_F(KitTest, MessageLineBlinksOnRedWithABeep) {
  const long long before = s.BeepCount();
  ShowMessage(con, 20, "   Lista aggiornata ! Premi un tasto   ");
  EXPECT_EQ(s.RowTrimmed(20), "   Lista aggiornata ! Premi un tasto");
  EXPECT_EQ(s.At(20, 4).fg, colors::kLightGreen + colors::kBlink);
  EXPECT_EQ(s.At(20, 4).bg, colors::kRed);
  EXPECT_EQ(s.BeepCount(), before + 1);
  EXPECT_EQ(s.Foreground(), 15);
}

TEST_F(KitTest, NarrowBlankingLeavesWhatStandsBeyondColumn40) {
  s.Locate(20, 1);
  s.Write(std::string(80, 'x'));
  s.Locate(25, 1);
  s.Write(std::string(80, 'y'));
  con.clearWidth = BlankWidth::Cols40;
  ShowMessage(con, 20, "short");
  EXPECT_EQ(s.RowText(20), "short" + std::string(35, ' ') + std::string(40, 'x'));
  RedrawStatusLine(con);
  EXPECT_EQ(s.RowText(25).substr(48), std::string(32, 'y'));
  EXPECT_EQ(s.RowText(25).substr(39, 9), "(F1=HELP)");
}

TEST_F(KitTest, InvalidKeyNoticeIsRestoredByTheNextKeyWhichIsStillReturned) {
  NewScreen(con);
  InvalidKeyNotice(con);
  EXPECT_EQ(s.RowTrimmed(25), "       Tasto non valido !!!");
  EXPECT_TRUE(con.statusLineCovered);
  terminal.Add({"q"});
  EXPECT_EQ(KeyReader(con), "q");
  EXPECT_FALSE(con.statusLineCovered);
  EXPECT_EQ(s.RowTrimmed(25), kStatusLine);
}

TEST_F(KitTest, KeyReaderTellsF1) {
  terminal.Add({keys::kF1, "a"});
  KeyReader(con);
  EXPECT_TRUE(con.f1Pressed);
  KeyReader(con);
  EXPECT_FALSE(con.f1Pressed);
  EXPECT_EQ(con.keyText, "a");
}

const std::vector<std::string_view> kThree = {"Uno", "Due", "Tre"};

int Choose(Console& con, ScriptedTerminal& terminal, std::vector<std::string> keys) {
  terminal.Add(std::move(keys));
  int selection = 1;
  MenuChooser(con, kThree, 7, selection);
  return selection;
}

TEST_F(KitTest, MenuSelectionWrapsAtBothEnds) {
  EXPECT_EQ(Choose(con, terminal, {keys::kUp, keys::kEnter}), 3);
  EXPECT_EQ(Choose(con, terminal, {keys::kUp, keys::kDown, keys::kEnter}), 1);
  EXPECT_EQ(Choose(con, terminal, {keys::kDown, keys::kDown, keys::kEnter}), 3);
  EXPECT_FALSE(con.f1Pressed);
}

TEST_F(KitTest, MenuItemsAre39ColumnsWithTheBarOnTheSelection) {
  const std::string label36(36, 'L');
  terminal.Add({keys::kDown});
  int selection = 1;
  try {
    MenuChooser(con, {label36, "Corta"}, 12, selection);
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(s.RowTrimmed(10), "Sposta con i cursori \x19 \x18 e scegli con INVIO");
  EXPECT_EQ(s.At(10, 1).fg, colors::kYellow);
  EXPECT_EQ(s.RowTrimmed(12), "   " + label36);
  EXPECT_EQ(s.At(12, 39).bg, colors::kBlack);
  EXPECT_EQ(s.RowTrimmed(13), "   Corta");
  for (int col = 1; col <= 39; ++col) EXPECT_EQ(s.At(13, col).bg, colors::kGrey) << col;
  EXPECT_EQ(s.At(13, 1).fg, colors::kRed);
  EXPECT_EQ(s.At(13, 40).bg, colors::kBlack);
}

TEST_F(KitTest, MenuIgnoresOtherKeysWithoutDrawing) {
  int selection = 1;
  terminal.Add({keys::kDown});
  try {
    MenuChooser(con, kThree, 7, selection);
  } catch (const KeysExhausted&) {
  }
  const std::string before = s.Dump();
  const long long beeps = s.BeepCount();
  terminal.Add({"a", keys::kEsc, keys::kLeft, keys::kPgDn, "\n", keys::kEnter});
  selection = 2;
  MenuChooser(con, kThree, 7, selection);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(s.Dump(), before);
  EXPECT_EQ(s.BeepCount(), beeps);
}

TEST_F(KitTest, MenuF1ReturnsWithTheSelectionKept) {
  EXPECT_EQ(Choose(con, terminal, {keys::kDown, keys::kF1}), 2);
  EXPECT_TRUE(con.f1Pressed);
}

}  // namespace
