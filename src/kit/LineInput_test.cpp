// SPDX-License-Identifier: MIT
#include "kit/LineInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Key.h"
#include "support/ScriptedTerminal.h"

namespace {

// Each test gets a fresh terminal and console. The terminal is declared first because members are
// initialised in that order and the console is built on it.
class LineInputTest : public ::testing::Test {
 protected:
  // The keys must end in Enter, because ReadLine loops until it reads one. The prompt goes to
  // columns 1 and 2 of the row, which leaves 78 columns for text before it runs on.
  std::string Read(std::vector<Key> keys, int row = 7) {
    terminal.Add(std::move(keys));
    con.screen.Locate(row, 1);
    return ReadLine(con);
  }
  // Each character of text typed as one key.
  static std::vector<Key> Chars(const std::string& text) {
    std::vector<Key> keys;
    for (char c : text) keys.push_back(Key::Char(c));
    return keys;
  }
  ScriptedTerminal terminal;
  Console con{terminal};
};

TEST_F(LineInputTest, EchoesAfterThePromptAndEndsOnTheNextRow) {
  // The last character is one byte of code page 850 above 7F, which has to be echoed and returned
  // unchanged.
  auto keys = Chars("ciao \x8A");
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys), "ciao \x8A");
  EXPECT_EQ(con.screen.RowTrimmed(7), "? ciao \x8A");
  EXPECT_EQ(con.screen.CursorRow(), 8);
  EXPECT_EQ(con.screen.CursorCol(), 1);
}

TEST_F(LineInputTest, BackspaceTakesBackAcrossTheRowEnd) {
  auto keys = Chars(std::string(79, 'a'));  // the 79th ends in column 1 of the next row
  keys.push_back(keys::kBackspace);
  keys.push_back(keys::kBackspace);
  // The first Backspace empties column 1 of row 8, the second column 80 of row 7. With 77
  // characters left, the z lands in that column 80 and row 8 stays blank.
  keys.push_back(Key::Char('z'));
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys), std::string(77, 'a') + "z");
  EXPECT_EQ(con.screen.RowText(7), "? " + std::string(77, 'a') + "z");
  EXPECT_EQ(con.screen.RowTrimmed(8), "");
}

TEST_F(LineInputTest, LineThatFillsItsRowEndsOnTheNextRowAfterBackspaceToo) {
  // "? " and 78 characters fill row 7 exactly; taking back the 79th must
  // leave the cursor as typing the 78th did.
  struct Case {
    const char* what;
    std::vector<Key> keys;
  };
  auto typed = Chars(std::string(78, 'a'));
  auto takenBack = Chars(std::string(79, 'a'));
  takenBack.push_back(keys::kBackspace);
  // The 80th character stands in column 2 of row 8, so only the second Backspace reaches column 1
  // and puts the cursor back at the end of row 7.
  auto takenBackTwice = Chars(std::string(80, 'a'));
  takenBackTwice.push_back(keys::kBackspace);
  takenBackTwice.push_back(keys::kBackspace);
  for (const Case& c : {Case{"typed", typed}, Case{"taken back", takenBack},
                        Case{"taken back twice", takenBackTwice}}) {
    ScriptedTerminal term;
    Console console{term};
    auto keys = c.keys;
    keys.push_back(keys::kEnter);
    term.Add(keys);
    console.screen.Locate(7, 1);
    EXPECT_EQ(ReadLine(console), std::string(78, 'a')) << c.what;
    EXPECT_EQ(console.screen.RowText(7), "? " + std::string(78, 'a')) << c.what;
    EXPECT_EQ(console.screen.RowTrimmed(8), "") << c.what;
    EXPECT_EQ(console.screen.CursorRow(), 8) << c.what;
    EXPECT_EQ(console.screen.CursorCol(), 1) << c.what;
  }
}

TEST_F(LineInputTest, TypingGoesOnAfterBackspaceToTheRowEnd) {
  auto keys = Chars(std::string(79, 'a'));
  keys.push_back(keys::kBackspace);
  // The cursor stands after column 80 of row 7, so b opens row 8 and c follows it.
  keys.push_back(Key::Char('b'));
  keys.push_back(Key::Char('c'));
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys), std::string(78, 'a') + "bc");
  EXPECT_EQ(con.screen.RowTrimmed(8), "bc");
  EXPECT_EQ(con.screen.CursorRow(), 9);
}

TEST_F(LineInputTest, PromptEndingInColumn80OfRow24) {
  // The text starts on the next row, which the first character scrolls up.
  terminal.Add({Key::Char('a'), Key::Char('b'), keys::kBackspace, Key::Char('c'), keys::kEnter});
  con.screen.Locate(24, 79);
  EXPECT_EQ(ReadLine(con), "ac");
  // Two scrolls carry the prompt from row 24 to row 22: one when a is typed, one at Enter.
  EXPECT_EQ(con.screen.RowText(22).substr(78), "? ");
  EXPECT_EQ(con.screen.RowTrimmed(23), "ac");
  EXPECT_EQ(con.screen.RowTrimmed(24), "");
}

TEST_F(LineInputTest, IgnoresExtendedAndControlKeysAndStopsAt255) {
  // Backspace on the empty line is skipped, so it cannot eat into the prompt.
  std::vector<Key> keys = {keys::kLeft, keys::kF1, keys::kTab, keys::kBackspace};
  for (const auto& k : Chars(std::string(300, 'x'))) keys.push_back(k);
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys, 3), std::string(255, 'x'));
  EXPECT_EQ(con.screen.RowText(3), "? " + std::string(78, 'x'));
  // The 255 characters taken fill 78 columns of row 3, 160 of rows 4 and 5, and 17 of row 6.
  EXPECT_EQ(con.screen.RowTrimmed(6), std::string(255 - 78 - 160, 'x'));
}

TEST_F(LineInputTest, TypingPastRow24ScrollsAndBackspaceStillFindsTheText) {
  auto keys = Chars(std::string(100, 'b'));
  // The 79th b scrolled the prompt up to row 23. Of the 30 taken back, 22 stood on row 24 and 8 at
  // the end of row 23.
  for (int i = 0; i < 30; ++i) keys.push_back(keys::kBackspace);
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys, 24), std::string(70, 'b'));
  EXPECT_EQ(con.screen.RowText(23), "? " + std::string(70, 'b') + std::string(8, ' '));
  EXPECT_EQ(con.screen.RowTrimmed(24), "");
}

TEST_F(LineInputTest, EnterAloneGivesTheEmptyLine) {
  EXPECT_EQ(Read({keys::kEnter}), "");
}

}  // namespace
