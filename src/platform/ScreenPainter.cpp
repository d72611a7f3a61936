#include "platform/ScreenPainter.h"

#include <curses.h>
#include <term.h>
#include <wchar.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "screen/Cp850.h"

namespace {

// The VGA colour order (black, blue, green, cyan, red, magenta, brown, grey)
// in curses' numbers.
constexpr std::array<short, 8> kCursesColor = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                               COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                               COLOR_YELLOW, COLOR_WHITE};

// DECSCUSR: 1 blinking block, 2 steady block, 4 steady underline, 0 the
// terminal's default. There is no lower half: its blinking block tells it
// apart from the underline and stays close to the block.
int ShapeNumber(CursorShape shape) {
  switch (shape) {
    case CursorShape::Block:
      return 2;
    case CursorShape::LowerHalf:
      return 1;
    case CursorShape::Underline:
      break;
  }
  return 4;
}

bool Usable(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// A terminfo string without its "$<n>" delays (terminals of today need none).
std::string WithoutPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability.substr(i, 2) == "$<") {
      const std::size_t end = capability.find('>', i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

// Splits the text into lines of at most width characters at blanks.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> wrapped;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    while (static_cast<int>(word.size()) > width) {
      if (!line.empty()) wrapped.push_back(std::move(line)), line.clear();
      wrapped.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      wrapped.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) wrapped.push_back(line);
  return wrapped;
}

}  // namespace

ScreenPainter::ScreenPainter(const char* termType, std::FILE* out, std::FILE* in, bool utf8)
    : out_(out), utf8_(utf8) {
  screen_ = newterm(termType, out, in);
  if (screen_ == nullptr) {
    const char* name = termType != nullptr ? termType : std::getenv("TERM");
    throw std::runtime_error(
        name != nullptr && *name != '\0'
            ? std::string("PERMUTAPAROLE: tipo di terminale sconosciuto (TERM=") + name + ")."
            : std::string("PERMUTAPAROLE: la variabile TERM non \u00e8 impostata."));
  }
  set_term(screen_);
  // Curses must not stop a paint to look for typed keys: keys are read elsewhere.
  typeahead(-1);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  SetUpColors();
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    wchar_t glyph = static_cast<wchar_t>(cp850::ToUnicode(byte));
    // Glyphs the locale cannot show one column wide are painted in ASCII.
    if (!utf8_ || glyph < 32 || wcwidth(glyph) != 1)
      glyph = static_cast<wchar_t>(cp850::ToAscii(byte));
    glyphs_[b] = glyph;
  }
  const char* ss = tigetstr(const_cast<char*>("Ss"));
  if (Usable(ss)) setCursorShape_ = ss;
  getmaxyx(stdscr, rows_, cols_);
}

ScreenPainter::~ScreenPainter() {
  End();
  if (screen_ != nullptr) delscreen(screen_);
}

void ScreenPainter::Select() const {
  set_term(screen_);
}

void ScreenPainter::SetUpColors() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS > 8 * 16) {
    palette_ = Palette::Sixteen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        init_pair(static_cast<short>(bg * 16 + fg + 1),
                  static_cast<short>(kCursesColor[fg & 7] + (fg & 8)), kCursesColor[bg]);
      }
    }
  } else if (COLOR_PAIRS >= 64) {
    // Pair 0 (the terminal's own colours, taken as grey on black) and 63
    // more: every pair of the eight colours.
    palette_ = Palette::Eight;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (short cb = 0; cb < 8; ++cb) {
      for (short cf = 0; cf < 8; ++cf) {
        const short pair = static_cast<short>(cb * 8 + (cf ^ COLOR_WHITE));
        if (pair != 0) init_pair(pair, cf, cb);
      }
    }
  }
}

void ScreenPainter::PaintCell(int row, int col, const TextScreen::Cell& cell) {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  attr_t attrs = (cell.fg & 16) ? A_BLINK : A_NORMAL;
  short pair = 0;
  switch (palette_) {
    case Palette::Sixteen:
      pair = static_cast<short>(bg * 16 + fg + 1);
      break;
    case Palette::Eight:
      pair = static_cast<short>(kCursesColor[bg] * 8 + (kCursesColor[fg & 7] ^ COLOR_WHITE));
      if (fg & 8) attrs |= A_BOLD;
      break;
    case Palette::None:
      if (fg & 8) attrs |= A_BOLD;
      if (bg != 0) attrs |= A_REVERSE;
      break;
  }
  const wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvadd_wch(row - 1, col - 1, &cc);
}

void ScreenPainter::PaintTooSmall() {
  erase();
  const std::string message[] = {
      "Finestra troppo piccola: servono almeno 80 colonne e 25 righe.",
      "Ora \x8A di " + std::to_string(cols_) + " colonne e " + std::to_string(rows_) + " righe.",
      "Allarga la finestra per continuare; in tmux la barra di stato occupa una riga."};
  int row = 0;
  for (const std::string& paragraph : message) {
    for (const std::string& line : Wrap(paragraph, std::max(cols_, 1))) {
      int col = 0;
      for (unsigned char ch : line) {
        const wchar_t text[2] = {glyphs_[ch], L'\0'};
        cchar_t cc;
        setcchar(&cc, text, A_NORMAL, 0, nullptr);
        mvadd_wch(row, col++, &cc);
      }
      if (++row >= rows_) break;
    }
    if (row >= rows_) break;
  }
  curs_set(0);
  cursorVisibility_ = 0;
}

void ScreenPainter::Show(const TextScreen& screen) {
  Select();
  if (!Fits()) {
    if (!tooSmallShown_) {
      PaintTooSmall();
      tooSmallShown_ = true;
      paintedValid_ = false;
    }
  } else {
    if (!paintedValid_) erase();
    tooSmallShown_ = false;
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int col = 1; col <= TextScreen::kCols; ++col) {
        const TextScreen::Cell& cell = screen.At(row, col);
        TextScreen::Cell& painted = painted_[(row - 1) * TextScreen::kCols + (col - 1)];
        if (paintedValid_ && cell == painted) continue;
        PaintCell(row, col, cell);
        painted = cell;
      }
    }
    paintedValid_ = true;
    ShowCursor(screen);
  }
  refresh();
  if (Fits() && screen.CursorVisible()) SendCursorShape(screen.GetCursorShape());
  SoundPendingBeep(screen);
  std::fflush(out_);
}

void ScreenPainter::SoundPendingBeep(const TextScreen& screen) {
  if (screen.BeepCount() <= beeps_) return;
  Select();
  beeps_ = screen.BeepCount();
  beep();
  std::fflush(out_);
}

int ScreenPainter::Colors() const {
  switch (palette_) {
    case Palette::Sixteen:
      return 16;
    case Palette::Eight:
      return 8;
    case Palette::None:
      break;
  }
  return 0;
}

void ScreenPainter::ShowCursor(const TextScreen& screen) {
  move(screen.CursorRow() - 1, std::min(screen.CursorCol(), TextScreen::kCols) - 1);
  int visibility = 0;
  if (screen.CursorVisible()) {
    // Without a shape sequence, the "very visible" cursor is the nearest to a block.
    visibility =
        setCursorShape_ == nullptr && screen.GetCursorShape() != CursorShape::Underline ? 2 : 1;
  }
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

void ScreenPainter::SendCursorShape(CursorShape shape) {
  const int number = ShapeNumber(shape);
  if (setCursorShape_ == nullptr || number == cursorShape_) return;
  cursorShape_ = number;
  SendRaw(tiparm(setCursorShape_, number));
}

void ScreenPainter::Resize(int rows, int cols) {
  Select();
  rows_ = rows;
  cols_ = cols;
  resize_term(rows, cols);
  clearok(curscr, TRUE);
  paintedValid_ = false;
  tooSmallShown_ = false;
  cursorVisibility_ = -1;
}

void ScreenPainter::SendRaw(const std::string& bytes) {
  Select();
  std::fflush(out_);
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
  std::fflush(out_);
}

void ScreenPainter::Suspend() {
  Select();
  if (setCursorShape_ != nullptr && cursorShape_ != -1) SendRaw(tiparm(setCursorShape_, 0));
  curs_set(1);
  endwin();
  std::fflush(out_);
}

void ScreenPainter::Resume() {
  Select();
  // The next refresh puts curses' terminal modes and screen back.
  reset_prog_mode();
  clearok(curscr, TRUE);
  paintedValid_ = false;
  tooSmallShown_ = false;
  cursorVisibility_ = -1;
  cursorShape_ = -1;
}

void ScreenPainter::End() {
  if (ended_ || screen_ == nullptr) return;
  ended_ = true;
  Select();
  if (setCursorShape_ != nullptr && cursorShape_ != -1) SendRaw(tiparm(setCursorShape_, 0));
  curs_set(1);
  endwin();
  // Without an alternate screen the program's screen would stay under the
  // shell's next lines: it is cleared instead, as leaving one would look.
  const char* clear = tigetstr(const_cast<char*>("clear"));
  if (!Usable(tigetstr(const_cast<char*>("smcup"))) && Usable(clear))
    SendRaw(WithoutPadding(clear));
  std::fflush(out_);
}
