// SPDX-License-Identifier: MIT
#include "platform/ScreenPainter.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kit/Kit.h"
#include "kit/Version.h"
#include "screen/TextScreen.h"
#include "support/PaintingScriptedTerminal.h"
#include "support/VtScreen.h"

namespace {

// What one Show of the screen sent to the terminal.
std::string Paint(PaintingScriptedTerminal& term, const TextScreen& screen) {
  const std::size_t before = term.Output().size();
  term.Painter().Show(screen);
  return term.Output().substr(before);
}

bool Has(const std::string& bytes, const std::string& part) {
  return bytes.find(part) != std::string::npos;
}

TextScreen MenuLikeScreen() {
  TextScreen s;
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine(std::string("        P E R M U T A P A R O L E  V ") + kProgramVersion +
              "          ");
  s.SetColor(colors::kYellow, colors::kBlack);
  s.Locate(5, 1);
  s.WriteLine("Sposta con i cursori \x19 \x18 e scegli con INVIO");
  s.SetColor(colors::kRed, colors::kGrey);
  s.WriteLine("   Nuova frase da anagrammare          ");
  s.SetColor(colors::kWhite, colors::kBlack);
  return s;
}

TEST(ScreenPainter, SendsOnlyWhatChanged) {
  PaintingScriptedTerminal term;
  TextScreen s = MenuLikeScreen();
  const std::string first = Paint(term, s);
  EXPECT_TRUE(Has(first, "P E R M U T A P A R O L E"));
  EXPECT_TRUE(Has(first, "\xE2\x86\x93 \xE2\x86\x91"));  // the arrows as Unicode

  EXPECT_EQ(Paint(term, s), "") << "nothing changed, nothing sent";

  s.Locate(12, 1);
  s.Write("ROMA \x8A CITT\x85");
  const std::string change = Paint(term, s);
  EXPECT_TRUE(Has(change, "ROMA \xC3\xA8 CITT\xC3\xA0"));
  EXPECT_FALSE(Has(change, "P E R M U T A")) << "unchanged rows are not sent again";
  EXPECT_LT(change.size(), 60u);
}

TEST(ScreenPainter, AsciiWhenTheLocaleIsNotUtf8) {
  PaintingScriptedTerminal term("xterm-256color", false);
  TextScreen s;
  s.Write("citt\x85 \x10 \x19");
  const std::string bytes = Paint(term, s);
  EXPECT_TRUE(Has(bytes, "citta > v"));
  for (unsigned char c : bytes) EXPECT_LT(c, 0x80);
}

TEST(ScreenPainter, TooSmallWindowShowsTheRequestAndRepaintsEverythingAfter) {
  PaintingScriptedTerminal term;
  TextScreen s = MenuLikeScreen();
  Paint(term, s);
  const struct {
    int rows, cols;
    bool fits;
  } sizes[] = {{24, 80, true}, {23, 80, false}, {24, 79, false}, {25, 80, true}, {40, 132, true}};
  for (const auto& size : sizes) {
    term.Painter().Resize(size.rows, size.cols);
    EXPECT_EQ(term.Painter().Fits(), size.fits) << size.rows << "x" << size.cols;
  }
  term.Painter().Resize(20, 70);
  EXPECT_FALSE(term.Painter().Fits());
  const std::string small = Paint(term, s);
  EXPECT_TRUE(Has(small, "Finestra troppo piccola"));
  EXPECT_FALSE(Has(small, "P E R M U T A"));
  // The program goes on writing while the window is small.
  s.Locate(12, 1);
  s.Write("ANCORA QUI");
  Paint(term, s);
  term.Painter().Resize(25, 80);
  const std::string back = Paint(term, s);
  EXPECT_TRUE(Has(back, "P E R M U T A P A R O L E"));
  EXPECT_TRUE(Has(back, "Nuova frase da anagrammare"));
  EXPECT_TRUE(Has(back, "ANCORA QUI"));
}

TEST(ScreenPainter, OneBellForTheBeepsSinceTheLastPaint) {
  PaintingScriptedTerminal term;
  TextScreen s;
  Paint(term, s);
  s.Beep();
  s.Beep();
  const std::string beeped = Paint(term, s);
  EXPECT_EQ(std::count(beeped.begin(), beeped.end(), '\a'), 1);
  EXPECT_EQ(Paint(term, s).find('\a'), std::string::npos);
}

TEST(ScreenPainter, CursorShapes) {
  PaintingScriptedTerminal term;  // xterm has the shape sequence
  TextScreen s;
  s.ShowCursor(true);
  const struct {
    CursorShape shape;
    const char* sequence;
  } cases[] = {{CursorShape::Block, "\x1b[2 q"},  // SCAMBIA/SPOSTA: "cursore a blocco"
               {CursorShape::Underline, "\x1b[4 q"},
               {CursorShape::LowerHalf, "\x1b[3 q"}};  // INSERT/CANC: "cursore basso"
  for (const auto& c : cases) {
    s.SetCursorShape(c.shape);
    EXPECT_TRUE(Has(Paint(term, s), c.sequence)) << c.sequence + 1;
  }
  // The same shape again is not sent again.
  EXPECT_FALSE(Has(Paint(term, s), " q"));
  const std::size_t before = term.Output().size();
  term.Painter().End();
  EXPECT_TRUE(Has(term.Output().substr(before), "\x1b[0 q")) << "the terminal's own cursor back";
}

// A blank shows no foreground: the letter key's emptied residue cell is
// written in the pen of the letter that follows, not in its own white.
TEST(ScreenPainter, ABlankTakesThePenAsItStands) {
  PaintingScriptedTerminal term;
  TextScreen s;
  s.Locate(3, 1);
  WriteIn(s, colors::kWhite, "ROMA");
  s.Locate(6, 1);
  WriteIn(s, colors::kYellow, "");
  Paint(term, s);
  s.Locate(6, 1);
  WriteIn(s, colors::kYellow, "R");
  s.Locate(3, 1);
  WriteIn(s, colors::kWhite, " ");
  const std::string key = Paint(term, s);
  EXPECT_TRUE(Has(key, "R"));
  EXPECT_FALSE(Has(key, "\x1b[97m")) << "no white for the blank";
  s.Locate(6, 2);
  WriteIn(s, colors::kYellow, "O");
  s.Locate(3, 2);
  WriteIn(s, colors::kWhite, " ");
  const std::string next = Paint(term, s);
  EXPECT_FALSE(Has(next, "\x1b[93m")) << "the pen is still yellow";
  EXPECT_FALSE(Has(next, "\x1b[97m"));
  // Only its foreground changed: a blank is not painted again.
  s.Locate(3, 1);
  WriteIn(s, colors::kLightCyan, "  ");
  EXPECT_EQ(Paint(term, s), "");
  // Its background shows.
  s.Locate(3, 1);
  s.SetColor(colors::kWhite, colors::kRed);
  s.Write(" ");
  EXPECT_TRUE(Has(Paint(term, s), "\x1b[41m"));
}

// The cursor is shown again after it was hidden, in every shape, on every
// type: screen's "very visible" cvvis ("\e[34l") alone would leave it hidden.
TEST(ScreenPainter, TheCursorIsShownOnEveryType) {
  // vt100 has no civis: its cursor can only stay shown.
  const struct {
    const char* type;
    bool hides;
  } types[] = {{"xterm-256color", true}, {"tmux-256color", true}, {"screen", true},
               {"linux", true},          {"vt220", true},         {"vt100", false}};
  for (const auto& [type, hides] : types) {
    for (const CursorShape shape :
         {CursorShape::Block, CursorShape::LowerHalf, CursorShape::Underline}) {
      SCOPED_TRACE(std::string(type) + " shape " + std::to_string(static_cast<int>(shape)));
      PaintingScriptedTerminal term(type);
      VtScreen shown;
      TextScreen s;
      s.SetCursorShape(shape);
      const auto paint = [&] { shown.Play(Paint(term, s)); };
      paint();
      EXPECT_EQ(shown.CursorShown(), !hides) << "a screen starts with the cursor hidden";
      s.Locate(6, 5);
      s.ShowCursor(true);
      paint();
      EXPECT_TRUE(shown.CursorShown());
      EXPECT_EQ(shown.CursorRow(), 6);
      EXPECT_EQ(shown.CursorCol(), 5);
      s.ShowCursor(false);
      paint();
      EXPECT_EQ(shown.CursorShown(), !hides);
      s.ShowCursor(true);
      paint();
      EXPECT_TRUE(shown.CursorShown());
    }
  }
}

// Where the type cannot blink the blinking texts are bold, as the model
// terminal shows them.
TEST(ScreenPainter, BoldForBlinkingWhereTheTypeCannotBlink) {
  for (const auto& [type, blinks] : {std::pair{"xterm-256color", true}, {"xterm-color", false}}) {
    SCOPED_TRACE(type);
    PaintingScriptedTerminal term(type);
    VtScreen shown;
    TextScreen s = MenuLikeScreen();  // the banner blinks, the menu hint does not
    shown.Play(Paint(term, s));
    EXPECT_EQ(shown.At(1, 9).blink, blinks);
    EXPECT_EQ(shown.At(1, 9).bold, !blinks);
    EXPECT_FALSE(shown.At(5, 1).blink);
  }
}

TEST(ScreenPainter, EightColourTerminalsUseBoldForBrightColours) {
  PaintingScriptedTerminal term("linux");
  EXPECT_EQ(term.Painter().Colors(), 8);
  TextScreen s;
  s.SetColor(colors::kYellow, colors::kBlack);
  s.Write("GIALLO");
  const std::string bytes = Paint(term, s);
  EXPECT_TRUE(Has(bytes, "GIALLO"));
  EXPECT_TRUE(Has(bytes, "\x1b[1m") || Has(bytes, ";1m") || Has(bytes, ";1;")) << "bold";
  EXPECT_EQ(PaintingScriptedTerminal("xterm-256color").Painter().Colors(), 16);
}

}  // namespace

namespace {

constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a cell of the screen must look like on the terminal model, for each
// kind of palette: 16 colours, 8 colours with bold for the bright ones, or
// none (reverse video for light backgrounds, bold for blue ones and for
// emphasis).
std::string WantedLook(const TextScreen::Cell& c, int colors, bool blank) {
  const int fg = c.fg & 15, bg = c.bg & 7;
  std::string look;
  if (colors == 0) {
    look = "rev=" + std::to_string(bg != colors::kBlack && bg != colors::kBlue);
    if (!blank) look += " bold=" + std::to_string(bg == colors::kBlue || c.emphasis);
  } else {
    look = "bg=" + std::to_string(kAnsi[bg]);
    if (!blank) {
      look += " fg=" + std::to_string(kAnsi[fg & 7] + (colors == 16 ? (fg & 8) : 0));
      if (colors == 8) look += " bold=" + std::to_string((fg & 8) != 0);
    }
  }
  if (!blank) look += " blink=" + std::to_string((c.fg & colors::kBlink) != 0);
  return look;
}

std::string ShownLook(const VtScreen::Cell& c, int colors, bool blank) {
  std::string look;
  if (colors == 0) {
    look = "rev=" + std::to_string(c.reverse);
    if (!blank) look += " bold=" + std::to_string(c.bold);
  } else {
    look = "bg=" + std::to_string(c.bg);
    if (!blank) {
      look += " fg=" + std::to_string(c.fg);
      if (colors == 8) look += " bold=" + std::to_string(c.bold);
    }
  }
  if (!blank) look += " blink=" + std::to_string(c.blink);
  return look;
}

// One random change of the kinds the screens make.
void RandomChange(TextScreen& s, unsigned& seed) {
  const auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  static const std::string kAlphabet = "ABCDEFGHIJ   ____\x8A\x85\x10\x11\x18\x19\xC4\xB3\x01";
  switch (next(8)) {
    case 0:  // a row blanked, as ClearRows does
      s.SetColor(colors::kWhite, colors::kBlack);
      s.Locate(static_cast<int>(next(25)) + 1, 1);
      s.Write(std::string(next(2) ? 80 : 40, ' '));
      break;
    case 1:
      s.SetColor(colors::kWhite, colors::kBlack);
      s.Clear();
      break;
    case 2:  // a line ended on row 24 scrolls rows 1-24
      s.Locate(24, 1);
      s.WriteLine("RIGA IN FONDO");
      break;
    default: {
      s.SetColor(static_cast<int>(next(32)), static_cast<int>(next(8)));
      s.SetEmphasis(next(4) == 0);
      s.Locate(static_cast<int>(next(25)) + 1, static_cast<int>(next(80)) + 1);
      std::string text;
      for (unsigned i = 0, n = next(30) + 1; i < n; ++i)
        text += kAlphabet[next(static_cast<unsigned>(kAlphabet.size()))];
      s.Write(text);
    }
  }
  s.ShowCursor(next(2) == 0);
  s.SetCursorShape(static_cast<CursorShape>(next(3)));
  if (next(6) == 0) s.SetBottomNotice(!s.BottomNotice());
  if (next(10) == 0) s.Beep();
}

// The proof that the diff is right: whatever the screens write, the
// terminal (a model that plays the painter's bytes) shows the screen, cell
// by cell with colours and attributes, after every paint, on every kind of
// terminal; full repaints (a resize) included. A terminal of 24 rows shows
// rows 1-24, and row 25 over row 24 while the screen has a notice there.
void ExpectTheScreenShown(const char* type, int rows) {
  PaintingScriptedTerminal term(type);
  term.Painter().Resize(rows, TextScreen::kCols);
  const int colors = term.Painter().Colors();
  VtScreen shown(rows, TextScreen::kCols);
  TextScreen s;
  unsigned seed = 7;
  std::size_t played = 0;
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = 0; k < 1 + frame % 4; ++k) RandomChange(s, seed);
    if (frame % 97 == 96) term.Painter().Resize(rows, TextScreen::kCols);
    term.Painter().Show(s);
    const std::string bytes = term.Output();
    shown.Play(std::string_view(bytes).substr(played));
    played = bytes.size();
    const bool noticeOver = rows < TextScreen::kRows && s.BottomNotice();
    const auto sourceRow = [&](int row) {
      return row == TextScreen::kMinRows && noticeOver ? TextScreen::kRows : row;
    };
    int wrong = 0;
    for (int row = 1; row <= std::min(rows, TextScreen::kRows) && wrong < 3; ++row) {
      for (int col = 1; col <= TextScreen::kCols && wrong < 3; ++col) {
        const TextScreen::Cell& want = s.At(sourceRow(row), col);
        const std::string glyph = term.Painter().Glyphs(std::string(1, static_cast<char>(want.ch)));
        const bool blank = glyph == " ";
        const VtScreen::Cell& got = shown.At(row, col);
        if (got.glyph != glyph ||
            ShownLook(got, colors, blank) != WantedLook(want, colors, blank)) {
          ADD_FAILURE() << "frame " << frame << " cell " << row << "," << col << ": want [" << glyph
                        << "] " << WantedLook(want, colors, blank) << ", shown [" << got.glyph
                        << "] " << ShownLook(got, colors, blank);
          ++wrong;
        }
      }
    }
    // The terminal's row that shows the cursor's row, 0 where none does.
    int cursorRow = 0;
    for (int row = 1; row <= std::min(rows, TextScreen::kRows); ++row)
      if (sourceRow(row) == s.CursorRow()) cursorRow = row;
    if (s.CursorVisible() && cursorRow != 0) {
      EXPECT_EQ(shown.CursorRow(), cursorRow) << "frame " << frame;
      EXPECT_EQ(shown.CursorCol(), std::min(s.CursorCol(), 80)) << "frame " << frame;
    }
    if (wrong > 0) return;
  }
}

}  // namespace

TEST(ScreenPainter, WhatTheTerminalShowsIsTheScreen) {
  for (const char* type : {"xterm-256color", "tmux-256color", "screen", "linux", "vt220"}) {
    SCOPED_TRACE(type);
    ExpectTheScreenShown(type, TextScreen::kRows);
  }
}

TEST(ScreenPainter, ATerminalOf24RowsShowsRows1To24AndTheNoticeOverRow24) {
  for (const char* type : {"xterm-256color", "tmux-256color", "screen", "linux", "vt220"}) {
    SCOPED_TRACE(type);
    ExpectTheScreenShown(type, TextScreen::kMinRows);
  }
}

// Each paint is one write() however much it sends: a socket that keeps
// message boundaries counts them.
TEST(ScreenPainter, OneWritePerFrame) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
  {
    ScreenPainter painter("xterm-256color", fds[0], true);
    TextScreen s = MenuLikeScreen();
    const auto messages = [&] {
      int n = 0;
      char buffer[65536];
      while (recv(fds[1], buffer, sizeof buffer, MSG_DONTWAIT) > 0) ++n;
      return n;
    };
    painter.Show(s);
    EXPECT_EQ(messages(), 1) << "the first, full paint";
    s.Locate(12, 1);
    s.Write("ROMA \x8A CITT\x85");
    s.ShowCursor(true);
    s.Beep();
    painter.Show(s);
    EXPECT_EQ(messages(), 1) << "cells, cursor, shape and bell together";
    painter.Show(s);
    EXPECT_EQ(messages(), 0) << "nothing changed, nothing written";
  }
  close(fds[0]);
  close(fds[1]);
}

// Without UTF-8 a single-byte charset shows its own accented letters; ASCII
// falls back to plain letters; a glyph with no stand-in is "?", never a blank.
TEST(ScreenPainter, CharactersAsTheLocaleCanShowThem) {
  const struct {
    const char* codeset;
    const char* want;
  } cases[] = {
      {"ISO-8859-1", "citt\xE0 \xE8 > v - ?"},
      {"ISO-8859-15", "citt\xE0 \xE8 > v - ?"},
      {"ANSI_X3.4-1968", "citta e > v - ?"},
  };
  for (const auto& c : cases) {
    PaintingScriptedTerminal term("xterm-256color", false, c.codeset);
    TextScreen s;
    s.Write("citt\x85 \x8A \x10 \x19 \xC4 \x01");
    EXPECT_TRUE(Has(Paint(term, s), c.want)) << c.codeset;
  }
}

// A type that cannot place the cursor or clear the screen is refused with
// one clear line, and an unknown type says so.
TEST(ScreenPainter, TypesThatCannotDrawAreRefused) {
  const struct {
    const char* type;
    const char* message;
  } cases[] = {
      {"dumb", "il terminale (TERM=dumb) non sa disegnare lo schermo."},
      {"nessuno-xyz", "tipo di terminale sconosciuto (TERM=nessuno-xyz)."},
  };
  for (const auto& c : cases) {
    try {
      ScreenPainter painter(c.type, -1, true);
      ADD_FAILURE() << c.type << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}
