// SPDX-License-Identifier: MIT
#include "phrase/NewPhraseScreen.h"

#include "core/NormalizePhrase.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "kit/LineInput.h"

namespace {

// The phrase screen writes its letter-count line on the row after the
// cursor and the phrase from row 12 on; a typed line that ran on past
// row 9 would leave the cursor where the count line meets the phrase.
constexpr int kLastRowBeforeCountLine = 10;
constexpr int kInputRow = 7;

}  // namespace

ScreenId NewPhraseScreen(Program& p) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  NewScreen(con);
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine("          NUOVA FRASE DA ANAGRAMMARE !          ");
  s.NewLine();
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("Inserisci la parola o frase da anagrammare");
  s.WriteLine("(i caratteri NON alfabetici e gli spazi in eccesso verranno eliminati).");
  s.WriteLine("Per ripartire dall'inizio, premi solo [INVIO] ! ");
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Locate(kInputRow, 1);
  s.SetCursorShape(CursorShape::Underline);
  s.ShowCursor(true);

  const std::string line = ReadLine(con);
  if (line.empty()) return ScreenId::MainMenu;
  std::string phrase = NormalizePhrase(line);
  if (phrase.empty()) return ScreenId::MainMenu;
  p.state.sourcePhrase = std::move(phrase);
  // A line of more than three rows: the phrase screen starts on a clean
  // screen instead, as it does after its help page.
  if (s.CursorRow() > kLastRowBeforeCountLine) NewScreen(con);
  return ScreenId::PhraseScreen;
}
