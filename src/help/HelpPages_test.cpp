// SPDX-License-Identifier: MIT
#include "help/HelpPages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "help/HelpPageTable.h"
#include "kit/Console.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/HelpPageCheck.h"
#include "support/ScriptedTerminal.h"

namespace {

// What each page must show: its title line, where the red end of the title
// begins (page 8 only), and the runs that must stand in red, blanks included.
struct PageCase {
  // Cast to HelpPageId by PageShown, so it has to match the number that opens the title below it.
  int page;
  // Compared with row 1 after trimming, so it carries no trailing blanks. Accented letters are
  // code page 850 bytes, one per screen cell, which keeps string index and column in step.
  std::string title;
  // Empty when the whole title is blue. Otherwise the red reaches from the first place this text
  // is found to the end of the title.
  std::string titleRedPart;
  // MarkRuns searches one row at a time, so a run listed here must stand whole on a single row.
  // Red text missing from the list fails too, since unmarked cells are expected in black.
  std::vector<std::string> red;
};

// Pages 2 to 5 list these three. The closing blank belongs to the red run and is checked with it.
const std::vector<std::string> kPhraseOptions = {
    "  1) Anagramma la frase ", "  2) Riparti dall'inizio ", "  3) Modifica la frase iniziale "};

// Takes runs by value, so the shared list passed in stays as it is and only the copy grows.
std::vector<std::string> With(std::vector<std::string> runs, const std::vector<std::string>& more) {
  runs.insert(runs.end(), more.begin(), more.end());
  return runs;
}

// Expected on pages 8 and 9. The run [CTRL+INVIO] stands there only while the terminal's
// CtrlEnterApart() is true; otherwise PageWriter puts [CTRL+J] in its place. A hex escape swallows
// every hex digit after it, so a blank or bracket must follow the arrow bytes.
const std::vector<std::string> kWorkbenchCommon = {" [INS].",
                                                   "SCAMBIA/SPOSTA",
                                                   " [PAGE \x18] ",
                                                   "  [PAGE \x19]",
                                                   "  [CURSOR \x11 \x10]  ",
                                                   "  [HOME]  ",
                                                   "  [END]  ",
                                                   "  [INVIO]  ",
                                                   "  [CTRL+INVIO]  ",
                                                   "  [ESC]  ",
                                                   "  [CURSOR \x19]  ",
                                                   "  [CURSOR \x18]  ",
                                                   "  [CTRL+U]  ",
                                                   "[INVIO]",
                                                   "  [CTRL+R]  "};

// One run that must fit on one row to be found. The blank after \x8A also ends the escape: a D
// directly behind it would be read as another hex digit.
const std::string kBrowserLastLine =
    "  Questa routine \x8A DISABILITATA se nella cartella NON vi sono files *.ANA !";

// The table is built on the first call and then shared by reference, so each test walks the same
// cases in page order.
const std::vector<PageCase>& Cases() {
  static const std::vector<PageCase> cases = {
      {1,
       "1                              MENU' INIZIALE",
       "",
       {"   Nuova frase da anagrammare ", "   Carica un file (*.ANA) dal disco ",
        "   Confronta due parole o frasi ", "   Fine programma !! ", " [CTRL]", "[PAUSA]"}},
      {2, "2                           FRASE DA ANAGRAMMARE", "",
       With(kPhraseOptions, {"  4) Salva la frase in un file ", " ATTENZIONE"})},
      {3, "3                           FRASE DA ANAGRAMMARE", "",
       With(kPhraseOptions, {" ATTENZIONE !  "})},
      {4, "4                  CARICAMENTO DI UN FILE (*.ANA) DA DISCO", "", kPhraseOptions},
      {5, "5                  CARICAMENTO DI UN FILE (*.ANA) DA DISCO", "",
       With(kPhraseOptions,
            {"  4) Visualizza la lista ", "  5) Esporta la lista in un file di testo ",
             "  6) Salva la lista in un file ", "       ATTENZIONE ! ", "100 "})},
      {6,
       "6                    ANAGRAMMA COMPLETATO, O PARZIALE",
       "",
       {"  1) Riparti dall'inizio ", "  2) Riparti con la stessa frase ",
        "  3) Modifica la frase iniziale ", "  4) Crea lista anagrammi - Aggiungi alla lista ",
        "  5) Visualizza la lista - Esporta la lista in un file di testo",
        "  6) Salva la lista in un file - Aggiungi alla lista e al file ", "[CTRL+U]", "[CTRL+R]"}},
      {7,
       "7                     VISUALIZZA LA LISTA SULLO SCHERMO",
       "",
       {"[PAGE DOWN]", "[PAGE UP]", "  [CURSOR \x18\x19]", "  [CANC]", "  [INVIO]", "rosso",
        "  [ESC]"}},
      {8, "8                ANAGRAMMA LA FRASE ! (Modalit\x85 SCAMBIA/SPOSTA)", "SCAMBIA/SPOSTA)",
       With(kWorkbenchCommon,
            {"SCAMBIA/SPOSTA ", "   TASTI ALFABETICI  ", "   [CTRL+ CURSOR \x11 \x10]  "})},
      // "INSERT/CANC " is the mode name, blue wherever it stands.
      {9, "9                 ANAGRAMMA LA FRASE ! (Modalit\x85 INSERT/CANC)", "",
       With(kWorkbenchCommon,
            {"   TASTI ALFABETICI  ", "   [SPACE BAR]  ", "   [BACKSPACE]/[CANC]  "})},
      {10,
       "10             GESTIONE DELLA CARTELLA DEI FILES- CARICAMENTO",
       "",
       {"  [INVIO]  ", "  [CANC]  ", "  [HOME]  ", "  [ESC]  ", kBrowserLastLine}},
      {11,
       "11             GESTIONE DELLA CARTELLA DEI FILES- SALVATAGGIO",
       "",
       {"  [CANC]  ", "  [HOME]  ", "  [ESC]  ", kBrowserLastLine}},
      {12, "12                 VUOI SALVARE LA FRASE (O LA LISTA) ??", "", {"[INVIO] ", "[ESC] "}},
      {13,
       "13                     MODIFICA DELLA FRASE INIZIALE",
       "",
       {"  [CURSOR \x11 \x10]  ", "  [HOME]  ", "  [END] ", "   [BACKSPACE]  ", "   [CANC]  ",
        "[INVIO]", "[ESC]"}},
      {14,
       "14                             PAROLE POSSIBILI",
       "",
       {"[F2]", "  [1]...[9] [0]  ", "  [TAB]  ", "  [SHIFT+TAB]  ", "  [F1]  ", "  [CTRL+U]  ",
        "  [CTRL+R]  ", "  [-] ", "  [+]  ", "[CTRL+F]", "[V]", "PAROLE.TXT", "witalian",
        "apt-get install witalian"}},
      {15,
       "15                          RECUPERO DEL LAVORO",
       "",
       {"~recupero.", "  [INVIO]  ", "  [ESC]  ", "  [F1]  ", "~recupero-danneggiato."}},
      {16,
       "16                     ANAGRAMMI INTERI DEL RESIDUO",
       "",
       {"[F3]", "  [1]...[9] [0]  ", "[INVIO]", "  [CURSOR \x18 \x19]  ", "  [PAGE \x18 \x19]  ",
        "  [P]  ", "  [L]  ", "  [N]  ", "  [V]  ", "  [F]  ", "  [-]  ", "  [+]  ", "  [ESC]",
        "[F3]  ", "  [F2]  ", "  [F1]  ", "@zxcvbn-ts/language-it", "italian-badwords-list"}},
      {17,
       "17                   CONFRONTO DI DUE PAROLE O FRASI",
       "",
       {"  anagramma ", "anagramma a frase", "frase anagrammata", "  scarto ", "  zeppa ",
        "  scarto anagrammato ", "  zeppa anagrammata ", "  cambio ", "  scambio ",
        "  spostamento ", "  bifronte ", "  antipodo ", "mancano", "in pi\x97",
        "quasi un anagramma", "  [ESC]  ", "  un altro tasto  ", "  [F1]  ",
        "permutaparole --confronta PRIMA SECONDA"}},
  };
  return cases;
}

// The page as it stands while the program waits for its key.
TextScreen PageShown(int page) {
  // One key is enough: ShowHelpPage reads exactly one before it returns.
  ScriptedTerminal terminal({Key::Char('x')});
  Console con(terminal);
  ShowHelpPage(con, static_cast<HelpPageId>(page));
  // Returned by value, so the picture outlives the terminal and console of this function.
  return terminal.Shown();
}

// Marks in `covered` every occurrence of text on rows 2-24 whose cells are
// all in colour fg; returns how many there are.
int MarkRuns(const TextScreen& s, const std::string& text, int fg, std::vector<bool>& covered) {
  // Occurrences in another colour are passed over and not counted, so a result of 0 can mean
  // either absent or wrongly coloured.
  int found = 0;
  for (int row = 2; row <= 24; ++row) {
    const std::string line = s.RowText(row);
    // The search resumes one character after the last hit, not after its end, so overlapping
    // occurrences are found as well.
    for (auto at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) {
      bool inColour = true;
      for (std::size_t i = 0; i < text.size(); ++i) {
        // Positions in the string count from 0 and columns from 1. Blanks are compared too, so a
        // run whose outer blanks were written in the neighbour's colour does not match.
        if (s.At(row, static_cast<int>(at + i) + 1).fg != fg) inColour = false;
      }
      if (!inColour) continue;
      ++found;
      // The map holds 25 rows of 80 cells, row after row: text found at position 2 of row 2 starts
      // at index 1 * 80 + 2 = 82.
      for (std::size_t i = 0; i < text.size(); ++i) covered[(row - 1) * 80 + at + i] = true;
    }
  }
  return found;
}

TEST(HelpPages, EveryPageShowsItsTitleOnRow1InBlue) {
  for (const PageCase& c : Cases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const TextScreen s = PageShown(c.page);
    EXPECT_EQ(s.RowTrimmed(1), c.title);
    // The whole row is checked, past the end of the title too: those cells get their grey from the
    // Clear that precedes the writing.
    for (int col = 1; col <= 80; ++col)
      EXPECT_EQ(s.At(1, col).bg, colors::kGrey) << "column " << col;
    // The empty case needs its own branch: find of an empty string gives 0, which would make the
    // whole title count as red.
    const std::size_t redFrom =
        c.titleRedPart.empty() ? c.title.size() : c.title.find(c.titleRedPart);
    for (std::size_t i = 0; i < c.title.size(); ++i) {
      // The foreground of a blank cannot be seen, so the blue part may hold blanks of another
      // colour.
      if (c.title[i] == ' ' && i < redFrom) continue;
      EXPECT_EQ(s.At(1, static_cast<int>(i) + 1).fg, i < redFrom ? colors::kBlue : colors::kRed)
          << "column " << i + 1;
    }
    EXPECT_TRUE(ShowsHelpPage(s, c.page));
  }
}

TEST(HelpPages, QuotedRunsAreRedInsertCancBlueAndTheRestBlackOnGrey) {
  for (const PageCase& c : Cases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const TextScreen s = PageShown(c.page);
    // Two maps of the cells that may differ from black. They have to be filled before the cell by
    // cell pass below, which takes its expected colour from them.
    std::vector<bool> red(25 * 80, false), blue(25 * 80, false);
    for (const std::string& run : c.red) {
      // At least one red occurrence is asked for, not exactly one, because short runs such as
      // "[INVIO]" can also be found inside longer ones.
      EXPECT_GE(MarkRuns(s, run, colors::kRed, red), 1)
          << "not in red: \"" << cp850::ToUtf8(run) << "\"";
    }
    // The count is not checked here, since a page need not name this mode at all. What must not
    // happen is the name in another colour, which the next check covers.
    MarkRuns(s, "INSERT/CANC", colors::kBlue, blue);
    // A map of its own, so that wrongly coloured occurrences do not change what the cell pass
    // expects.
    std::vector<bool> ignored(25 * 80, false);
    EXPECT_EQ(MarkRuns(s, "INSERT/CANC", colors::kBlack, ignored) +
                  MarkRuns(s, "INSERT/CANC", colors::kRed, ignored),
              0)
        << "INSERT/CANC not in blue";
    for (int row = 2; row <= 24; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const TextScreen::Cell& cell = s.At(row, col);
        // ASSERT leaves the test at the first wrong background, rather than reporting up to 23 *
        // 80 cells for each page.
        ASSERT_EQ(cell.bg, colors::kGrey) << "row " << row << ", column " << col;
        // Blanks inside red runs were already compared by MarkRuns; elsewhere their foreground
        // does not show.
        if (cell.ch == ' ') continue;
        // Below the blank only the arrows and triangles are text.
        if (cell.ch < 32) {
          EXPECT_TRUE(std::string_view("\x10\x11\x18\x19").find(static_cast<char>(cell.ch)) !=
                      std::string_view::npos)
              << "control byte " << int{cell.ch} << " at row " << row << ", column " << col;
        }
        // The same index MarkRuns uses, here from a column that counts from 1: row 3, column 5
        // gives 2 * 80 + 4 = 164.
        const std::size_t at = (row - 1) * 80 + col - 1;
        // Red is looked up first, so a cell marked in both maps is expected in red.
        const int expected = red[at] ? colors::kRed : blue[at] ? colors::kBlue : colors::kBlack;
        EXPECT_EQ(cell.fg, expected)
            << "row " << row << ", column " << col << ": " << cp850::ToUtf8(s.RowTrimmed(row));
      }
    }
  }
}

TEST(HelpPages, BodyStaysWithinRows2To24AndRow25HoldsOnlyTheFooter) {
  for (const PageCase& c : Cases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const TextScreen s = PageShown(c.page);
    // A body that ran past row 24 would have scrolled the title away.
    EXPECT_EQ(s.RowTrimmed(1), c.title);
    // Counts the rows with text. Without a minimum, a page with a title and no body would pass the
    // checks on the body.
    int bodyRows = 0;
    for (int row = 2; row <= 24; ++row) bodyRows += s.RowTrimmed(row).empty() ? 0 : 1;
    EXPECT_GE(bodyRows, 3);
    EXPECT_TRUE(ShowsHelpFooter(s)) << cp850::ToUtf8(s.RowText(25));
    // The footer is 18 blanks, 41 characters and 19 blanks, 78 in all. Starting in column 2 it
    // ends in column 79, so a change in its length shows up at one of these edge cells.
    EXPECT_EQ(s.At(25, 1).ch, ' ');
    EXPECT_EQ(s.At(25, 80).ch, ' ');
    EXPECT_EQ(s.At(25, 1).bg, colors::kGrey);
    EXPECT_EQ(s.At(25, 80).bg, colors::kGrey);
    EXPECT_FALSE(s.CursorVisible());
  }
}

TEST(HelpPages, NoWordIsCutAtColumn80) {
  for (const PageCase& c : Cases()) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const TextScreen s = PageShown(c.page);
    // Each row is compared with the one below it, so the last pair is 23 and 24. Only the two edge
    // cells count: a line that fills column 80 needs a blank at the start of the next row, even if
    // no word runs on.
    for (int row = 1; row <= 23; ++row) {
      // Runs are word groups written whole: text that goes on from column 80
      // into column 1 of the next row (a word, or a word and its comma) was
      // cut.
      EXPECT_FALSE(s.At(row, 80).ch != ' ' && s.At(row + 1, 1).ch != ' ')
          << "rows " << row << " and " << row + 1 << ":\n"
          << cp850::ToUtf8(s.RowText(row)) << "\n"
          << cp850::ToUtf8(s.RowText(row + 1));
    }
  }
}

TEST(HelpPages, AnyKeyClosesThePageAndLeavesWhiteOnBlack) {
  const Key next = Key::Char('n');  // the key the caller reads after the page
  // The sample includes F1, Enter and an unknown key, so that none of them is treated as a special
  // case while a page is open.
  for (const Key& key : {keys::kF1, keys::kEsc, keys::kEnter, Key::Char('a'), keys::kSpace,
                         keys::kDown, keys::kUnknown}) {
    SCOPED_TRACE(Describe(key));
    // The second key shows whether the page reads too much: after it closes, one read must have
    // been made and one key must be left.
    ScriptedTerminal terminal({key, next});
    Console con(terminal);
    ShowHelpPage(con, HelpPageId::LoadedList);
    EXPECT_EQ(terminal.Reads(), 1);
    EXPECT_EQ(terminal.Pending(), 1u);
    // 15 on 0 is white on black, the colours ShowHelpPage sets after its key has been read.
    EXPECT_EQ(con.screen.Foreground(), 15);
    EXPECT_EQ(con.screen.Background(), 0);
    // The key closes the page and does nothing else: the caller's next key
    // is read as it was typed.
    EXPECT_EQ(Describe(KeyReader(con)), Describe(next));
    EXPECT_EQ(terminal.Reads(), 2);
    EXPECT_EQ(terminal.Pending(), 0u);
  }
}

TEST(HelpPages, AnInvalidKeyNoticeIsNotRedrawnOverThePage) {
  ScriptedTerminal terminal({Key::Char('x')});
  Console con(terminal);
  // Stands for an invalid-key notice still on row 25 when help is opened. If the flag stayed set,
  // KeyReader would draw the status line over the footer.
  con.statusLineCovered = true;
  ShowHelpPage(con, HelpPageId::MainMenu);
  EXPECT_FALSE(con.statusLineCovered);
  // The console's own screen can be examined after the return, because closing the page changes
  // the colours and the bottom notice but does not clear the text.
  EXPECT_TRUE(ShowsHelpFooter(con.screen));
}

TEST(HelpPages, Pages8And9ShareTheWorkbenchKeysAnd10And11TheBrowserEntries) {
  // Compares whole cells, colours included, over n rows. With n zero or negative it compares
  // nothing and returns true, so callers must make sure of the rows first.
  const auto sameRows = [](const TextScreen& a, int fromA, const TextScreen& b, int fromB, int n) {
    for (int i = 0; i < n; ++i) {
      for (int col = 1; col <= 80; ++col) {
        if (!(a.At(fromA + i, col) == b.At(fromB + i, col))) return false;
      }
    }
    return true;
  };
  // Gives the first body row that begins with start, or 0 when there is none; 0 is never a body
  // row.
  const auto rowStarting = [](const TextScreen& s, std::string_view start) {
    for (int row = 2; row <= 24; ++row) {
      if (s.RowText(row).starts_with(start)) return row;
    }
    return 0;
  };
  const TextScreen p8 = PageShown(8), p9 = PageShown(9), p10 = PageShown(10), p11 = PageShown(11);
  // Up to the line that names the mode.
  const int mode8 = rowStarting(p8, "Nel modo"), mode9 = rowStarting(p9, "Nel modo");
  // Must come before the comparison: a missing line would give mode8 = 0 and n = -2, and sameRows
  // would succeed without looking at a row.
  ASSERT_GT(mode8, 10);
  EXPECT_EQ(mode8, mode9);
  // mode8 - 2 rows from row 2 end just above the line that names the mode.
  EXPECT_TRUE(sameRows(p8, 2, p9, 2, mode8 - 2));
  // The row below the mode line has to differ, which shows that the two pages do not simply have
  // the same body.
  EXPECT_NE(p8.RowText(mode8 + 1), p9.RowText(mode9 + 1));
  // The introduction, and everything from the Del entry to the last line.
  EXPECT_TRUE(sameRows(p10, 2, p11, 2, 3));
  const int del10 = rowStarting(p10, "  [CANC]"), del11 = rowStarting(p11, "  [CANC]");
  ASSERT_GT(del10, 0);
  ASSERT_GT(del11, 0);
  // The count runs from page 10's entry to row 24 inclusive: an entry on row 12 would give 24 - 12
  // + 1 = 13 rows. The entry may stand on a different row on page 11, hence two starting rows.
  EXPECT_TRUE(sameRows(p10, del10, p11, del11, 24 - del10 + 1));
  // Loading has an Enter entry and saving has none, which is why the comparison above begins at
  // the Del entry.
  EXPECT_EQ(rowStarting(p11, "  [INVIO]"), 0);
}

TEST(HelpPages, APageNumberOutOfRangeShowsOnlyTheFooter) {
  // The numbers just outside both ends, 0 and 18. The cast is well defined because an enum class
  // has int beneath it, and HelpPageAt answers such numbers with an empty page.
  for (int page : {0, kHelpPageCount + 1}) {
    ScriptedTerminal terminal({Key::Char('x')});
    Console con(terminal);
    ShowHelpPage(con, static_cast<HelpPageId>(page));
    // An empty page still waits for its key and restores the colours like any other.
    EXPECT_EQ(terminal.Reads(), 1);
    EXPECT_EQ(ShownHelpPage(terminal.Shown()), 0);
    EXPECT_TRUE(ShowsHelpFooter(terminal.Shown()));
    EXPECT_EQ(con.screen.Foreground(), 15);
  }
}

}  // namespace
