// SPDX-License-Identifier: MIT
#include "kit/Kit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/MenuChooser.h"
#include "platform/Key.h"
#include "support/ScreenTexts.h"
#include "support/ScriptedTerminal.h"

namespace {

class KitTest : public ::testing::Test {
 protected:
  // The order of the three members matters: con is built on terminal, and s refers to the screen
  // inside con.
  ScriptedTerminal terminal;
  Console con{terminal};
  TextScreen& s = con.screen;
};

TEST_F(KitTest, NewScreenLeavesOnlyTheStatusLine) {
  // Colours unlike the final ones, so that the background check on row 1 proves the rows were
  // repainted and not just emptied.
  s.SetColor(colors::kBlack, colors::kGrey);
  s.Write("old");
  NewScreen(con);
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(s.RowTrimmed(row), "") << row;
  EXPECT_EQ(s.RowTrimmed(25), kStatusLine);
  EXPECT_EQ(s.At(25, 1).fg, colors::kRed);
  EXPECT_EQ(s.At(25, 39).bg, colors::kGrey);
  EXPECT_EQ(s.At(25, 40).fg, colors::kBlue + colors::kBlink);
  // The hint's nine characters fill columns 40 to 48; from 49 on the row is black again.
  EXPECT_EQ(s.At(25, 48).bg, colors::kGrey);
  EXPECT_EQ(s.At(25, 49).bg, colors::kBlack);
  EXPECT_EQ(s.At(1, 1).bg, colors::kBlack);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.Foreground(), 15);
  EXPECT_EQ(s.Background(), 0);
}

TEST_F(KitTest, MessageLineBlinksOnRedWithABeep) {
  // Compared as a difference, so beeps from before don't matter.
  const long long before = s.BeepCount();
  ShowMessage(con, 20, "   Lista aggiornata ! Premi un tasto   ");
  EXPECT_EQ(s.RowTrimmed(20), "   Lista aggiornata ! Premi un tasto");
  // Column 4 holds the first letter, after the three blanks the text begins with.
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
  // Five letters and 35 blanks make up the 40 columns that were cleared; the rest keeps its x.
  EXPECT_EQ(s.RowText(20), "short" + std::string(35, ' ') + std::string(40, 'x'));
  RedrawStatusLine(con);
  // Offset 48 is column 49, the first one after the status text, which reaches past the 40 blanked
  // columns.
  EXPECT_EQ(s.RowText(25).substr(48), std::string(32, 'y'));
  EXPECT_EQ(s.RowText(25).substr(39, 9), "(F1=HELP)");
}

TEST_F(KitTest, InvalidKeyNoticeIsRestoredByTheNextKeyWhichIsStillReturned) {
  NewScreen(con);
  InvalidKeyNotice(con);
  EXPECT_EQ(s.RowTrimmed(25), "       Tasto non valido !!!");
  EXPECT_TRUE(con.statusLineCovered);
  // Added after the notice, so the checks above see the screen before any key was read.
  terminal.Add({Key::Char('q')});
  EXPECT_EQ(Describe(KeyReader(con)), Describe(Key::Char('q')));
  EXPECT_FALSE(con.statusLineCovered);
  EXPECT_EQ(s.RowTrimmed(25), kStatusLine);
}

TEST_F(KitTest, KeyReaderTellsF1) {
  terminal.Add({keys::kF1, Key::Char('a')});
  EXPECT_EQ(KeyReader(con).name(), KeyName::F1);
  const Key next = KeyReader(con);
  EXPECT_NE(next.name(), KeyName::F1);
  EXPECT_EQ(Describe(next), Describe(Key::Char('a')));
}

const std::vector<std::string_view> kThree = {"Uno", "Due", "Tre"};

// The item chosen with Enter, or nothing when F1 asked for help.
std::optional<int> Choose(Console& con, ScriptedTerminal& terminal, std::vector<Key> keys) {
  terminal.Add(std::move(keys));
  // 7 is the row of the first item; the others follow below it.
  return MenuChooser(con, kThree, 7);
}

TEST_F(KitTest, MenuSelectionWrapsAtBothEnds) {
  // Enter chooses: none of these asks for help.
  EXPECT_EQ(Choose(con, terminal, {keys::kUp, keys::kEnter}), std::optional<int>(3));
  // Up goes from item 1 to 3 and Down wraps back to 1. The call before ended on 3, so this also
  // shows that each call starts at the first item.
  EXPECT_EQ(Choose(con, terminal, {keys::kUp, keys::kDown, keys::kEnter}), std::optional<int>(1));
  EXPECT_EQ(Choose(con, terminal, {keys::kDown, keys::kDown, keys::kEnter}), std::optional<int>(3));
}

TEST_F(KitTest, MenuItemsAre39ColumnsWithTheBarOnTheSelection) {
  const std::string label36(36, 'L');
  // There is no Enter on purpose: the menu draws the move to item 2, asks for another key and gets
  // KeysExhausted, which leaves its screen standing for the checks.
  terminal.Add({keys::kDown});
  try {
    MenuChooser(con, {label36, "Corta"}, 12);
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(s.RowTrimmed(10), "Sposta con i cursori \x19 \x18 e scegli con INVIO");
  EXPECT_EQ(s.At(10, 1).fg, colors::kYellow);
  // Three blanks and 36 letters fill the item's 39 columns exactly.
  EXPECT_EQ(s.RowTrimmed(12), "   " + label36);
  EXPECT_EQ(s.At(12, 39).bg, colors::kBlack);
  EXPECT_EQ(s.RowTrimmed(13), "   Corta");
  for (int col = 1; col <= 39; ++col) EXPECT_EQ(s.At(13, col).bg, colors::kGrey) << col;
  EXPECT_EQ(s.At(13, 1).fg, colors::kRed);
  // The bar ends with the item, at column 39.
  EXPECT_EQ(s.At(13, 40).bg, colors::kBlack);
}

TEST_F(KitTest, MenuIgnoresOtherKeysWithoutDrawing) {
  // Down moves to item 2; then other keys, and Enter chooses item 2.
  terminal.record = true;
  // Keys a menu could easily react to, Ctrl+Enter among them, which must not count as Enter.
  terminal.Add({keys::kDown, Key::Char('a'), keys::kEsc, keys::kLeft, keys::kPgDn, keys::kCtrlEnter,
                keys::kEnter});
  EXPECT_EQ(MenuChooser(con, kThree, 7), std::optional<int>(2));
  // The key waits after Down (item 2 drawn) up to Enter.
  ASSERT_EQ(terminal.shown.size(), 7U);
  // Entry 0 is the wait for Down, so entry 1 is the first screen with item 2 selected; the later
  // ones, up to the wait for Enter, must equal it.
  const std::string before = terminal.shown[1].Dump();
  const long long beeps = terminal.shown[1].BeepCount();
  for (std::size_t wait = 2; wait < terminal.shown.size(); ++wait) {
    EXPECT_EQ(terminal.shown[wait].Dump(), before) << wait;
  }
  // Choosing with Enter draws nothing either.
  EXPECT_EQ(s.Dump(), before);
  EXPECT_EQ(s.BeepCount(), beeps);
}

TEST_F(KitTest, MenuF1ReturnsWithTheSelectionKept) {
  // No value tells the caller that help was asked for, as opposed to an item number.
  EXPECT_EQ(Choose(con, terminal, {keys::kDown, keys::kF1}), std::nullopt);
  // Item 2 is still the one highlighted.
  for (int col = 1; col <= 39; ++col) EXPECT_EQ(s.At(8, col).bg, 7) << col;
  // Item 1, on row 7, has lost the bar: its background is black (0), where the selected row has
  // grey (7).
  EXPECT_EQ(s.At(7, 1).bg, 0);
}

}  // namespace
