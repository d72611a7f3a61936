/*
 * Runs ReadLine on scripted keys and checks both the string it returns and what it leaves on the
 * screen. Each test builds a key list ending in Enter, and the fixture queues it, puts the cursor
 * in column 1 of the chosen row and starts the read. The expected rows count the two columns of
 * the "? " prompt, so 78 characters fit on the first row.
 */
#include "screen/LineInput.h"

#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/ScriptedTerminal.h"

namespace {

class LineInputTest : public ::testing::Test {
 protected:
  std::string Read(std::vector<std::string> keys, int row = 7) {
    terminal.Add(std::move(keys));
    con.screen.Locate(row, 1);
    return ReadLine(con);
  }
  static std::vector<std::string> Chars(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
  }
  // Must stay declared before con, which is constructed from it.
  ScriptedTerminal terminal;
  Console con{terminal};
};

TEST_F(LineInputTest, EchoesAfterThePromptAndEndsOnTheNextRow) {
  auto keys = Chars("ciao \x8A");
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys), "ciao \x8A");
  EXPECT_EQ(con.screen.RowTrimmed(7), "? ciao \x8A");
  EXPECT_EQ(con.screen.CursorRow(), 8);
  EXPECT_EQ(con.screen.CursorCol(), 1);
}

TEST_F(LineInputTest, BackspaceTakesBackAcrossTheRowEnd) {
  auto keys = Chars(std::string(79, 'a'));  // the 79th ends in column 1 of the next row
  // The first Backspace removes the 79th letter from row 8, the second the 78th from column 80 of
  // row 7, where the z then lands.
  keys.push_back(keys::kBackspace);
  keys.push_back(keys::kBackspace);
  keys.push_back("z");
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys), std::string(77, 'a') + "z");
  EXPECT_EQ(con.screen.RowText(7), "? " + std::string(77, 'a') + "z");
  EXPECT_EQ(con.screen.RowTrimmed(8), "");
}

TEST_F(LineInputTest, IgnoresExtendedAndControlKeysAndStopsAt255) {
  // With nothing typed yet, Backspace must leave the prompt alone.
  std::vector<std::string> keys = {keys::kLeft, keys::kF1, "\t", keys::kBackspace};
  for (const auto& k : Chars(std::string(300, 'x'))) keys.push_back(k);
  keys.push_back(keys::kEnter);
  EXPECT_EQ(Read(keys, 3), std::string(255, 'x'));
  EXPECT_EQ(con.screen.RowText(3), "? " + std::string(78, 'x'));
  // 78 letters on row 3 and 80 each on rows 4 and 5 leave 17 for row 6.
  EXPECT_EQ(con.screen.RowTrimmed(6), std::string(255 - 78 - 160, 'x'));
}

TEST_F(LineInputTest, TypingPastRow24ScrollsAndBackspaceStillFindsTheText) {
  auto keys = Chars(std::string(100, 'b'));
  // The 79th letter scrolled the prompt up to row 23, so 22 Backspaces empty row 24 and the other
  // 8 blank the end of row 23.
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
