// SPDX-License-Identifier: MIT
#include "workbench/WordRows.h"

#include "kit/Kit.h"

namespace word_rows {

// Maps digits to 0-based entries ('1' gives 0, '0' gives 9) and pads or cuts text to a row's
// cells.
int EntryOfDigit(char digit) {
  return digit == '0' ? 9 : digit - '1';
}

void WriteRow(TextScreen& s, int row, int col, std::size_t width, int fg, int bg,
              std::string_view text) {
  s.SetColor(fg, bg);
  s.Locate(row, col);
  s.Write(PadTo(text, width));
}

// Text that fits comes back unmarked; with room 4, "PAROLE" becomes "PAR~".
std::string Fitted(std::string text, std::size_t room) {
  if (text.size() <= room) return text;
  text.resize(room - 1);
  return text + kCutMark;
}

}  // namespace word_rows
