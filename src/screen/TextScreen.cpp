// SPDX-License-Identifier: MIT
#include "screen/TextScreen.h"

#include <algorithm>

TextScreen::TextScreen() {
  Clear();
}

void TextScreen::SetColor(int fg, int bg) {
  // Values out of range wrap instead of being clamped: a background of 8 becomes 0.
  fg_ = fg & 31;
  bg_ = bg & 7;
  emphasis_ = false;
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void TextScreen::LocateAtRowEnd(int row) {
  row_ = std::clamp(row, 1, kRows);
  // One past the last column: the next character goes to the following row, or is dropped on row
  // 25, while an empty piece moves nothing.
  col_ = kCols + 1;
}

void TextScreen::Write(std::string_view piece) {
  if (StartsOnNextRow(piece)) NewLine();
  for (char c : piece) PutChar(static_cast<unsigned char>(c));
}

bool TextScreen::StartsOnNextRow(std::string_view piece) const {
  const int len = static_cast<int>(piece.size());
  // From column 75 a piece of 6 ends in column 80 and stays; one of 7 moves down whole. Pieces
  // longer than a row are left for PutChar to wrap.
  return len <= kCols && col_ != 1 && col_ + len - 1 > kCols;
}

void TextScreen::WriteNumber(long long n) {
  // The blank before the digits is the place of the sign. Appended, not
  // joined with +: GCC 12 at -O3 warns falsely (-Wrestrict) on the insert
  // that a literal + std::string inlines.
  std::string text = n < 0 ? "" : " ";
  // Written as one piece so that the digits are not split between rows: 5 gives " 5 ", -5 gives
  // "-5 ".
  Write(text.append(std::to_string(n)).append(" "));
}

void TextScreen::NewLine() {
  if (row_ == kRows) return;  // row 25 never scrolls: nothing moves on
  col_ = 1;
  if (row_ == kScrollRows) {
    // The cursor keeps its row, as the text moves up beneath it.
    ScrollUp();
  } else {
    ++row_;
  }
}

void TextScreen::PutChar(unsigned char ch) {
  // The wrap waits for the next character, so text that ends exactly in column 80 does not scroll
  // the screen.
  if (col_ > kCols) {
    if (row_ == kRows) return;  // nothing is written past column 80 of row 25
    NewLine();
  }
  cells_[Index(row_, col_)] =
      Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_), emphasis_};
  ++col_;
}

void TextScreen::ScrollUp() {
  // Moving towards the front makes the overlapping ranges valid for std::move; the row below the
  // scrolling ones is left untouched.
  std::move(cells_.begin() + kCols, cells_.begin() + kScrollRows * kCols, cells_.begin());
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  std::fill(cells_.begin() + (kScrollRows - 1) * kCols, cells_.begin() + kScrollRows * kCols,
            blank);
}

void TextScreen::Clear() {
  // The colours survive a clear and fill the blank cells.
  const Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  cells_.fill(blank);
  bottomNotice_ = false;
  row_ = 1;
  col_ = 1;
}

std::string TextScreen::RowText(int row) const {
  std::string text;
  for (int col = 1; col <= kCols; ++col) text += static_cast<char>(At(row, col).ch);
  return text;
}

std::string TextScreen::RowTrimmed(int row) const {
  std::string text = RowText(row);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TextScreen::Dump() const {
  std::string all;
  for (int row = 1; row <= kRows; ++row) {
    all += RowTrimmed(row);
    if (row < kRows) all += '\n';
  }
  return all;
}
