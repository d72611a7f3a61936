// SPDX-License-Identifier: MIT
#include "compare/CompareScreen.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// From the main menu to the comparison screen's first entry.
void OpenCompare(ProgramHarness& h) {
  // The menu opens on its first item, on row 7; two steps down reach row 9, the comparison.
  h.Keys({keys::kDown, keys::kDown, keys::kEnter});
}

// Needs the first entry to be waiting. Each Enter ends one ReadLine, and the next key queued after
// this call is the answer ComparesAgain waits for.
void Compare(ProgramHarness& h, const std::string& first, const std::string& second) {
  h.Type(first).Keys({keys::kEnter}).Type(second).Keys({keys::kEnter});
}

// The keys stop before an Enter, so the screen checked is the one still waiting inside ReadLine.
TEST(CompareScreen, TheMenuItemAsksForTheFirstThenTheSecond) {
  ProgramHarness h;
  OpenCompare(h);
  h.Type("org");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), "         CONFRONTA DUE PAROLE O FRASI !");
  EXPECT_EQ(h.Fg(1, 10), colors::kWhite + colors::kBlink);
  EXPECT_EQ(h.Bg(1, 10), colors::kBlue);
  EXPECT_EQ(h.Row(3), "Scrivi due parole o frasi: quali giochi di parole le legano?");
  EXPECT_EQ(h.Row(5), "Per tornare al menu iniziale, premi solo [INVIO] !");
  EXPECT_EQ(h.Row(6), "La prima:");
  // The phrase entry's line input, on its row.
  EXPECT_EQ(h.Row(7), "? org");
  EXPECT_EQ(h.Row(25), kStatusLine);

  // The second entry is asked for without a new screen: the first keeps rows 6 and 7, the second
  // takes 8 and 9. The apostrophe still shows because the typed line is folded only for the
  // comparison.
  ProgramHarness second;
  OpenCompare(second);
  second.Type("l'amore").Keys({keys::kEnter}).Type("mo");
  ASSERT_TRUE(second.Run());
  EXPECT_EQ(second.Row(7), "? l'amore");
  EXPECT_EQ(second.Row(8), "La seconda:");
  EXPECT_EQ(second.Row(9), "? mo");
}

TEST(CompareScreen, ListsTheGamesAndTheLettersThatDiffer) {
  struct Case {
    std::string first, second;
    std::vector<std::string> rows;  // from row 3 on
  };
  const Case cases[] = {
      {"Organo",
       "onagro!",
       {"Prima:   ORGANO", "Seconda: ONAGRO", "",
        "anagramma           le stesse 6 lettere in un altro ordine",
        "bifronte            la prima letta da destra a sinistra", "",
        "[ESC] menu iniziale   [F1] aiuto   un altro tasto: altre due"}},
      {"dell'arte",
       "della  arte",
       {"Prima:   DELL ARTE", "Seconda: DELLA ARTE", "",
        "zeppa               aggiunta la A (6ª lettera della seconda)", "in più              A (1)",
        "", "[ESC] menu iniziale   [F1] aiuto   un altro tasto: altre due"}},
      {"roma",
       "parigi",
       {"Prima:   ROMA", "Seconda: PARIGI", "", "nessun gioco", "mancano             M (1), O (1)",
        "in più              G (1), I (2), P (1)", "",
        "[ESC] menu iniziale   [F1] aiuto   un altro tasto: altre due"}},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    OpenCompare(h);
    Compare(h, c.first, c.second);
    ASSERT_TRUE(h.Run()) << c.first;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      // The banner and the blank line after it take rows 1 and 2, so the folded pair starts on row
      // 3 and the first game line falls on row 6.
      EXPECT_EQ(h.Row(3 + static_cast<int>(i)), c.rows[i]) << c.first << ", row " << 3 + i;
    }
    EXPECT_EQ(h.Fg(6, 1), colors::kLightCyan) << c.first;
    EXPECT_EQ(h.Row(25), kStatusLine);
  }
}

TEST(CompareScreen, EscGoesBackToTheMainMenuAnotherKeyComparesTwoMore) {
  ProgramHarness esc;
  OpenCompare(esc);
  Compare(esc, "sorte", "serto");
  esc.Keys({keys::kEsc});
  ASSERT_TRUE(esc.Run());
  EXPECT_EQ(esc.Row(1), kMainMenuBanner);
  EXPECT_EQ(esc.Row(9), "   Confronta due parole o frasi");
  EXPECT_EQ(esc.Bg(7, 4), colors::kGrey);  // the menu from its first item

  ProgramHarness again;
  OpenCompare(again);
  Compare(again, "sorte", "serto");
  // This key is used up as the answer on the comparison and never reaches the next entry, so SONO
  // arrives whole.
  again.Keys({Key::Char('x')});
  Compare(again, "sono", "suono");
  ASSERT_TRUE(again.Run());
  EXPECT_EQ(again.Row(3), "Prima:   SONO");
  EXPECT_EQ(again.Row(6), "zeppa               aggiunta la U (2ª lettera della seconda)");
}

TEST(CompareScreen, AnEntryWithNoLetterGoesBackToTheMainMenu) {
  // Either entry can end the screen: on the second pass "roma" is accepted first and then dropped.
  for (const bool onSecond : {false, true}) {
    ProgramHarness h;
    OpenCompare(h);
    if (onSecond) h.Type("roma").Keys({keys::kEnter});
    // The line is not empty, but it folds to nothing, which is what ReadEntry tests.
    h.Type("?!").Keys({keys::kEnter});
    ASSERT_TRUE(h.Run());
    EXPECT_EQ(h.Row(1), kMainMenuBanner) << onSecond;
  }
}

TEST(CompareScreen, F1ShowsItsPageThenTheSameComparison) {
  ProgramHarness h;
  OpenCompare(h);
  Compare(h, "ballo", "bolla");
  h.Keys({keys::kF1});
  ASSERT_TRUE(h.Run());
  EXPECT_TRUE(ShowsHelpPage(h.terminal.Shown(), 17));

  ProgramHarness back;
  OpenCompare(back);
  Compare(back, "ballo", "bolla");
  // The second key closes the help page and does not answer the comparison, which is drawn again
  // and waits for a key of its own.
  back.Keys({keys::kF1, Key::Char('x')});
  ASSERT_TRUE(back.Run());
  EXPECT_EQ(back.Row(3), "Prima:   BALLO");
  // B stays and ALLO reversed is OLLA, which gives BOLLA.
  EXPECT_EQ(back.Row(8),
            "antipodo            la B resta in testa, il resto letto da destra a sinistra");
  EXPECT_EQ(back.Row(25), kStatusLine);
}

}  // namespace
