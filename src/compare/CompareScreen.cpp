// SPDX-License-Identifier: MIT
#include "compare/CompareScreen.h"

#include <optional>
#include <string>

#include "core/Program.h"
#include "core/WordGameLines.h"
#include "core/WordGames.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "kit/LineInput.h"

namespace {

constexpr std::string_view kBanner = "         CONFRONTA DUE PAROLE O FRASI !         ";
constexpr int kFirstPromptRow = 3;
constexpr int kFirstInputRow = 6;
// The names of the games stand in a column of this width, what shows them
// after it.
constexpr std::size_t kHeadWidth = 20;

void WriteBanner(TextScreen& s) {
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine(kBanner);
  s.NewLine();
}

// Asks for one of the two on the line input; nothing when the line holds
// no letter (the user goes back to the main menu).
std::optional<std::string> ReadEntry(Console& con, std::string_view prompt) {
  TextScreen& s = con.screen;
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine(prompt);
  s.SetColor(colors::kWhite, colors::kBlack);
  s.SetCursorShape(CursorShape::Underline);
  s.ShowCursor(true);
  std::string line = ReadLine(con);
  if (FoldForGames(line).empty()) return std::nullopt;
  return line;
}

void WriteFolded(TextScreen& s, std::string_view label, std::string_view folded) {
  WriteIn(s, colors::kYellow, label);
  WriteIn(s, colors::kWhite, folded);
  s.NewLine();
}

// The two as folded, then a line for each game and for the letters that
// differ, then the keys.
void DrawComparison(Console& con, const WordComparison& comparison) {
  TextScreen& s = con.screen;
  NewScreen(con);
  s.ShowCursor(false);
  WriteBanner(s);
  WriteFolded(s, "Prima:   ", comparison.first);
  WriteFolded(s, "Seconda: ", comparison.second);
  s.NewLine();
  for (const ComparisonLine& line : ComparisonLines(comparison)) {
    WriteIn(s, colors::kLightCyan, PadTo(line.head, kHeadWidth));
    WriteIn(s, colors::kWhite, line.text);
    s.NewLine();
  }
  s.NewLine();
  WriteIn(s, colors::kYellow, "[ESC] menu iniziale   [F1] aiuto   un altro tasto: altre due");
}

// Waits on the comparison: true for two more, false for the main menu.
bool ComparesAgain(Console& con, const WordComparison& comparison) {
  for (;;) {
    DrawComparison(con, comparison);
    const Key key = KeyReader(con);
    if (key == keys::kF1) {
      ShowHelpPage(con, HelpPageId::Compare);
      continue;
    }
    return key != keys::kEsc;
  }
}

}  // namespace

ScreenId CompareScreen(Program& p) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  for (;;) {
    NewScreen(con);
    WriteBanner(s);
    s.Locate(kFirstPromptRow, 1);
    s.SetColor(colors::kYellow, colors::kBlack);
    s.WriteLine("Scrivi due parole o frasi: quali giochi di parole le legano?");
    s.WriteLine("(accenti e caratteri NON alfabetici vengono eliminati).");
    s.WriteLine("Per tornare al menu iniziale, premi solo [INVIO] !");
    s.Locate(kFirstInputRow, 1);
    const std::optional<std::string> first = ReadEntry(con, "La prima:");
    if (!first) return ScreenId::MainMenu;
    const std::optional<std::string> second = ReadEntry(con, "La seconda:");
    if (!second) return ScreenId::MainMenu;
    if (!ComparesAgain(con, CompareWords(*first, *second))) return ScreenId::MainMenu;
  }
}
