// SPDX-License-Identifier: MIT
// Checks for screen tests of the help pages and their callers: which help
// page a screen shows, and whether a screen came back cell for cell.
//
//   h.Keys({keys::kF1});                        // the keys run out on the page
//   EXPECT_TRUE(ShowsHelpPage(h.terminal.Shown(), 7));
//   ...
//   EXPECT_TRUE(SameScreen(after.terminal.Shown(), before.terminal.Shown()));
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "help/HelpPageTable.h"
#include "kit/Kit.h"
#include "screen/Cp850.h"
#include "screen/TextScreen.h"

// The title line of a help page, as code page 850 text.
inline std::string HelpPageTitle(int page) {
  std::string title;
  for (const HelpRun& run : HelpPageAt(page).title) title += run.text;
  return title;
}

// Row 25 as a help page leaves it: columns 2 to 79 blinking red on cyan with
// the footer text, columns 1 and 80 blank on light grey.
inline bool ShowsHelpFooter(const TextScreen& s) {
  const std::string footer =
      std::string(19, ' ') + "Premi un tasto per tornare al programma !" + std::string(20, ' ');
  if (s.RowText(25) != footer) return false;
  if (s.At(25, 1).bg != colors::kGrey || s.At(25, 80).bg != colors::kGrey) return false;
  for (int col = 2; col <= 79; ++col) {
    if (s.At(25, col).fg != colors::kRed + colors::kBlink || s.At(25, col).bg != colors::kCyan)
      return false;
  }
  return true;
}

// The number of the help page the screen shows (its title on row 1 and the
// footer on row 25), or 0 when it shows none.
inline int ShownHelpPage(const TextScreen& s) {
  if (!ShowsHelpFooter(s)) return 0;
  for (int page = 1; page <= kHelpPageCount; ++page) {
    if (s.RowTrimmed(1) == HelpPageTitle(page)) return page;
  }
  return 0;
}

inline ::testing::AssertionResult ShowsHelpPage(const TextScreen& s, int page) {
  const int shown = ShownHelpPage(s);
  if (shown == page) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "expected help page " << page << ", ";
  if (shown == 0) {
    return failure << "but no help page is shown; row 1: \"" << cp850::ToUtf8(s.RowTrimmed(1))
                   << "\", row 25: \"" << cp850::ToUtf8(s.RowTrimmed(25)) << "\"";
  }
  return failure << "but page " << shown << " is shown";
}

// Every cell the same as the user sees it (character and background, and the
// foreground where the character is not a blank), and the cursor the same
// when it is shown. Names the first cell that differs.
inline ::testing::AssertionResult SameScreen(const TextScreen& actual, const TextScreen& expected) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const TextScreen::Cell& a = actual.At(row, col);
      const TextScreen::Cell& e = expected.At(row, col);
      if (a.ch == e.ch && a.bg == e.bg && (a.fg == e.fg || a.ch == ' ')) continue;
      return ::testing::AssertionFailure()
             << "row " << row << ", column " << col << ": '"
             << cp850::ToUtf8(std::string(1, static_cast<char>(a.ch))) << "' " << int{a.fg}
             << " on " << int{a.bg} << ", expected '"
             << cp850::ToUtf8(std::string(1, static_cast<char>(e.ch))) << "' " << int{e.fg}
             << " on " << int{e.bg} << "\nrow " << row << " is:  \""
             << cp850::ToUtf8(actual.RowTrimmed(row)) << "\"\nexpected: \""
             << cp850::ToUtf8(expected.RowTrimmed(row)) << "\"";
    }
  }
  if (actual.CursorVisible() != expected.CursorVisible()) {
    return ::testing::AssertionFailure()
           << "the cursor is " << (actual.CursorVisible() ? "" : "not ") << "shown";
  }
  if (actual.CursorVisible() &&
      (actual.CursorRow() != expected.CursorRow() || actual.CursorCol() != expected.CursorCol() ||
       actual.GetCursorShape() != expected.GetCursorShape())) {
    return ::testing::AssertionFailure()
           << "cursor at row " << actual.CursorRow() << ", column " << actual.CursorCol()
           << ", expected row " << expected.CursorRow() << ", column " << expected.CursorCol()
           << " (or another shape)";
  }
  return ::testing::AssertionSuccess();
}
