// SPDX-License-Identifier: MIT
#include "platform/TerminalStrings.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <wchar.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/ByteCharset.h"
#include "platform/TerminalOptions.h"
#include "screen/Cp850.h"

namespace {

// The VGA colour order (black, blue, green, cyan, red, magenta, brown, grey)
// in terminfo's ANSI numbers (black, red, green, yellow, blue, magenta,
// cyan, white).
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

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

}  // namespace

TerminalStrings::TerminalStrings(const char* termType, int out, bool utf8, std::string_view codeset,
                                 bool withColors) {
  const char* name = termType != nullptr ? termType : std::getenv("TERM");
  if (name == nullptr || *name == '\0')
    throw std::runtime_error("la variabile TERM non \u00e8 impostata.");
  TERMINAL* before = cur_term;
  int status = 0;
  const std::string cannotDraw =
      std::string("il terminale (TERM=") + name + ") non sa disegnare lo schermo.";
  if (setupterm(name, out, &status) != OK) {
    set_curterm(before);
    // 1: a hard-copy terminal; otherwise the type is not in the database.
    if (status == 1) throw std::runtime_error(cannotDraw);
    throw std::runtime_error(std::string("tipo di terminale sconosciuto (TERM=") + name + ").");
  }
  TERMINAL* mine = cur_term;
  Load(withColors);
  LoadKeys(name);
  // kitty and rxvt-unicode change the cursor's shape with DECSCUSR, as
  // xterm does, though their entries have no Ss: without it the cursor of
  // the insert mode would be a block there.
  const std::string_view type = name;
  if (shapes[0].empty() && (type == "xterm-kitty" || type.starts_with("rxvt-unicode"))) {
    for (int n = 0; n < 7; ++n) shapes[n] = "\x1b[" + std::to_string(n) + " q";
  }
  // A generic type (no real terminal behind it) or a hard-copy one cannot
  // show a screen either.
  const bool generic = Flag("gn") || Flag("hc");
  set_curterm(before);
  del_curterm(mine);
  if (generic || cup_.front().empty() || clear.empty()) throw std::runtime_error(cannotDraw);
  BuildGlyphs(utf8, codeset.empty() ? std::string_view(nl_langinfo(CODESET)) : codeset);
}

// Everything is read once: painting never goes back to terminfo.
void TerminalStrings::Load(bool withColors) {
  clear = Cap("clear");
  el = Cap("el");
  sgr0 = Cap("sgr0");
  bold = Cap("bold");
  blink = Cap("blink");
  rev = Cap("rev");
  civis = Cap("civis");
  cnorm = Cap("cnorm");
  rmkx = Cap("rmkx");
  cvvis = Cap("cvvis");
  smcup = Cap("smcup");
  rmcup = Cap("rmcup");
  bel = Cap("bel");
  if (bel.empty()) bel.assign(1, '\a');  // every terminal rings on BEL
  cr = Cap("cr");
  home = Cap("home");
  backColorErase = Flag("bce");
  autoMargins = Flag("am");
  lateWrap = Flag("xenl");
  const std::string cupCap = Cap("cup");
  cup_.clear();
  for (int r = 0; r < TextScreen::kRows; ++r)
    for (int c = 0; c < TextScreen::kCols; ++c) cup_.push_back(Param(cupCap, r, c));
  const std::string hpaCap = Cap("hpa"), vpaCap = Cap("vpa"), cufCap = Cap("cuf"),
                    cubCap = Cap("cub"), cudCap = Cap("cud"), cuuCap = Cap("cuu");
  for (int n = 1; n <= TextScreen::kCols; ++n) {
    hpa[n] = Param(hpaCap, n - 1);
    cuf[n] = n == 1 ? ByOne(Cap("cuf1"), cufCap) : Param(cufCap, n);
    cub[n] = n == 1 ? ByOne(Cap("cub1"), cubCap) : Param(cubCap, n);
  }
  for (int n = 1; n <= TextScreen::kRows; ++n) {
    vpa[n] = Param(vpaCap, n - 1);
    cud[n] = n == 1 ? ByOne(Cap("cud1"), cudCap) : Param(cudCap, n);
    cuu[n] = n == 1 ? ByOne(Cap("cuu1"), cuuCap) : Param(cuuCap, n);
  }
  typeColors = std::max(0, tigetnum(const_cast<char*>("colors")));
  if (withColors) LoadColors();
  const std::string ss = Cap("Ss");
  for (int n = 0; n < 7; ++n) shapes[n] = Param(ss, n);
  const std::string colorSet = Cap("Cs"), colorReset = Cap("Cr");
  if (!colorSet.empty() && !colorReset.empty()) {
    const char* colored = tiparm(colorSet.c_str(), kCursorGrey);
    if (colored != nullptr) {
      cursorColor = WithoutPadding(colored);
      cursorColorReset = colorReset;
    }
  }
}

void TerminalStrings::LoadColors() {
  const int colors = tigetnum(const_cast<char*>("colors"));
  std::string setafCap = Cap("setaf"), setabCap = Cap("setab");
  const int* order = kAnsiColor;
  static constexpr int kVgaOrder[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  if (setafCap.empty() || setabCap.empty()) {
    // The older pair numbers colours in the VGA order already.
    setafCap = Cap("setf");
    setabCap = Cap("setb");
    order = kVgaOrder;
  }
  if (!setafCap.empty() && !setabCap.empty() && colors >= 8) {
    palette_ = colors >= 16 ? Palette::Sixteen : Palette::Eight;
    for (int fg = 0; fg < 16; ++fg) {
      const int bright = palette_ == Palette::Sixteen ? (fg & 8) : 0;
      setaf[fg] = Param(setafCap, order[fg & 7] + bright);
    }
    for (int bg = 0; bg < 8; ++bg) setab[bg] = Param(setabCap, order[bg]);
  }
}

// Only escape sequences: a key sent as one control byte (kbs) is already
// read the same way on every terminal. ncurses' own entries for st give its
// keys in keypad mode; in the normal mode the program asks for, st sends
// Delete and Insert as its own entry (st.info) says: they follow the entry's.
void TerminalStrings::LoadKeys(std::string_view type) {
  static const std::pair<const char*, Key> kKeyCaps[] = {
      {"kcuu1", keys::kUp},       {"kcud1", keys::kDown},    {"kcub1", keys::kLeft},
      {"kcuf1", keys::kRight},    {"khome", keys::kHome},    {"kend", keys::kEnd},
      {"kich1", keys::kIns},      {"kdch1", keys::kDel},     {"kpp", keys::kPgUp},
      {"knp", keys::kPgDn},       {"kf1", keys::kF1},        {"kf2", keys::kF2},
      {"kf3", keys::kF3},         {"kcbt", keys::kShiftTab}, {"kLFT5", keys::kCtrlLeft},
      {"kRIT5", keys::kCtrlRight}};
  keys.clear();
  for (const auto& [name, key] : kKeyCaps) {
    const std::string bytes = Cap(name);
    if (bytes.size() >= 3 && bytes[0] == '\x1b') keys.emplace_back(bytes, key);
  }
  if (type == "st" || type.starts_with("st-")) {
    keys.emplace_back("\x1b[P", keys::kDel);
    keys.emplace_back("\x1b[4h", keys::kIns);
  }
}

// The bytes of each code page 850 character. Glyphs the terminal cannot
// show one column wide are painted as the byte of a single-byte charset
// that has them (ISO-8859-1 has the accented letters) or in ASCII; one with
// no stand-in at all is a "?", never a blank.
void TerminalStrings::BuildGlyphs(bool utf8, std::string_view codeset) {
  std::array<unsigned char, 0x10000> byteOf{};  // a single-byte charset's byte for a character
  const bool ascii = codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
  if (!utf8 && !ascii) {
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
    if (utf8) {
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

std::string TerminalStrings::Glyphs(std::string_view text) const {
  std::string out;
  for (char c : text) out += glyph_[static_cast<unsigned char>(c)];
  return out;
}

std::string TerminalStrings::ForShell(std::string_view text, int fg, int bg) const {
  if (palette_ == Palette::None) return Glyphs(text);
  const bool blinks = (fg & 16) != 0 && !blink.empty();
  const bool brightBySixteen = (fg & 8) != 0 && palette_ == Palette::Sixteen;
  const bool inBold = ((fg & 16) != 0 && blink.empty()) || ((fg & 8) != 0 && !brightBySixteen);
  // Appended, not joined with +: GCC 12 at -O3 warns falsely (-Wrestrict) on
  // the insert that a literal + std::string inlines.
  std::string sgr = "\x1b[0";
  if (blinks) sgr += ";5";
  if (inBold) sgr += ";1";
  const int ansiFg = kAnsiColor[fg & 7];
  sgr.append(";").append(std::to_string((brightBySixteen ? 90 : 30) + ansiFg));
  sgr.append(";").append(std::to_string(40 + kAnsiColor[bg & 7])).append("m");
  return sgr + Glyphs(text) + "\x1b[0m";
}

const std::string& TerminalStrings::Cup(int row, int col) const {
  return cup_[static_cast<std::size_t>((row - 1) * TextScreen::kCols + (col - 1))];
}

int TerminalStrings::Colors() const {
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

// Without colours the distinctions stay by attributes: light grey, red and
// cyan backgrounds (the selection, the status line, messages) in reverse
// video, the blue of titles in bold, blinking as the colours blink.
TerminalStrings::Look TerminalStrings::LookOf(const TextScreen::Cell& cell) const {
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
  // A type that cannot blink (kitty, rxvt-unicode, alacritty) shows the
  // blinking texts in bold instead, so that they keep their emphasis.
  if (look.blink && blink.empty()) {
    look.blink = false;
    look.bold = true;
  }
  return look;
}

// The block for swap/move mode, the "cursore basso" (a blinking underline)
// for insert/delete mode and the phrase editor's blinking cursor, a steady
// underline for the line inputs.
int CursorShapeNumber(CursorShape shape) {
  switch (shape) {
    case CursorShape::Block:
      return 2;
    case CursorShape::LowerHalf:
      return 3;
    case CursorShape::Underline:
      break;
  }
  return 4;
}
