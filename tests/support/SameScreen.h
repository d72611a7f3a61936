// SPDX-License-Identifier: MIT
// Two screens compared cell by cell, for tests: every cell of the rows,
// colours of blanks included, and the cursor.
#pragma once

#include <gtest/gtest.h>

#include "screen/Cp850.h"
#include "screen/TextScreen.h"

// Rows 1 to lastRow (row 25, the status line, may be left out).
inline ::testing::AssertionResult SameCells(const TextScreen& a, const TextScreen& b,
                                            int lastRow = TextScreen::kRows) {
  for (int row = 1; row <= lastRow; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      if (!(a.At(row, col) == b.At(row, col))) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << col << ":\n"
                                             << cp850::ToUtf8(a.RowText(row)) << "\n"
                                             << cp850::ToUtf8(b.RowText(row));
      }
    }
  }
  if (a.CursorVisible() != b.CursorVisible() || a.CursorRow() != b.CursorRow() ||
      a.CursorCol() != b.CursorCol() || a.GetCursorShape() != b.GetCursorShape()) {
    return ::testing::AssertionFailure() << "the cursor differs";
  }
  return ::testing::AssertionSuccess();
}
