// SPDX-License-Identifier: MIT
#include "WireMinimum.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/TerminalStrings.h"
#include "screen/Cp850.h"

namespace {

constexpr long long kNone = std::numeric_limits<int>::max();

// An empty string means the type lacks that move. Priced at zero it would win every std::min, so
// it gets a cost no real string reaches.
long long Cost(const std::string& s) {
  return s.empty() ? kNone : static_cast<long long>(s.size());
}

// The type's strings as the painter reads them, for a terminal that is not
// there.
TerminalStrings ReadStrings(const char* termType) {
  const int fd = open("/dev/null", O_WRONLY);
  try {
    TerminalStrings strings(termType, fd, true, "UTF-8");
    close(fd);
    return strings;
  } catch (...) {
    close(fd);
    throw;
  }
}

}  // namespace

WireMinimum::WireMinimum(const char* termType) : strings_(ReadStrings(termType)) {}

// Only prices the move; Frame records the new position afterwards. An unknown position (-1)
// matches no row, which leaves absolute addressing as the one candidate.
long long WireMinimum::Move(int row, int col) const {
  if (row == row_ && col == col_) return 0;
  long long best = Cost(strings_.Cup(row, col));
  if (row == row_ && col_ > 0) {
    // hpa is indexed by the target column, cuf and cub by the distance: from column 5 to 9 the
    // candidates are hpa[9] and cuf[4].
    best = std::min(best, Cost(strings_.hpa[col]));
    if (col > col_) best = std::min(best, Cost(strings_.cuf[col - col_]));
    if (col < col_) best = std::min(best, Cost(strings_.cub[col_ - col]));
  }
  if (col == 1 && row == row_) best = std::min(best, 1LL);  // carriage return
  return best;
}

// Updates the colours, cursor and shape carried between calls, so frames must be passed in the
// order they are shown.
long long WireMinimum::Frame(const TextScreen& before, const TextScreen& now) {
  long long bytes = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const TextScreen::Cell& cell = now.At(row, col);
      const TextScreen::Cell& was = before.At(row, col);
      // A blank shows no foreground: it is free, as are its blinking and
      // emphasis (colour types only here: no reverse video).
      const bool blank = strings_.IsBlank(cell.ch);
      if (cell == was || (blank && strings_.IsBlank(was.ch) && cell.bg == was.bg)) continue;
      bytes += Move(row, col);
      // Bit 16 of fg is blinking and the low four bits are the colour: 20 is colour 4, blinking.
      const int fg = cell.fg & 15, bg = cell.bg & 7;
      const bool blink = (cell.fg & 16) != 0;
      if (!blank) {
        if (blink_on_ && !blink) {
          // Blinking ends only through sgr0, which also drops both colours; marking them unknown
          // makes the codes below count again.
          bytes += static_cast<long long>(strings_.sgr0.size());
          fg_ = bg_ = -1;
          blink_on_ = false;
        }
        if (blink && !blink_on_)
          bytes += static_cast<long long>(strings_.blink.size()), blink_on_ = true;
        // With 8 colours, 4 and 12 both show as 4, so going from one to the other costs nothing.
        const int shownFg = strings_.Colors() == 16 ? fg : fg & 7;
        if (shownFg != fg_)
          bytes += static_cast<long long>(strings_.setaf[fg].size()), fg_ = shownFg;
      }
      // Outside the blank test, because a blank still shows its background.
      if (bg != bg_) bytes += static_cast<long long>(strings_.setab[bg].size()), bg_ = bg;
      bytes +=
          static_cast<long long>(cp850::ToUtf8(std::string(1, static_cast<char>(cell.ch))).size());
      row_ = row;
      col_ = col + 1;
      // The next cell painted then pays for an absolute move.
      if (col_ > TextScreen::kCols) row_ = col_ = -1;  // the terminal's right-margin rules
    }
  }
  if (now.CursorVisible()) {
    bytes += Move(now.CursorRow(), std::min(now.CursorCol(), TextScreen::kCols));
    row_ = now.CursorRow();
    col_ = std::min(now.CursorCol(), TextScreen::kCols);
    const int shape = CursorShapeNumber(now.GetCursorShape());
    if (shape != shapeSent_ && !strings_.shapes[shape].empty()) {
      bytes += static_cast<long long>(strings_.shapes[shape].size());
      shapeSent_ = shape;
    }
  }
  if (now.CursorVisible() != visible_) {
    bytes += static_cast<long long>((now.CursorVisible() ? strings_.cnorm : strings_.civis).size());
    visible_ = now.CursorVisible();
  }
  // One byte, however many beeps were added since the last frame.
  if (now.BeepCount() > before.BeepCount()) bytes += 1;
  return bytes;
}
