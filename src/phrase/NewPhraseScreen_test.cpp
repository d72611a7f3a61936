// SPDX-License-Identifier: MIT
#include "phrase/NewPhraseScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// From start-up: "Nuova frase da anagrammare", then the typed line and Enter.
void EnterLine(ProgramHarness& h, const std::string& typed) {
  // The first Enter takes the main menu entry selected at start-up, the second ends the typed
  // line. Both are only queued: the test still has to call Run, and may add keys before it.
  h.Keys({keys::kEnter}).Type(typed).Keys({keys::kEnter});
}

// With a single Enter queued, the run ends while the program waits for the line, so the screen is
// checked before any typing.
TEST(NewPhraseScreen, EntryScreen) {
  ProgramHarness h;
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), "          NUOVA FRASE DA ANAGRAMMARE !");
  EXPECT_EQ(h.Fg(1, 1), colors::kWhite + colors::kBlink);
  EXPECT_EQ(h.Bg(1, 48), colors::kBlue);
  EXPECT_EQ(h.Bg(1, 49), colors::kBlack);
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), "Inserisci la parola o frase da anagrammare");
  EXPECT_EQ(h.Row(4), "(i caratteri NON alfabetici e gli spazi in eccesso verranno eliminati).");
  const std::string restartHint = "Per ripartire dall'inizio, premi solo [INVIO] ! ";
  // Row leaves out trailing blanks, as the title above shows, so the hint's own last blank, in
  // column 48, is compared through RowText.
  EXPECT_EQ(h.screen().RowText(5).substr(0, restartHint.size()), restartHint);
  EXPECT_EQ(h.Fg(3, 1), colors::kYellow);
  EXPECT_EQ(h.Fg(5, 48), colors::kYellow);
  EXPECT_EQ(h.Row(7), "?");
  EXPECT_EQ(h.Fg(7, 1), colors::kWhite);
  EXPECT_EQ(h.Row(25), kStatusLine);
  // The typed text starts in column 3, under a thin underline cursor.
  EXPECT_EQ(h.screen().CursorRow(), 7);
  EXPECT_EQ(h.screen().CursorCol(), 3);
  EXPECT_TRUE(h.screen().CursorVisible());
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::Underline);
}

TEST(NewPhraseScreen, TypedPhraseIsShownWithItsLetterCount) {
  ProgramHarness h;
  // The high bytes are accented letters in code page 850. The apostrophe goes without leaving a
  // blank, so the first word stays whole: 11 + 1 + 5 = 17 letters.
  EnterLine(h, "L'universit\x85 \x8A bella");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(7), "? L'università è bella");
  // Enter moves the cursor to row 8, and the count line goes on the row after the cursor.
  EXPECT_EQ(h.Row(8), "");
  EXPECT_EQ(h.Row(9), "La frase da anagrammare ( 17 lettere) è:");
  EXPECT_EQ(h.Row(12), "LUNIVERSITA E BELLA");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
  EXPECT_EQ(h.state().sourcePhrase, "LUNIVERSITA E BELLA");
}

TEST(NewPhraseScreen, CapitalAccentedVowelsLoseTheirAccentAndStay) {
  struct Case {
    const char* typed;  // code page 850
    const char* letterCount;
    const char* phrase;
  };
  const Case cases[] = {
      {"LA VITA \xD4 BELLA", "( 12 lettere)", "LA VITA E BELLA"},   // È
      {"CITT\xB7 E PERCH\x90", "( 12 lettere)", "CITTA E PERCHE"},  // À, É
      {"\xDE\xE3\xEB", "( 3 lettere)", "IOU"},                      // Ì, Ò, Ù
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    ProgramHarness h;
    EnterLine(h, c.typed);
    ASSERT_TRUE(h.Run());
    EXPECT_EQ(h.Row(9), std::string("La frase da anagrammare ") + c.letterCount + " è:");
    EXPECT_EQ(h.Row(12), c.phrase);
    EXPECT_EQ(h.state().sourcePhrase, c.phrase);
  }
}

TEST(NewPhraseScreen, BackspaceCorrectsTheLine) {
  ProgramHarness h;
  h.Keys({keys::kEnter}).Type("ciao mx").Keys({keys::kBackspace}).Type("ondo").Keys({keys::kEnter});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(9), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO MONDO");
}

TEST(NewPhraseScreen, LongLinesWrapAndThePhraseTakesTwoRows) {
  ProgramHarness h;
  std::string typed;
  for (int i = 0; i < 45; ++i) typed += "a ";  // 90 typed, 89 normalized
  EnterLine(h, typed);
  ASSERT_TRUE(h.Run());
  // Row 7 holds the two-character prompt and 78 typed characters; the other 12 go on to row 8.
  EXPECT_EQ(h.screen().RowText(7), "? " + typed.substr(0, 78));
  EXPECT_EQ(h.Row(8), "a a a a a a");
  // The cursor ended on row 9; the phrase screen goes on from row 10.
  EXPECT_EQ(h.Row(10), "La frase da anagrammare ( 45 lettere) è:");
  const std::string phrase = h.state().sourcePhrase;
  // The final blank is trimmed: 45 letters and the 44 blanks between them make 89, shown as 80 and
  // 9.
  ASSERT_EQ(phrase.size(), 89u);
  EXPECT_EQ(h.screen().RowText(12), phrase.substr(0, 80));
  EXPECT_EQ(h.Row(13), phrase.substr(80));
}

TEST(NewPhraseScreen, LengthLimitAppliesToTheNormalizedPhrase) {
  struct Case {
    std::string typed;
    bool accepted;
  };
  std::string punctuated;  // 200 typed characters, 100 letters
  for (int i = 0; i < 50; ++i) punctuated += "ab1-";
  const Case cases[] = {
      {std::string(120, 'x'), true},
      {std::string(121, 'x'), false},
      {"  " + std::string(59, 'x') + "     " + std::string(60, 'y') + "  ", true},
      {punctuated, true},
  };
  // The limit of 120 counts the blanks that normalizing keeps: the third case comes to 59 + 1 + 60
  // = 120 and passes, though more was typed.
  for (const Case& c : cases) {
    ProgramHarness h;
    EnterLine(h, c.typed);
    ASSERT_TRUE(h.Run());
    SCOPED_TRACE(c.typed);
    if (c.accepted) {
      EXPECT_EQ(h.Row(17), "   Anagramma la frase");
    } else {
      EXPECT_EQ(h.Row(17), "Troppo LUNGA (> 120 caratteri) ! Premi un tasto");
      EXPECT_EQ(h.Fg(17, 1), colors::kLightGreen + colors::kBlink);
      EXPECT_EQ(h.Bg(17, 1), colors::kRed);
    }
  }
}

// NewPhraseScreen stores the phrase without checking its length; the refusal comes from the phrase
// screen, when the 121 capitals are already in the state.
TEST(NewPhraseScreen, RefusedPhraseLeadsToTheMainMenuAfterAKey) {
  ProgramHarness h;
  EnterLine(h, std::string(121, 'x'));
  h.Keys({Key::Char('x')});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  // The refused phrase stays until the next entry replaces it.
  EXPECT_EQ(h.state().sourcePhrase, std::string(121, 'X'));
}

// The empty line returns before normalizing, the others once nothing is left of them. Both returns
// come before sourcePhrase is assigned, so PRIMA must survive.
TEST(NewPhraseScreen, NothingLeftGoesBackToTheMainMenuWithoutAMessage) {
  for (const std::string typed : {"", "     ", "\xB5\xD2", "123, !?", "- ' -"}) {
    ProgramHarness h;
    h.dir.Write("a.ana", "\"A\"\r\n");  // no no-files warning, and so no beep of its own
    h.state().sourcePhrase = "PRIMA";
    EnterLine(h, typed);
    ASSERT_TRUE(h.Run());
    SCOPED_TRACE(typed);
    EXPECT_EQ(h.Row(1), kMainMenuBanner);
    EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
    EXPECT_EQ(h.screen().BeepCount(), 0);
    EXPECT_EQ(h.state().sourcePhrase, "PRIMA");
  }
}

// Prompt and text take 252 columns, three full rows and 12 more, so Enter leaves the cursor on row
// 11 and the count line would fall on row 12, where the phrase goes. Past row 10 NewPhraseScreen
// clears the screen, which brings the count line to row 2.
TEST(NewPhraseScreen, LineOfFourRowsLeavesTheCountLineClearOfThePhrase) {
  ProgramHarness h;
  // 250 typed characters run on to row 10; the phrase is only "AB".
  EnterLine(h, "a" + std::string(248, '.') + "b");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 2 lettere) è:");
  EXPECT_EQ(h.Row(12), "AB");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
}

}  // namespace
