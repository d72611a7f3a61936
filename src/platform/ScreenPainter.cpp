// SPDX-License-Identifier: MIT
#include "platform/ScreenPainter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/WriteAll.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// Splits the text into lines of at most width characters at blanks.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> wrapped;
  std::string line;
  std::size_t pos = 0;
  const auto w = static_cast<std::size_t>(width);
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    while (word.size() > w) {
      if (!line.empty()) wrapped.push_back(std::move(line)), line.clear();
      wrapped.push_back(word.substr(0, w));
      word.erase(0, w);
    }
    if (!line.empty() && line.size() + 1 + word.size() > w) {
      wrapped.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) wrapped.push_back(line);
  return wrapped;
}

int Index(int row, int col) {
  return (row - 1) * TextScreen::kCols + (col - 1);
}

}  // namespace

ScreenPainter::ScreenPainter(const char* termType, int out, bool utf8, std::string_view codeset,
                             bool withColors)
    : out_(out), term_(termType, out, utf8, codeset, withColors) {
  rows_ = TextScreen::kRows;
  cols_ = TextScreen::kCols;
}

ScreenPainter::~ScreenPainter() {
  End();
}

// A blank shows its background alone: its foreground, bold and blinking
// are invisible (but in reverse video, where the foreground is what shows).
bool ScreenPainter::LooksAlike(const TextScreen::Cell& cell, Look shown) const {
  const Look want = term_.LookOf(cell);
  if (IsBlank(cell) && !want.reverse && !shown.reverse) return want.bg == shown.bg;
  return want == shown;
}

bool ScreenPainter::LookSame(const TextScreen::Cell& a, const TextScreen::Cell& b) const {
  return term_.Glyph(a.ch) == term_.Glyph(b.ch) && LooksAlike(a, term_.LookOf(b));
}

bool ScreenPainter::PenFits(const TextScreen::Cell& cell) const {
  return penKnown_ && LooksAlike(cell, pen_);
}

void ScreenPainter::SetPen(Look want) {
  const bool dropsAttribute =
      (pen_.bold && !want.bold) || (pen_.blink && !want.blink) || (pen_.reverse && !want.reverse);
  if (!penKnown_ || dropsAttribute) {
    // Only a reset turns an attribute off; the colours are then unknown.
    frame_ += term_.sgr0;
    pen_ = Look{};
    penKnown_ = true;
  }
  if (want.bold && !pen_.bold) frame_ += term_.bold;
  if (want.blink && !pen_.blink) frame_ += term_.blink;
  if (want.reverse && !pen_.reverse) frame_ += term_.rev;
  if (term_.GetPalette() != Palette::None) {
    if (want.fg != pen_.fg) frame_ += term_.setaf[static_cast<std::size_t>(want.fg)];
    if (want.bg != pen_.bg) frame_ += term_.setab[static_cast<std::size_t>(want.bg)];
  }
  pen_ = want;
}

void ScreenPainter::SetPenFor(const TextScreen::Cell& cell) {
  if (PenFits(cell)) return;
  Look want = term_.LookOf(cell);
  if (IsBlank(cell) && penKnown_ && !want.reverse && !pen_.reverse) {
    // Only the background changes: the next letter may want the pen's colour.
    want.fg = pen_.fg;
    want.bold = pen_.bold;
    want.blink = pen_.blink;
  }
  SetPen(want);
}

std::string_view ScreenPainter::BestMove(int row, int col) const {
  if (row == curRow_ && col == curCol_) return {};
  std::string_view best = term_.Cup(row, col);
  const auto consider = [&](const std::string& s) {
    if (!s.empty() && s.size() < best.size()) best = s;
  };
  if (row == 1 && col == 1) consider(term_.home);
  if (curRow_ == 0) return best;
  if (row == curRow_) {
    consider(term_.hpa[static_cast<std::size_t>(col)]);
    if (col > curCol_) consider(term_.cuf[static_cast<std::size_t>(col - curCol_)]);
    if (col < curCol_) consider(term_.cub[static_cast<std::size_t>(curCol_ - col)]);
    if (col == 1) consider(term_.cr);
  } else if (col == curCol_) {
    consider(term_.vpa[static_cast<std::size_t>(row)]);
    if (row > curRow_) consider(term_.cud[static_cast<std::size_t>(row - curRow_)]);
    if (row < curRow_) consider(term_.cuu[static_cast<std::size_t>(curRow_ - row)]);
  }
  return best;
}

void ScreenPainter::MoveTo(int row, int col) {
  std::string_view move = BestMove(row, col);
  // To column 1 of another row: a carriage return and a vertical step.
  std::string carriage;
  if (col == 1 && curRow_ != 0 && row != curRow_ && !term_.cr.empty()) {
    const std::string& step = row > curRow_ ? term_.cud[static_cast<std::size_t>(row - curRow_)]
                                            : term_.cuu[static_cast<std::size_t>(curRow_ - row)];
    if (!step.empty() && term_.cr.size() + step.size() < move.size()) {
      carriage = term_.cr + step;
      move = carriage;
    }
  }
  frame_ += move;
  curRow_ = row;
  curCol_ = col;
}

void ScreenPainter::Put(const TextScreen::Cell& cell) {
  SetPenFor(cell);
  frame_ += term_.Glyph(cell.ch);
  if (++curCol_ > TextScreen::kCols) curRow_ = curCol_ = 0;  // the wrap is the terminal's
}

// One row: its changed cells in runs, each reached by the cheapest move or
// by writing again the unchanged cells before it, and a row ending in
// blanks erased to its end where that is shorter.
int ScreenPainter::SourceRow(const TextScreen& screen, int row) const {
  const bool noticeOver = rows_ < TextScreen::kRows && screen.BottomNotice();
  return row == TextScreen::kMinRows && noticeOver ? TextScreen::kRows : row;
}

int ScreenPainter::ShownRowOf(const TextScreen& screen, int sourceRow) const {
  for (int row = 1; row <= ShownRows(); ++row)
    if (SourceRow(screen, row) == sourceRow) return row;
  return 0;
}

void ScreenPainter::PaintRow(const TextScreen& screen, int row, int source) {
  const int base = Index(row, 1);
  std::array<bool, TextScreen::kCols + 2> changed{};
  int first = 0;
  for (int col = TextScreen::kCols; col >= 1; --col) {
    const int i = base + col - 1;
    changed[col] = !known_[i] || !LookSame(screen.At(source, col), painted_[i]);
    if (changed[col]) first = col;
  }
  if (first == 0) return;
  // The blank tail: columns tail..80 all blanks of one background.
  int tail = TextScreen::kCols + 1;
  const TextScreen::Cell& last = screen.At(source, TextScreen::kCols);
  const bool canErase = !term_.el.empty() && IsBlank(last) &&
                        (term_.backColorErase || term_.GetPalette() == Palette::None) &&
                        !term_.LookOf(last).reverse;
  if (canErase) {
    while (tail > 1 && IsBlank(screen.At(source, tail - 1)) &&
           LookSame(screen.At(source, tail - 1), last))
      --tail;
  }
  int eraseFrom = TextScreen::kCols + 1;
  if (tail <= TextScreen::kCols) {
    int changedInTail = 0, firstInTail = 0;
    for (int col = tail; col <= TextScreen::kCols; ++col) {
      if (!changed[col]) continue;
      ++changedInTail;
      if (firstInTail == 0) firstInTail = col;
    }
    if (changedInTail > static_cast<int>(term_.el.size())) eraseFrom = firstInTail;
  }
  // Without late wrapping, writing the last cell of the screen would scroll it.
  const int lastCol = row == ShownRows() && term_.autoMargins && !term_.lateWrap
                          ? TextScreen::kCols - 1
                          : TextScreen::kCols;
  for (int col = first; col < eraseFrom && col <= lastCol; ++col) {
    if (!changed[col]) continue;
    if (curRow_ == row && curCol_ > 0 && curCol_ < col) {
      // Writing the cells between again, when they need no other pen.
      std::size_t rewrite = 0;
      for (int g = curCol_; g < col && rewrite != SIZE_MAX; ++g) {
        const TextScreen::Cell& cell = screen.At(source, g);
        rewrite = PenFits(cell) ? rewrite + term_.Glyph(cell.ch).size() : SIZE_MAX;
      }
      if (rewrite <= BestMove(row, col).size()) {
        for (int g = curCol_; g < col; ++g) Put(screen.At(source, g));
      }
    }
    MoveTo(row, col);
    Put(screen.At(source, col));
  }
  if (eraseFrom <= TextScreen::kCols) {
    MoveTo(row, eraseFrom);
    SetPenFor(last);
    frame_ += term_.el;
  }
  for (int col = 1; col <= lastCol; ++col) {
    if (!changed[col]) continue;
    painted_[static_cast<std::size_t>(base + col - 1)] = screen.At(source, col);
    known_[static_cast<std::size_t>(base + col - 1)] = true;
  }
}

void ScreenPainter::PaintTooSmall() {
  frame_ += term_.sgr0;
  frame_ += term_.clear;
  pen_ = Look{};
  penKnown_ = true;
  const std::string message[] = {
      "Finestra troppo piccola: servono almeno 80 colonne e 24 righe.",
      std::string("Ora è di "_cp850) + std::to_string(cols_) + " colonne e " +
          std::to_string(rows_) + " righe.",
      "Allarga la finestra per continuare; in tmux la barra di stato occupa una riga."};
  const int width = std::clamp(cols_, 1, TextScreen::kCols);
  int row = 0;
  for (const std::string& paragraph : message) {
    for (const std::string& line : Wrap(paragraph, width)) {
      if (row >= std::min(rows_, TextScreen::kRows)) break;
      frame_ += term_.Cup(row + 1, 1);
      frame_ += term_.Glyphs(line);
      ++row;
    }
  }
  frame_ += term_.civis;
  visibility_ = 0;
  curRow_ = curCol_ = 0;
}

void ScreenPainter::PlaceCursor(const TextScreen& screen) {
  int visibility = 0;
  const int cursorRow = ShownRowOf(screen, screen.CursorRow());
  if (screen.CursorVisible() && cursorRow != 0) {
    MoveTo(cursorRow, std::min(screen.CursorCol(), TextScreen::kCols));
    // Without a shape sequence, the "very visible" cursor is the nearest to a block.
    visibility =
        term_.shapes[0].empty() && screen.GetCursorShape() != CursorShape::Underline ? 2 : 1;
  }
  if (visibility != visibility_) {
    // cvvis alone may only make a cursor shown more visible (screen's
    // "\e[34l"): cnorm shows it first.
    if (visibility == 0) {
      frame_ += term_.civis;
    } else {
      frame_ += term_.cnorm;
      if (visibility == 2) frame_ += term_.cvvis;
    }
    visibility_ = visibility;
  }
  if (visibility != 0 && !term_.shapes[0].empty()) {
    const int number = CursorShapeNumber(screen.GetCursorShape());
    if (number != shapeSent_) {
      frame_ += term_.shapes[static_cast<std::size_t>(number)];
      shapeSent_ = number;
    }
  }
}

void ScreenPainter::Show(const TextScreen& screen) {
  if (ended_) return;
  frame_.clear();
  if (!Fits()) {
    if (!tooSmallShown_) {
      PaintTooSmall();
      tooSmallShown_ = true;
      paintedValid_ = false;
    }
  } else {
    tooSmallShown_ = false;
    if (!paintedValid_) {
      // A clean start: the screen cleared in black (where erasing takes the
      // background), so that only what is not blank needs painting.
      SetPen(term_.LookOf(TextScreen::Cell{}));
      frame_ += term_.clear;
      curRow_ = curCol_ = 1;
      const bool blanksKnown = term_.backColorErase || term_.GetPalette() == Palette::None;
      painted_.fill(TextScreen::Cell{});
      known_.fill(blanksKnown);
      paintedValid_ = true;
    }
    for (int row = 1; row <= ShownRows(); ++row) PaintRow(screen, row, SourceRow(screen, row));
    PlaceCursor(screen);
  }
  if (screen.BeepCount() > beeps_) {
    beeps_ = screen.BeepCount();
    frame_ += term_.bel;
  }
  Flush();
}

void ScreenPainter::Flush() {
  if (!frame_.empty()) SendRaw(frame_);
  frame_.clear();
}

void ScreenPainter::SoundPendingBeep(const TextScreen& screen) {
  if (ended_ || screen.BeepCount() <= beeps_) return;
  beeps_ = screen.BeepCount();
  SendRaw(term_.bel);
}

void ScreenPainter::Forget() {
  paintedValid_ = false;
  tooSmallShown_ = false;
  penKnown_ = false;
  pen_ = Look{};
  curRow_ = curCol_ = 0;
  visibility_ = -1;
  shapeSent_ = -1;
}

void ScreenPainter::Resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  // What the terminal kept of the old screen is its own business: all anew.
  const int shape = shapeSent_;
  Forget();
  shapeSent_ = shape;
}

void ScreenPainter::SendRaw(std::string_view bytes) {
  // A failed write means the terminal is gone: the key wait finds out.
  WriteAll(out_, bytes);
}

void ScreenPainter::Enter() {
  Forget();
  SendRaw(term_.smcup);
}

void ScreenPainter::Leave() {
  std::string bytes = term_.sgr0;
  if (shapeSent_ != -1 && !term_.shapes[0].empty()) bytes += term_.shapes[0];
  bytes += term_.cnorm;
  // Without an alternate screen the program's screen would stay under the
  // shell's next lines: it is cleared instead, as leaving one would look.
  bytes += term_.rmcup.empty() ? term_.clear : term_.rmcup;
  SendRaw(bytes);
  Forget();
}

void ScreenPainter::Suspend() {
  Leave();
}

void ScreenPainter::Resume() {
  Enter();
}

void ScreenPainter::End() {
  if (ended_) return;
  ended_ = true;
  Leave();
}
