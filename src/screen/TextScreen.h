// SPDX-License-Identifier: MIT
// The 80x25 virtual text screen: the truth of what the program shows.
// Screens write here; the terminal backend copies the cells that changed
// when the program next waits for a key, and tests read the cells back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class CursorShape { Underline, LowerHalf, Block };

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  // Rows 1..kScrollRows scroll as one area; row 25 never scrolls.
  static constexpr int kScrollRows = 24;
  // The fewest rows a window may have: row 25 (the status line) is then
  // left out, but for a notice on it (SetBottomNotice).
  static constexpr int kMinRows = kScrollRows;

  struct Cell {
    unsigned char ch = ' ';  // code page 850
    std::uint8_t fg = 15;    // 0-15, +16 blinks
    std::uint8_t bg = 0;     // 0-7
    // Set where colours alone tell the text apart: a terminal without
    // colours shows it in bold.
    bool emphasis = false;
    bool operator==(const Cell&) const = default;
  };

  TextScreen();

  // Colours as foreground (0-31, 16 and above blink) on background (0-7).
  void SetColor(int fg, int bg);
  int Foreground() const { return fg_; }
  // The text written next, until the next SetColor, is marked for emphasis
  // (bold where the terminal has no colours).
  void SetEmphasis(bool on) { emphasis_ = on; }
  int Background() const { return bg_; }

  // Moves the cursor to row 1-25, column 1-80.
  void Locate(int row, int col);
  // Puts the cursor where a character written in column 80 of the row
  // leaves it: column 81, so the next character or line end goes on to the
  // next row.
  void LocateAtRowEnd(int row);
  // Writes one piece by the writing rule: a piece that does not fit in the
  // rest of the row starts at column 1 of the next row (unless the cursor
  // already stands at column 1); a piece longer than a row runs on.
  void Write(std::string_view piece);
  // The test of the writing rule: true when Write would start the piece at
  // column 1 of the next row.
  bool StartsOnNextRow(std::string_view piece) const;
  // Writes a number as one piece: a blank (or the minus sign), the digits, a blank.
  void WriteNumber(long long n);
  // Ends the line: column 1 of the next row, scrolling rows 1-24 on row 24.
  void NewLine();
  // Writes the piece, then ends the line.
  void WriteLine(std::string_view piece) {
    Write(piece);
    NewLine();
  }
  // Clears all 25 rows in the current colours; the cursor goes to row 1, column 1.
  void Clear();

  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  bool CursorVisible() const { return cursorVisible_; }
  CursorShape GetCursorShape() const { return cursorShape_; }
  int CursorRow() const { return row_; }
  // The column where the next character goes: 1-80, or 81 after a character
  // was written in column 80 (the wrap happens with the next character).
  int CursorCol() const { return col_; }

  // Whether row 25 holds a notice that must be seen (the invalid-key
  // notice): a window of kMinRows rows then shows row 25 over row 24 until
  // it is taken back. Clear takes it back too.
  void SetBottomNotice(bool up) { bottomNotice_ = up; }
  bool BottomNotice() const { return bottomNotice_; }

  void Beep() { ++beeps_; }
  // How many beeps were sounded since the screen was made.
  long long BeepCount() const { return beeps_; }

  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  // The 80 characters of a row, as code page 850 bytes.
  std::string RowText(int row) const;
  // A row without its trailing blanks.
  std::string RowTrimmed(int row) const;
  // The whole screen, rows without trailing blanks, joined by '\n'.
  std::string Dump() const;

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void PutChar(unsigned char ch);
  void ScrollUp();

  std::array<Cell, kRows * kCols> cells_{};
  int row_ = 1;
  int col_ = 1;
  int fg_ = 15;
  int bg_ = 0;
  bool emphasis_ = false;
  bool cursorVisible_ = false;
  bool bottomNotice_ = false;
  CursorShape cursorShape_ = CursorShape::Underline;
  long long beeps_ = 0;
};
