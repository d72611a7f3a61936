// Paints a TextScreen on a terminal through curses: only the cells that
// differ from what it painted last, then the cursor, then any new beep. It
// writes to the stream it was given, so the real terminal and a byte-counting
// file can both be painted the same way.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "screen/TextScreen.h"

struct screen;  // curses' SCREEN

class ScreenPainter {
 public:
  // Starts curses for the terminal type termType (nullptr: $TERM) on the
  // streams out and in (in is never read). utf8: the terminal shows UTF-8;
  // otherwise code page 850 is painted as plain ASCII. Throws
  // std::runtime_error when the terminal type is unknown.
  ScreenPainter(const char* termType, std::FILE* out, std::FILE* in, bool utf8);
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
  bool Fits() const { return rows_ >= TextScreen::kRows && cols_ >= TextScreen::kCols; }
  // Writes bytes straight to the terminal, after what curses has sent.
  void SendRaw(const std::string& bytes);
  // Gives the terminal back: the cursor as the terminal's default, curses
  // ended. Safe to call twice; the destructor calls it.
  void End();
  // Gives the terminal back for a while (Ctrl+Z), as End does ...
  void Suspend();
  // ... and takes it again: the next Show sends the program's modes, the
  // cursor and every cell anew.
  void Resume();

  // Sounds one beep when the screen beeped since the last Show.
  void SoundPendingBeep(const TextScreen& screen);

  // How many colours the terminal has, as far as the painter uses them:
  // 16, 8, or 0 (no colours).
  int Colors() const;

 private:
  enum class Palette { None, Eight, Sixteen };

  void Select() const;
  void SetUpColors();
  void PaintCell(int row, int col, const TextScreen::Cell& cell);
  void PaintTooSmall();
  void ShowCursor(const TextScreen& screen);
  void SendCursorShape(CursorShape shape);

  screen* screen_ = nullptr;
  std::FILE* out_;
  bool utf8_;
  Palette palette_ = Palette::None;
  int rows_ = 0;
  int cols_ = 0;
  std::array<wchar_t, 256> glyphs_{};
  std::array<TextScreen::Cell, TextScreen::kRows * TextScreen::kCols> painted_{};
  bool paintedValid_ = false;  // painted_ matches what curses holds
  bool tooSmallShown_ = false;
  long long beeps_ = 0;
  int cursorVisibility_ = -1;             // as last given to curs_set
  int cursorShape_ = -1;                  // DECSCUSR number last sent
  const char* setCursorShape_ = nullptr;  // terminfo "Ss", when the terminal has it
  bool ended_ = false;
};
