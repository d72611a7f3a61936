#include "platform/ScreenPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screen/TextScreen.h"
#include "support/PaintingScriptedTerminal.h"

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
  s.SetColor(31, 1);
  s.WriteLine("        P E R M U T A P A R O L E  V 1.3.5          ");
  s.SetColor(14, 0);
  s.Locate(5, 1);
  s.WriteLine("Sposta con i cursori \x19 \x18 e scegli con INVIO");
  s.SetColor(4, 7);
  s.WriteLine("   Nuova frase da anagrammare          ");
  s.SetColor(15, 0);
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
  } cases[] = {{CursorShape::Block, "\x1b[2 q"},
               {CursorShape::Underline, "\x1b[4 q"},
               {CursorShape::LowerHalf, "\x1b[1 q"}};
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

TEST(ScreenPainter, EightColourTerminalsUseBoldForBrightColours) {
  PaintingScriptedTerminal term("linux");
  EXPECT_EQ(term.Painter().Colors(), 8);
  TextScreen s;
  s.SetColor(14, 0);
  s.Write("GIALLO");
  const std::string bytes = Paint(term, s);
  EXPECT_TRUE(Has(bytes, "GIALLO"));
  EXPECT_TRUE(Has(bytes, "\x1b[1m") || Has(bytes, ";1m") || Has(bytes, ";1;")) << "bold";
  EXPECT_EQ(PaintingScriptedTerminal("xterm-256color").Painter().Colors(), 16);
}

}  // namespace
