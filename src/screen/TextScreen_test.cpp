// SPDX-License-Identifier: MIT
#include "screen/TextScreen.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"

namespace {

// Each test starts from a fresh 80x25 screen, places the cursor with Locate, writes, and reads
// back rows, cursor or cells. The first group checks when a piece moves whole to the next row. The
// scrolling group checks that only rows 1 to 24 move, and that filling column 80 leaves the wrap
// waiting. The last checks the colours stored in cells. Here six columns are left from column 75,
// so eight letters move to row 4 and leave the cursor at column 9.
TEST(TextScreenWritingRule, PieceThatDoesNotFitStartsOnNextRow) {
  TextScreen s;
  s.Locate(3, 75);
  s.Write("abcdefgh");
  EXPECT_EQ(s.RowTrimmed(3), "");
  EXPECT_EQ(s.RowTrimmed(4), "abcdefgh");
  EXPECT_EQ(s.CursorCol(), 9);
}

TEST(TextScreenWritingRule, PieceAtColumnOneIsNotMoved) {
  TextScreen s;
  s.Locate(3, 1);
  s.Write(std::string(80, 'x'));
  EXPECT_EQ(s.RowText(3), std::string(80, 'x'));
  EXPECT_EQ(s.RowTrimmed(4), "");
  s.Write("y");  // the wrap happens with the next character
  EXPECT_EQ(s.RowTrimmed(4), "y");
}

// Columns 70 to 80 take 11 characters, and the other 74 go on row 3. Moving the piece first would
// gain nothing, since 85 characters fit in no row.
TEST(TextScreenWritingRule, PieceLongerThanARowRunsOnFromTheCursor) {
  TextScreen s;
  s.Locate(2, 70);
  s.Write(std::string(85, 'z'));
  EXPECT_EQ(s.RowTrimmed(2), std::string(69, ' ') + std::string(11, 'z'));
  EXPECT_EQ(s.RowTrimmed(3), std::string(74, 'z'));
}

TEST(TextScreenWritingRule, NumberIsOnePieceWithBlanksAround) {
  TextScreen s;
  s.Write("(");
  s.WriteNumber(25);
  s.Write("lettere)");
  EXPECT_EQ(s.RowTrimmed(1), "( 25 lettere)");
  // The blank before the digits is where a minus sign stands.
  s.Locate(2, 1);
  s.Write("(");
  s.WriteNumber(-3);
  s.Write(")");
  EXPECT_EQ(s.RowTrimmed(2), "(-3 )");
}

TEST(TextScreenScrolling, Row24ScrollsRowsOneTo24AndRow25Stays) {
  TextScreen s;
  s.Locate(1, 1);
  s.Write("first");
  s.Locate(25, 1);
  s.Write("status");
  s.Locate(24, 1);
  s.WriteLine("last");
  EXPECT_EQ(s.RowTrimmed(1), "");
  // The line end on row 24 scrolls once: "last" moves up to row 23 and "first" drops off the top.
  EXPECT_EQ(s.RowTrimmed(23), "last");
  EXPECT_EQ(s.RowTrimmed(24), "");
  EXPECT_EQ(s.RowTrimmed(25), "status");
  EXPECT_EQ(s.CursorRow(), 24);
}

TEST(TextScreenScrolling, FullRow24ScrollsOnlyWithTheNextCharacterOrLineEnd) {
  // Blanking row 24 whole must not scroll; the next character, or the end of
  // the line, scrolls once, never twice.
  TextScreen s;
  s.Locate(23, 1);
  s.Write("above");
  s.Locate(24, 1);
  s.Write(std::string(80, 'x'));
  EXPECT_EQ(s.RowTrimmed(23), "above");
  EXPECT_EQ(s.RowText(24), std::string(80, 'x'));
  EXPECT_EQ(s.CursorCol(), 81);
  s.Write("y");
  EXPECT_EQ(s.RowTrimmed(22), "above");
  EXPECT_EQ(s.RowText(23), std::string(80, 'x'));
  EXPECT_EQ(s.RowTrimmed(24), "y");

  TextScreen t;
  t.Locate(24, 1);
  t.WriteLine(std::string(80, 'x'));
  // A second scroll, one for the full row and one for the line end, would leave the text on row
  // 22.
  EXPECT_EQ(t.RowText(23), std::string(80, 'x'));
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_EQ(t.CursorRow(), 24);
  EXPECT_EQ(t.CursorCol(), 1);
}

TEST(TextScreenScrolling, Row25NeverScrolls) {
  TextScreen s;
  s.Locate(24, 1);
  s.Write("keep");
  s.Locate(25, 1);
  s.Write(std::string(80, '-'));
  s.Write("more");
  s.NewLine();
  EXPECT_EQ(s.RowTrimmed(24), "keep");
  EXPECT_EQ(s.RowText(25), std::string(80, '-'));
}

TEST(TextScreenColours, CellsTakeTheCurrentColours) {
  TextScreen s;
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.Write("T");
  EXPECT_EQ(s.At(1, 1).fg, colors::kWhite + colors::kBlink);
  EXPECT_EQ(s.At(1, 1).bg, colors::kBlue);
  // This cell was never written, so it still has its starting colour.
  EXPECT_EQ(s.At(1, 2).fg, colors::kWhite);
}

}  // namespace
