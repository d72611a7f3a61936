// SPDX-License-Identifier: MIT
// What a terminal type's terminfo entry gives the painter, read once at
// start so that painting never goes back to terminfo: the strings without
// their padding, the moves already filled in for every distance of the
// 80x25 screen, the colour strings in the VGA order, the cursor shapes, the
// flags that decide how rows are erased and how the last column wraps, and
// the bytes of each code page 850 character as the locale can show them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Key.h"
#include "screen/TextScreen.h"

// The DECSCUSR number of a cursor shape: 1 blinking block, 2 steady block,
// 4 steady underline (0 is the terminal's default). There is no lower half:
// its blinking block tells it apart from the underline and stays close to
// the block.
int CursorShapeNumber(CursorShape shape);

class TerminalStrings {
 public:
  enum class Palette { None, Eight, Sixteen };
  // What a cell looks like on this terminal: colours in the painter's
  // numbers (-1 unknown) and the attributes.
  struct Look {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Look&) const = default;
  };

  // Reads the terminfo entry of termType (nullptr: $TERM) for the terminal
  // on the descriptor out, and builds the glyphs for a UTF-8 terminal
  // (utf8) or for the single-byte charset codeset (empty: the locale's).
  // Without withColors (NO_COLOR) no colour is ever used, as on a type that
  // has none. Throws std::runtime_error (an Italian line) when the type is
  // unknown or cannot place the cursor and clear the screen.
  TerminalStrings(const char* termType, int out, bool utf8, std::string_view codeset,
                  bool withColors = true);

  // 16, 8, or 0 (no colours), as far as the painter uses them.
  int Colors() const;
  Palette GetPalette() const { return palette_; }
  // A cell's look on this terminal (without colours: by attributes).
  Look LookOf(const TextScreen::Cell& cell) const;
  // The bytes of a code page 850 character, and of a text.
  const std::string& Glyph(unsigned char ch) const { return glyph_[ch]; }
  std::string Glyphs(std::string_view text) const;
  // A code page 850 line for the shell once the terminal is given back:
  // its glyphs in fg on bg (the screen's numbers, blinking included, in
  // bold on a type that cannot blink) and
  // the attributes reset after it, as plain ANSI SGR codes rather than
  // this type's strings, so that the line reads the same wherever the
  // shell's output goes next. Without colours, the glyphs alone.
  std::string ForShell(std::string_view text, int fg, int bg) const;
  // Whether the character is painted as a blank.
  bool IsBlank(unsigned char ch) const { return blank_[ch]; }
  // The absolute move to row, col (1-based).
  const std::string& Cup(int row, int col) const;

  // Strings without padding ("" when the terminal lacks one; bel is at
  // least the BEL character).
  std::string clear, el, sgr0, bold, blink, rev, civis, cnorm, cvvis, smcup, rmcup, bel, cr, home,
      rmkx;
  // Moves by n columns or rows, or to column or row n, indexed by n
  // (1-based; "" where the terminal has no such move).
  std::array<std::string, TextScreen::kCols + 1> hpa, cuf, cub;
  std::array<std::string, TextScreen::kRows + 1> vpa, cud, cuu;
  // Foregrounds 0-15 and backgrounds 0-7 in the VGA order.
  std::array<std::string, 16> setaf;
  std::array<std::string, 8> setab;
  std::array<std::string, 7> shapes;  // DECSCUSR 0-6, when the terminal has Ss
  // The cursor made light grey and given its own colour back (terminfo's
  // Cs with kCursorGrey, and Cr); both "" unless the type has both.
  std::string cursorColor, cursorColorReset;
  // The entry's escape sequences for the program's keys (kdch1 as Delete ...).
  std::vector<std::pair<std::string, Key>> keys;
  int typeColors = 0;  // the entry's colours, used or not
  bool backColorErase = false;
  bool autoMargins = true;
  bool lateWrap = true;  // xenl: writing column 80 does not wrap at once

 private:
  void Load(bool withColors);
  void LoadColors();
  void LoadKeys(std::string_view type);
  void BuildGlyphs(bool utf8, std::string_view codeset);

  Palette palette_ = Palette::None;
  std::vector<std::string> cup_;  // (row - 1) * 80 + (col - 1)
  std::array<std::string, 256> glyph_;
  std::array<bool, 256> blank_{};
};
