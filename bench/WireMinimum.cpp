// SPDX-License-Identifier: MIT
#include "WireMinimum.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/TerminalStrings.h"
#include "screen/Cp850.h"

namespace {

constexpr int kVgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Cap(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

std::string Param(const std::string& cap, int a, int b = 0) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a, b);
  return s != nullptr ? std::string(s) : std::string();
}

constexpr long long kNone = std::numeric_limits<int>::max();

long long Cost(const std::string& s) {
  return s.empty() ? kNone : static_cast<long long>(s.size());
}

}  // namespace

WireMinimum::WireMinimum(const char* termType) {
  TERMINAL* saved = cur_term;
  const int fd = open("/dev/null", O_WRONLY);
  int err = 0;
  if (setupterm(termType, fd, &err) != OK) throw std::runtime_error("unknown terminal type");
  TERMINAL* mine = cur_term;
  const std::string cup = Cap("cup"), cuf = Cap("cuf"), cub = Cap("cub"), hpa = Cap("hpa");
  const std::string cuf1 = Cap("cuf1"), cub1 = Cap("cub1");
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) cup_.push_back(Param(cup, r, c));
  for (int n = 1; n <= 80; ++n) {
    cuf_[n] = n == 1 && !cuf1.empty() ? cuf1 : Param(cuf, n);
    cub_[n] = n == 1 && !cub1.empty() ? cub1 : Param(cub, n);
    hpa_[n] = Param(hpa, n - 1);
  }
  sixteen_ = tigetnum(const_cast<char*>("colors")) >= 16;
  const std::string setaf = Cap("setaf"), setab = Cap("setab");
  for (int fg = 0; fg < 16; ++fg)
    setaf_[fg] = Param(setaf, kVgaToAnsi[fg & 7] + (sixteen_ ? (fg & 8) : 0));
  for (int bg = 0; bg < 8; ++bg) setab_[bg] = Param(setab, kVgaToAnsi[bg]);
  sgr0_ = Cap("sgr0");
  blink_ = Cap("blink");
  bold_ = Cap("bold");
  civis_ = Cap("civis");
  cnorm_ = Cap("cnorm");
  const std::string ss = Cap("Ss");
  for (int n = 0; n < 5; ++n) shape_[n] = Param(ss, n);
  set_curterm(saved);
  del_curterm(mine);
  close(fd);
}

long long WireMinimum::Move(int row, int col) const {
  if (row == row_ && col == col_) return 0;
  long long best = Cost(cup_[(row - 1) * TextScreen::kCols + (col - 1)]);
  if (row == row_ && col_ > 0) {
    best = std::min(best, Cost(hpa_[col]));
    if (col > col_) best = std::min(best, Cost(cuf_[col - col_]));
    if (col < col_) best = std::min(best, Cost(cub_[col_ - col]));
  }
  if (col == 1 && row == row_) best = std::min(best, 1LL);  // carriage return
  return best;
}

long long WireMinimum::Frame(const TextScreen& before, const TextScreen& now) {
  long long bytes = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const TextScreen::Cell& cell = now.At(row, col);
      if (cell == before.At(row, col)) continue;
      bytes += Move(row, col);
      const int fg = cell.fg & 15, bg = cell.bg & 7;
      const bool blink = (cell.fg & 16) != 0;
      if (blink_on_ && !blink) {
        bytes += static_cast<long long>(sgr0_.size());
        fg_ = bg_ = -1;
        blink_on_ = false;
      }
      if (blink && !blink_on_) bytes += static_cast<long long>(blink_.size()), blink_on_ = true;
      const int shownFg = sixteen_ ? fg : fg & 7;
      if (shownFg != fg_) bytes += static_cast<long long>(setaf_[fg].size()), fg_ = shownFg;
      if (bg != bg_) bytes += static_cast<long long>(setab_[bg].size()), bg_ = bg;
      bytes +=
          static_cast<long long>(cp850::ToUtf8(std::string(1, static_cast<char>(cell.ch))).size());
      row_ = row;
      col_ = col + 1;
      if (col_ > TextScreen::kCols) row_ = col_ = -1;  // the terminal's right-margin rules
    }
  }
  if (now.CursorVisible()) {
    bytes += Move(now.CursorRow(), std::min(now.CursorCol(), TextScreen::kCols));
    row_ = now.CursorRow();
    col_ = std::min(now.CursorCol(), TextScreen::kCols);
    const int shape = CursorShapeNumber(now.GetCursorShape());
    if (shape != shapeSent_ && !shape_[shape].empty()) {
      bytes += static_cast<long long>(shape_[shape].size());
      shapeSent_ = shape;
    }
  }
  if (now.CursorVisible() != visible_) {
    bytes += static_cast<long long>((now.CursorVisible() ? cnorm_ : civis_).size());
    visible_ = now.CursorVisible();
  }
  if (now.BeepCount() > before.BeepCount()) bytes += 1;
  return bytes;
}
