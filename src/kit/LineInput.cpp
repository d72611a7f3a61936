// SPDX-License-Identifier: MIT
#include "kit/LineInput.h"

#include "kit/Kit.h"

std::string ReadLine(Console& con, std::size_t maxLength) {
  TextScreen& s = con.screen;
  s.Write("? ");
  // Where the typed text begins; it moves up when typing scrolls the screen.
  // A prompt that ended in column 80 puts the text at the start of the next
  // row, which is row 25 only until the first character scrolls it onto 24.
  int startRow = s.CursorRow();
  const int startCol = s.CursorCol() > TextScreen::kCols ? 1 : s.CursorCol();
  if (s.CursorCol() > TextScreen::kCols) ++startRow;
  std::string line;
  for (;;) {
    const Key key = KeyReader(con, PasteUse::Text);
    if (key == keys::kEnter || key == keys::kCtrlEnter) {
      s.NewLine();
      return line;
    }
    if (key == keys::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      const int index = startCol - 1 + static_cast<int>(line.size());
      const int row = startRow + index / TextScreen::kCols;
      const int col = index % TextScreen::kCols + 1;
      s.Locate(row, col);
      s.Write(" ");
      // In column 1 the cursor stands after column 80 of the row above, as
      // typing left it, so that Enter ends the line on the same row.
      if (col == 1 && row > kTopRow) {
        s.LocateAtRowEnd(row - 1);
      } else {
        s.Locate(row, col);
      }
      continue;
    }
    if (!key.IsChar()) continue;
    if (line.size() >= maxLength) continue;
    const bool scrolls =
        s.CursorRow() == TextScreen::kScrollRows && s.CursorCol() > TextScreen::kCols;
    const char typed[] = {key.ch(), '\0'};
    s.Write(typed);
    if (scrolls) --startRow;
    line += key.ch();
  }
}
