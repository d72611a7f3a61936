// SPDX-License-Identifier: MIT
// A small model of a VT-style terminal, for tests: it plays the bytes a
// painter sent (cursor moves, erasing, SGR colours and attributes, UTF-8
// text) onto a grid of cells, so a test can read what the terminal shows.
// It knows the sequences of the terminfo entries of xterm, tmux, screen,
// the Linux console and the VT100/VT220 family, and ignores the modes but
// the cursor's visibility.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class VtScreen {
 public:
  struct Cell {
    std::string glyph = " ";  // UTF-8
    int fg = -1;              // SGR colour 0-15 (8-15 bright), -1 default
    int bg = -1;              // SGR colour 0-7, -1 default
    bool bold = false;
    bool blink = false;
    bool reverse = false;
  };

  VtScreen(int rows = 25, int cols = 80);
  void Play(std::string_view bytes);

  const Cell& At(int row, int col) const;  // 1-based
  // Row r's glyphs, trailing blanks dropped.
  std::string Row(int row) const;
  int CursorRow() const { return row_ + 1; }
  int CursorCol() const { return col_ + 1; }
  // Whether the cursor is shown (DECTCEM, "\e[?25h" and "\e[?25l").
  bool CursorShown() const { return cursorShown_; }

 private:
  void Csi(std::string_view params, char final);
  void Sgr(std::string_view params);
  void Put(std::string glyph);
  void EraseRow(int row, int from);

  int rows_, cols_;
  std::vector<Cell> cells_;
  int row_ = 0, col_ = 0;
  bool pendingWrap_ = false;
  bool cursorShown_ = true;
  Cell pen_;
};
