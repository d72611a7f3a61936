// SPDX-License-Identifier: MIT
#include "support/VtScreen.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Splits "1;31" into {1, 31}. An empty field counts as 0, so "1;;3" gives {1, 0, 3} and "" gives
// {0}; the result is never empty, which lets Csi read n[0] unchecked. Other characters are
// skipped.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  int n = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      out.push_back(any ? n : 0);
      n = 0;
      any = false;
    }
  }
  out.push_back(any ? n : 0);
  return out;
}

}  // namespace

VtScreen::VtScreen(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

// Both arguments count from 1, while row_, col_ and EraseRow count from 0: on 80 columns, row 2,
// column 3 is index 82. The caller must stay within 1..rows_ and 1..cols_.
const VtScreen::Cell& VtScreen::At(int row, int col) const {
  return cells_[static_cast<std::size_t>((row - 1) * cols_ + (col - 1))];
}

std::string VtScreen::Row(int row) const {
  std::string out;
  // A length in bytes, not columns, as a glyph may take several bytes. It stays 0 for a blank row,
  // which gives "".
  std::size_t keep = 0;
  for (int col = 1; col <= cols_; ++col) {
    out += At(row, col).glyph;
    if (At(row, col).glyph != " ") keep = out.size();
  }
  out.resize(keep);
  return out;
}

void VtScreen::EraseRow(int row, int from) {
  for (int col = from; col < cols_; ++col) {
    Cell blank;
    blank.bg = pen_.bg;  // erasing takes the background (bce)
    cells_[static_cast<std::size_t>(row * cols_ + col)] = blank;
  }
}

// A glyph in the last column leaves the cursor there and only notes the wrap; the next glyph
// carries it out. So a full row can be painted without moving on. On the bottom row nothing
// scrolls: the wrap returns to column 0 of the same row.
void VtScreen::Put(std::string glyph) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    col_ = 0;
    if (row_ + 1 < rows_) ++row_;
  }
  Cell cell = pen_;
  cell.glyph = std::move(glyph);
  cells_[static_cast<std::size_t>(row_ * cols_ + col_)] = cell;
  if (col_ + 1 < cols_) {
    ++col_;
  } else {
    pendingWrap_ = true;  // the late wrap of xenl terminals
  }
}

void VtScreen::Sgr(std::string_view params) {
  const std::vector<int> n = Numbers(params);
  for (std::size_t i = 0; i < n.size(); ++i) {
    const int p = n[i];
    if (p == 0) {
      pen_ = Cell{};
    } else if (p == 1) {
      pen_.bold = true;
    } else if (p == 5) {
      pen_.blink = true;
    } else if (p == 7) {
      pen_.reverse = true;
    } else if (p >= 30 && p <= 37) {
      pen_.fg = p - 30;
    } else if (p >= 90 && p <= 97) {
      pen_.fg = p - 90 + 8;
    } else if (p == 39) {
      pen_.fg = -1;
    } else if (p >= 40 && p <= 47) {
      pen_.bg = p - 40;
    } else if (p == 49) {
      pen_.bg = -1;
    } else if ((p == 38 || p == 48) && i + 2 < n.size() && n[i + 1] == 5) {
      (p == 38 ? pen_.fg : pen_.bg) = n[i + 2];
      // Steps over the two numbers used: "38;5;12;1" sets fg to 12, then bold. Without the step,
      // the 5 would be read as blink.
      i += 2;
    }
  }
}

void VtScreen::Csi(std::string_view params, char final) {
  if (!params.empty() && params[0] == '?' && (final == 'h' || final == 'l')) {
    // DECTCEM, mode 25, among the private modes set or reset: the cursor shown or hidden.
    for (int mode : Numbers(params.substr(1)))
      if (mode == 25) cursorShown_ = final == 'h';
    return;
  }
  // Numbers skips the prefix, so without this return ">4;1" ending in 'm' would turn bold on.
  if (!params.empty() && (params[0] == '?' || params[0] == '>')) return;  // other modes
  const std::vector<int> n = Numbers(params);
  // A missing or zero count means 1, so a bare 'A' moves up one row and a bare 'H' goes to the top
  // left.
  const int a = std::max(n[0], 1);
  pendingWrap_ = false;
  switch (final) {
    case 'H':
      row_ = std::clamp(a - 1, 0, rows_ - 1);
      col_ = std::clamp((n.size() > 1 ? std::max(n[1], 1) : 1) - 1, 0, cols_ - 1);
      break;
    case 'G':
      col_ = std::clamp(a - 1, 0, cols_ - 1);
      break;
    case 'd':
      row_ = std::clamp(a - 1, 0, rows_ - 1);
      break;
    case 'A':
      row_ = std::max(row_ - a, 0);
      break;
    case 'B':
      row_ = std::min(row_ + a, rows_ - 1);
      break;
    case 'C':
      col_ = std::min(col_ + a, cols_ - 1);
      break;
    case 'D':
      col_ = std::max(col_ - a, 0);
      break;
    case 'K':
      EraseRow(row_, col_);
      break;
    case 'J':
      EraseRow(row_, col_);
      for (int r = row_ + 1; r < rows_; ++r) EraseRow(r, 0);
      break;
    case 'm':
      Sgr(params);
      break;
    default:
      break;
  }
}

// Grid, pen and cursor last from call to call, but a half-read sequence does not, so each call
// needs whole sequences.
void VtScreen::Play(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b && i + 1 < bytes.size()) {
      const char next = bytes[i + 1];
      if (next == '[') {
        std::size_t end = i + 2;
        while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) < 0x40 ||
                                      static_cast<unsigned char>(bytes[end]) > 0x7e))
          ++end;
        if (end >= bytes.size()) return;
        std::string_view params = bytes.substr(i + 2, end - i - 2);
        // "CSI n SP q" (the cursor's shape) has an intermediate blank.
        if (!params.empty() && params.back() == ' ') params = {};
        Csi(params, bytes[end]);
        // The loop's own ++i then passes the final byte.
        i = end;
      } else if (next == '(' || next == ')') {
        i += 2;  // character set choice
      } else if (next == 'M') {
        row_ = std::max(row_ - 1, 0);  // reverse index, as an upward step
        pendingWrap_ = false;
        ++i;
      } else {
        ++i;
      }
    } else if (c == '\r') {
      col_ = 0;
      pendingWrap_ = false;
    } else if (c == '\b') {
      col_ = std::max(col_ - 1, 0);
      pendingWrap_ = false;
    } else if (c == '\n') {
      if (row_ + 1 < rows_) ++row_;
    } else if (c < 0x20 || c == 0x7f) {
      // bell, shift in/out: nothing on the grid
    } else {
      // The lead byte's high bits give the UTF-8 length: 0xC3 >> 5 is 6, so two bytes go into one
      // cell.
      std::size_t len = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
      len = std::min(len, bytes.size() - i);
      Put(std::string(bytes.substr(i, len)));
      i += len - 1;
    }
  }
}
