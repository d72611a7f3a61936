#include "platform/ScreenPainter.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/ByteCharset.h"
#include "screen/Cp850.h"

namespace {

// The VGA colour order (black, blue, green, cyan, red, magenta, brown, grey)
// in terminfo's ANSI numbers (black, red, green, yellow, blue, magenta,
// cyan, white).
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kCells = TextScreen::kRows * TextScreen::kCols;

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

std::string Cap(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  return Usable(s) ? WithoutPadding(s) : std::string();
}

bool Flag(const char* name) {
  return tigetflag(const_cast<char*>(name)) > 0;
}

// A parameterised string with its arguments ("" when the terminal lacks it).
std::string Param(const std::string& cap, int a, int b = 0) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a, b);
  return s != nullptr ? WithoutPadding(s) : std::string();
}

// A one-step string, for moves by one where the terminal has it; a line
// feed is never taken, as the tty may turn it into a carriage return too.
std::string ByOne(const std::string& one, const std::string& param) {
  if (!one.empty() && one != "\n") return one;
  return Param(param, 1);
}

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

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone: the key wait finds out
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int Index(int row, int col) {
  return (row - 1) * TextScreen::kCols + (col - 1);
}

}  // namespace

ScreenPainter::ScreenPainter(const char* termType, int out, bool utf8, std::string_view codeset)
    : out_(out), utf8_(utf8) {
  const char* name = termType != nullptr ? termType : std::getenv("TERM");
  if (name == nullptr || *name == '\0')
    throw std::runtime_error("PERMUTAPAROLE: la variabile TERM non \u00e8 impostata.");
  TERMINAL* before = cur_term;
  int status = 0;
  const std::string cannotDraw =
      std::string("PERMUTAPAROLE: il terminale (TERM=") + name + ") non sa disegnare lo schermo.";
  if (setupterm(name, out, &status) != OK) {
    set_curterm(before);
    // 1: a hard-copy terminal; otherwise the type is not in the database.
    if (status == 1) throw std::runtime_error(cannotDraw);
    throw std::runtime_error(std::string("PERMUTAPAROLE: tipo di terminale sconosciuto (TERM=") +
                             name + ").");
  }
  TERMINAL* mine = cur_term;
  LoadCapabilities();
  // A generic type (no real terminal behind it) or a hard-copy one cannot
  // show a screen either.
  const bool generic = Flag("gn") || Flag("hc");
  set_curterm(before);
  del_curterm(mine);
  if (generic || cup_.front().empty() || clear_.empty()) throw std::runtime_error(cannotDraw);
  BuildGlyphs(codeset.empty() ? std::string_view(nl_langinfo(CODESET)) : codeset);
  rows_ = TextScreen::kRows;
  cols_ = TextScreen::kCols;
}

ScreenPainter::~ScreenPainter() {
  End();
}

// Everything is read once: painting never goes back to terminfo.
void ScreenPainter::LoadCapabilities() {
  clear_ = Cap("clear");
  el_ = Cap("el");
  sgr0_ = Cap("sgr0");
  bold_ = Cap("bold");
  blink_ = Cap("blink");
  rev_ = Cap("rev");
  civis_ = Cap("civis");
  cnorm_ = Cap("cnorm");
  rmkx_ = Cap("rmkx");
  cvvis_ = Cap("cvvis");
  smcup_ = Cap("smcup");
  rmcup_ = Cap("rmcup");
  bel_ = Cap("bel");
  cr_ = Cap("cr");
  home_ = Cap("home");
  backColorErase_ = Flag("bce");
  autoMargins_ = Flag("am");
  lateWrap_ = Flag("xenl");
  const std::string cup = Cap("cup");
  cup_.clear();
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) cup_.push_back(Param(cup, r, c));
  const std::string hpa = Cap("hpa"), vpa = Cap("vpa"), cuf = Cap("cuf"), cub = Cap("cub"),
                    cud = Cap("cud"), cuu = Cap("cuu");
  for (int n = 1; n <= TextScreen::kCols; ++n) {
    hpa_[n] = Param(hpa, n - 1);
    cuf_[n] = n == 1 ? ByOne(Cap("cuf1"), cuf) : Param(cuf, n);
    cub_[n] = n == 1 ? ByOne(Cap("cub1"), cub) : Param(cub, n);
  }
  for (int n = 1; n <= TextScreen::kRows; ++n) {
    vpa_[n] = Param(vpa, n - 1);
    cud_[n] = n == 1 ? ByOne(Cap("cud1"), cud) : Param(cud, n);
    cuu_[n] = n == 1 ? ByOne(Cap("cuu1"), cuu) : Param(cuu, n);
  }
  const int colors = tigetnum(const_cast<char*>("colors"));
  std::string setaf = Cap("setaf"), setab = Cap("setab");
  const int* order = kAnsiColor;
  static constexpr int kVgaOrder[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  if (setaf.empty() || setab.empty()) {
    // The older pair numbers colours in the VGA order already.
    setaf = Cap("setf");
    setab = Cap("setb");
    order = kVgaOrder;
  }
  if (!setaf.empty() && !setab.empty() && colors >= 8) {
    palette_ = colors >= 16 ? Palette::Sixteen : Palette::Eight;
    for (int fg = 0; fg < 16; ++fg) {
      const int bright = palette_ == Palette::Sixteen ? (fg & 8) : 0;
      setaf_[fg] = Param(setaf, order[fg & 7] + bright);
    }
    for (int bg = 0; bg < 8; ++bg) setab_[bg] = Param(setab, order[bg]);
  }
  const std::string ss = Cap("Ss");
  for (int n = 0; n < 7; ++n) shapes_[n] = Param(ss, n);
}

// The bytes of each code page 850 character. Glyphs the terminal cannot
// show one column wide are painted as the byte of a single-byte charset
// that has them (ISO-8859-1 has the accented letters) or in ASCII; one with
// no stand-in at all is a "?", never a blank.
void ScreenPainter::BuildGlyphs(std::string_view codeset) {
  std::array<unsigned char, 0x10000> byteOf{};  // a single-byte charset's byte for a character
  const bool ascii = codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
  if (!utf8_ && !ascii) {
    if (const std::optional<ByteCharset> charset = ByteCharset::ForCodeset(codeset)) {
      for (int b = 0xA0; b < 256; ++b) {
        const char32_t u = (*charset)[static_cast<unsigned char>(b)];
        if (u >= 0xA0 && u < byteOf.size()) byteOf[u] = static_cast<unsigned char>(b);
      }
    }
  }
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t u = cp850::ToUnicode(byte);
    std::string glyph;
    if (utf8_) {
      if (u >= 32 && wcwidth(static_cast<wchar_t>(u)) == 1)
        glyph = cp850::ToUtf8(std::string(1, static_cast<char>(byte)));
    } else if (u >= 32 && u < 127) {
      glyph.assign(1, static_cast<char>(u));
    } else if (u < byteOf.size() && byteOf[u] != 0) {
      glyph.assign(1, static_cast<char>(byteOf[u]));
    }
    if (glyph.empty()) {
      const char stand = cp850::ToAscii(byte);
      const bool shownBlank = byte == 0 || byte == ' ' || byte == 255;
      glyph.assign(1, stand == ' ' && !shownBlank ? '?' : stand);
    }
    glyph_[byte] = glyph;
    blank_[byte] = glyph == " ";
  }
}

std::string ScreenPainter::Glyphs(std::string_view text) const {
  std::string out;
  for (char c : text) out += glyph_[static_cast<unsigned char>(c)];
  return out;
}

// Without colours the distinctions stay by attributes: light grey, red and
// cyan backgrounds (the selection, the status line, messages) in reverse
// video, the blue of titles in bold, blinking as the colours blink.
ScreenPainter::Look ScreenPainter::LookOf(const TextScreen::Cell& cell) const {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  Look look;
  look.blink = (cell.fg & 16) != 0;
  switch (palette_) {
    case Palette::Sixteen:
      look.fg = fg;
      look.bg = bg;
      break;
    case Palette::Eight:
      look.fg = fg & 7;
      look.bg = bg;
      look.bold = (fg & 8) != 0;
      break;
    case Palette::None:
      look.reverse = bg != 0 && bg != 1;
      look.bold = bg == 1 || cell.emphasis;
      break;
  }
  return look;
}

bool ScreenPainter::LookSame(const TextScreen::Cell& a, const TextScreen::Cell& b) const {
  return glyph_[a.ch] == glyph_[b.ch] && LookOf(a) == LookOf(b);
}

bool ScreenPainter::PenFits(const TextScreen::Cell& cell) const {
  return penKnown_ && pen_ == LookOf(cell);
}

void ScreenPainter::SetPen(Look want) {
  const bool dropsAttribute =
      (pen_.bold && !want.bold) || (pen_.blink && !want.blink) || (pen_.reverse && !want.reverse);
  if (!penKnown_ || dropsAttribute) {
    // Only a reset turns an attribute off; the colours are then unknown.
    frame_ += sgr0_;
    pen_ = Look{};
    penKnown_ = true;
  }
  if (want.bold && !pen_.bold) frame_ += bold_;
  if (want.blink && !pen_.blink) frame_ += blink_;
  if (want.reverse && !pen_.reverse) frame_ += rev_;
  if (palette_ != Palette::None) {
    if (want.fg != pen_.fg) frame_ += setaf_[static_cast<std::size_t>(want.fg)];
    if (want.bg != pen_.bg) frame_ += setab_[static_cast<std::size_t>(want.bg)];
  }
  pen_ = want;
}

void ScreenPainter::SetPenFor(const TextScreen::Cell& cell) {
  if (!PenFits(cell)) SetPen(LookOf(cell));
}

std::string_view ScreenPainter::BestMove(int row, int col) const {
  if (row == curRow_ && col == curCol_) return {};
  std::string_view best = cup_[static_cast<std::size_t>(Index(row, col))];
  const auto consider = [&](const std::string& s) {
    if (!s.empty() && s.size() < best.size()) best = s;
  };
  if (row == 1 && col == 1) consider(home_);
  if (curRow_ == 0) return best;
  if (row == curRow_) {
    consider(hpa_[static_cast<std::size_t>(col)]);
    if (col > curCol_) consider(cuf_[static_cast<std::size_t>(col - curCol_)]);
    if (col < curCol_) consider(cub_[static_cast<std::size_t>(curCol_ - col)]);
    if (col == 1) consider(cr_);
  } else if (col == curCol_) {
    consider(vpa_[static_cast<std::size_t>(row)]);
    if (row > curRow_) consider(cud_[static_cast<std::size_t>(row - curRow_)]);
    if (row < curRow_) consider(cuu_[static_cast<std::size_t>(curRow_ - row)]);
  }
  return best;
}

void ScreenPainter::MoveTo(int row, int col) {
  std::string_view move = BestMove(row, col);
  // To column 1 of another row: a carriage return and a vertical step.
  std::string carriage;
  if (col == 1 && curRow_ != 0 && row != curRow_ && !cr_.empty()) {
    const std::string& step = row > curRow_ ? cud_[static_cast<std::size_t>(row - curRow_)]
                                            : cuu_[static_cast<std::size_t>(curRow_ - row)];
    if (!step.empty() && cr_.size() + step.size() < move.size()) {
      carriage = cr_ + step;
      move = carriage;
    }
  }
  frame_ += move;
  curRow_ = row;
  curCol_ = col;
}

void ScreenPainter::Put(const TextScreen::Cell& cell) {
  SetPenFor(cell);
  frame_ += glyph_[cell.ch];
  if (++curCol_ > TextScreen::kCols) curRow_ = curCol_ = 0;  // the wrap is the terminal's
}

// One row: its changed cells in runs, each reached by the cheapest move or
// by writing again the unchanged cells before it, and a row ending in
// blanks erased to its end where that is shorter.
void ScreenPainter::PaintRow(const TextScreen& screen, int row) {
  const int base = Index(row, 1);
  std::array<bool, TextScreen::kCols + 2> changed{};
  int first = 0;
  for (int col = TextScreen::kCols; col >= 1; --col) {
    const int i = base + col - 1;
    changed[col] = !known_[i] || !LookSame(screen.At(row, col), painted_[i]);
    if (changed[col]) first = col;
  }
  if (first == 0) return;
  // The blank tail: columns tail..80 all blanks of one background.
  int tail = TextScreen::kCols + 1;
  const TextScreen::Cell& last = screen.At(row, TextScreen::kCols);
  const bool canErase = !el_.empty() && IsBlank(last) &&
                        (backColorErase_ || palette_ == Palette::None) && !LookOf(last).reverse;
  if (canErase) {
    while (tail > 1 && IsBlank(screen.At(row, tail - 1)) &&
           LookSame(screen.At(row, tail - 1), last))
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
    if (changedInTail > static_cast<int>(el_.size())) eraseFrom = firstInTail;
  }
  // Without late wrapping, writing the last cell of the screen would scroll it.
  const int lastCol = row == TextScreen::kRows && autoMargins_ && !lateWrap_ ? TextScreen::kCols - 1
                                                                             : TextScreen::kCols;
  for (int col = first; col < eraseFrom && col <= lastCol; ++col) {
    if (!changed[col]) continue;
    if (curRow_ == row && curCol_ > 0 && curCol_ < col) {
      // Writing the cells between again, when they need no other pen.
      std::size_t rewrite = 0;
      for (int g = curCol_; g < col && rewrite != SIZE_MAX; ++g) {
        const TextScreen::Cell& cell = screen.At(row, g);
        rewrite = PenFits(cell) ? rewrite + glyph_[cell.ch].size() : SIZE_MAX;
      }
      if (rewrite <= BestMove(row, col).size()) {
        for (int g = curCol_; g < col; ++g) Put(screen.At(row, g));
      }
    }
    MoveTo(row, col);
    Put(screen.At(row, col));
  }
  if (eraseFrom <= TextScreen::kCols) {
    MoveTo(row, eraseFrom);
    SetPenFor(last);
    frame_ += el_;
  }
  for (int col = 1; col <= lastCol; ++col) {
    if (!changed[col]) continue;
    painted_[static_cast<std::size_t>(base + col - 1)] = screen.At(row, col);
    known_[static_cast<std::size_t>(base + col - 1)] = true;
  }
}

void ScreenPainter::PaintTooSmall() {
  frame_ += sgr0_;
  frame_ += clear_;
  pen_ = Look{};
  penKnown_ = true;
  const std::string message[] = {
      "Finestra troppo piccola: servono almeno 80 colonne e 25 righe.",
      "Ora \x8A di " + std::to_string(cols_) + " colonne e " + std::to_string(rows_) + " righe.",
      "Allarga la finestra per continuare; in tmux la barra di stato occupa una riga."};
  const int width = std::clamp(cols_, 1, TextScreen::kCols);
  int row = 0;
  for (const std::string& paragraph : message) {
    for (const std::string& line : Wrap(paragraph, width)) {
      if (row >= std::min(rows_, TextScreen::kRows)) break;
      frame_ += cup_[static_cast<std::size_t>(Index(row + 1, 1))];
      frame_ += Glyphs(line);
      ++row;
    }
  }
  frame_ += civis_;
  visibility_ = 0;
  curRow_ = curCol_ = 0;
}

void ScreenPainter::PlaceCursor(const TextScreen& screen) {
  int visibility = 0;
  if (screen.CursorVisible()) {
    MoveTo(screen.CursorRow(), std::min(screen.CursorCol(), TextScreen::kCols));
    // Without a shape sequence, the "very visible" cursor is the nearest to a block.
    visibility = shapes_[0].empty() && screen.GetCursorShape() != CursorShape::Underline ? 2 : 1;
  }
  if (visibility != visibility_) {
    frame_ += visibility == 0 ? civis_ : visibility == 2 && !cvvis_.empty() ? cvvis_ : cnorm_;
    visibility_ = visibility;
  }
  if (visibility != 0 && !shapes_[0].empty()) {
    const int number = ShapeNumber(screen.GetCursorShape());
    if (number != shapeSent_) {
      frame_ += shapes_[static_cast<std::size_t>(number)];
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
      SetPen(LookOf(TextScreen::Cell{}));
      frame_ += clear_;
      curRow_ = curCol_ = 1;
      const bool blanksKnown = backColorErase_ || palette_ == Palette::None;
      painted_.fill(TextScreen::Cell{});
      known_.fill(blanksKnown);
      paintedValid_ = true;
    }
    for (int row = 1; row <= TextScreen::kRows; ++row) PaintRow(screen, row);
    PlaceCursor(screen);
  }
  if (screen.BeepCount() > beeps_) {
    beeps_ = screen.BeepCount();
    frame_ += bel_.empty() ? std::string("\a") : bel_;
  }
  Flush();
}

void ScreenPainter::Flush() {
  if (!frame_.empty()) WriteAll(out_, frame_);
  frame_.clear();
}

void ScreenPainter::SoundPendingBeep(const TextScreen& screen) {
  if (ended_ || screen.BeepCount() <= beeps_) return;
  beeps_ = screen.BeepCount();
  SendRaw(bel_.empty() ? std::string("\a") : bel_);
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
  WriteAll(out_, bytes);
}

void ScreenPainter::Enter() {
  Forget();
  SendRaw(smcup_);
}

void ScreenPainter::Leave() {
  std::string bytes = sgr0_;
  if (shapeSent_ != -1 && !shapes_[0].empty()) bytes += shapes_[0];
  bytes += cnorm_;
  // Without an alternate screen the program's screen would stay under the
  // shell's next lines: it is cleared instead, as leaving one would look.
  bytes += rmcup_.empty() ? clear_ : rmcup_;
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
