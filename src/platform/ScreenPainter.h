// SPDX-License-Identifier: MIT
// Paints a TextScreen on a terminal: only the cells that differ from what it
// painted last, then the cursor, then any new beep, all built into one
// buffer and sent with one write(). Every sequence comes from the terminal
// type's terminfo entry, as TerminalStrings read it at start; among the ways
// to reach the next changed cell (absolute or relative move, carriage
// return, writing again the unchanged cells between) it takes the cheapest,
// sends a colour only when it changes, and erases to the end of the line
// where a row ends in blanks. It writes to the descriptor it was given, so
// the real terminal and a byte-counting file can both be painted the same way.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/TerminalStrings.h"
#include "screen/TextScreen.h"

class ScreenPainter {
 public:
  // Reads the terminfo entry of termType (nullptr: $TERM) for the terminal
  // on the descriptor out. utf8: the terminal shows UTF-8; otherwise each
  // character is painted as the byte of the single-byte charset codeset
  // (ISO-8859-1, ISO-8859-15 ..., as nl_langinfo(CODESET) names it; empty:
  // the locale's) when it has one, else in plain ASCII. Throws
  // std::runtime_error (an Italian line) when the type is unknown or cannot
  // place the cursor and clear the screen. Without withColors (NO_COLOR)
  // it paints as on a type without colours.
  ScreenPainter(const char* termType, int out, bool utf8, std::string_view codeset = {},
                bool withColors = true);
  ~ScreenPainter();
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  // Sends the screen: the changed cells, the cursor (position, visibility,
  // shape) and one beep when the screen beeped since the last call. When the
  // terminal is smaller than the screen, a request for a larger window is
  // shown instead.
  void Show(const TextScreen& screen);
  // The terminal is now rows x cols; the next Show paints everything anew.
  void Resize(int rows, int cols);
  // Whether the screen can be shown: 80 columns and 24 rows at least. A
  // window of 24 rows shows rows 1-24, and row 25 over row 24 while the
  // screen has a notice there (TextScreen::BottomNotice).
  bool Fits() const { return rows_ >= TextScreen::kMinRows && cols_ >= TextScreen::kCols; }
  // Writes bytes straight to the terminal.
  void SendRaw(std::string_view bytes);
  // Takes the terminal over: its alternate screen, when it has one. What it
  // shows is then unknown, so the next Show paints everything.
  void Enter();
  // Gives the terminal back for a while (suspend) or for good: attributes
  // off, the cursor shown in the terminal's own shape, the alternate screen
  // left (or, without one, the program's screen cleared).
  void Leave();
  // Leave, for good; safe to call twice; the destructor calls it.
  void End();
  // Ctrl+Z: Leave for a while, and Enter again on the way back (the next
  // Show sends the cursor and every cell anew).
  void Suspend();
  void Resume();

  // Sounds one beep when the screen beeped since the last Show.
  void SoundPendingBeep(const TextScreen& screen);

  // How many colours the terminal has, as far as the painter uses them:
  // 16, 8, or 0 (no colours).
  int Colors() const { return term_.Colors(); }
  // The colours of the type's entry, used or not.
  int TypeColors() const { return term_.typeColors; }
  // The entry's escape sequences for the program's keys.
  const std::vector<std::pair<std::string, Key>>& TypeKeys() const { return term_.keys; }
  // Code page 850 text as this terminal shows it (the painter's glyphs).
  std::string Glyphs(std::string_view text) const { return term_.Glyphs(text); }
  // ... and as the shell shows it in colours after the end (TerminalStrings::ForShell).
  std::string ForShell(std::string_view text, int fg, int bg) const {
    return term_.ForShell(text, fg, bg);
  }
  // terminfo's rmkx: the keypad in its normal mode ("" when it has none).
  const std::string& KeypadNormal() const { return term_.rmkx; }
  // terminfo's Cs (with the light grey) and Cr, "" when the type lacks them.
  const std::string& CursorColor() const { return term_.cursorColor; }
  const std::string& CursorColorReset() const { return term_.cursorColorReset; }

 private:
  using Look = TerminalStrings::Look;
  using Palette = TerminalStrings::Palette;

  bool IsBlank(const TextScreen::Cell& cell) const { return term_.IsBlank(cell.ch); }
  // Whether the cell looks as the screen has it when shown in that look (a
  // blank in any foreground: it shows none).
  bool LooksAlike(const TextScreen::Cell& cell, Look shown) const;
  // Whether two cells look the same on the terminal: the same glyph and
  // look, a blank's foreground aside.
  bool LookSame(const TextScreen::Cell& a, const TextScreen::Cell& b) const;
  // Whether a cell can be written with the pen as it stands.
  bool PenFits(const TextScreen::Cell& cell) const;
  void SetPen(Look want);
  void SetPenFor(const TextScreen::Cell& cell);
  std::string_view BestMove(int row, int col) const;
  void MoveTo(int row, int col);
  void Put(const TextScreen::Cell& cell);
  // How many rows of the terminal show the screen, and which row of the
  // screen a row of the terminal shows (and back: 0 where it is not shown).
  int ShownRows() const { return std::min(rows_, TextScreen::kRows); }
  int SourceRow(const TextScreen& screen, int row) const;
  int ShownRowOf(const TextScreen& screen, int sourceRow) const;
  // Paints the terminal's row with the screen's row source.
  void PaintRow(const TextScreen& screen, int row, int source);
  void PaintTooSmall();
  void PlaceCursor(const TextScreen& screen);
  void Flush();
  void Forget();

  int out_;
  const TerminalStrings term_;
  int rows_ = 0;
  int cols_ = 0;

  // What the terminal shows, as far as the painter knows.
  std::array<TextScreen::Cell, TextScreen::kRows * TextScreen::kCols> painted_{};
  std::array<bool, TextScreen::kRows * TextScreen::kCols> known_{};
  bool paintedValid_ = false;  // the screen was cleared since the last Resize or Enter
  bool tooSmallShown_ = false;
  Look pen_;  // the attributes in force; fg/bg -1 when unknown
  bool penKnown_ = false;
  int curRow_ = 0;  // the cursor, 0 when unknown
  int curCol_ = 0;
  int visibility_ = -1;  // 0 hidden, 1 normal, 2 very visible; -1 unknown
  int shapeSent_ = -1;   // DECSCUSR number last sent
  long long beeps_ = 0;
  bool ended_ = false;
  std::string frame_;  // the bytes of the frame being built
};
