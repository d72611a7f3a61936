// SPDX-License-Identifier: MIT
#include "list/ResultScreen.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "list/ResultActions.h"
#include "list/Warnings.h"
#include "platform/Key.h"
#include "support/FakeFileFlows.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// Sets list and file state directly, after the entries are added, so a test can start from any
// pairing without playing the steps that lead to it. The same text goes in count times, which the
// list accepts: a count of 100 makes a full list, 0 an empty one. The file name is set even for
// NotSaved, and nothing is written to disk.
void Prepare(ProgramHarness& h, ListState ls, FileState fs, int count) {
  Program& p = h.program;
  p.state.sourcePhrase = "ROMA E CITTA";
  p.list.SetPhrase("ROMA E CITTA");
  for (int i = 1; i <= count; ++i) p.list.Add("CITTA ROMA E");
  p.state.listState = ls;
  p.state.fileState = fs;
  p.state.fileName = "prova.ana";
}

// The work line goes in raw, with "_" for spaces, because ResultScreen converts it itself through
// SetListText before it draws.
void Complete(ProgramHarness& h, const std::string& workLine) {
  h.program.pending = {false, workLine, "", ""};
}

// The text stays empty here: for a partial, SetListText ignores it and joins the two parts, so
// "CASA" and "BE" become "CASA + BE".
void Partial(ProgramHarness& h, const std::string& work, const std::string& residue) {
  h.program.pending = {true, "", work, residue};
}

// No keys are queued for the first run, so the checks see the screen as it stands while the menu
// waits for its first key.
TEST(ResultScreen, ShowsACompleteAnagramWithoutItsTrailingSpaceMark) {
  ProgramHarness h;
  Prepare(h, ListState::ListUnchanged, FileState::NotSaved, 5);
  Complete(h, "CITTA_E_ROMA_");
  // Starts from the other width, so that the check for Cols80 at the end proves DrawResultScreen
  // sets it.
  h.program.con.clearWidth = BlankWidth::Cols40;
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "       Anagramma completato !!");
  // The message text begins with seven blanks, so column 8 holds its first letter.
  EXPECT_EQ(h.Fg(1, 8), colors::kLightGreen + colors::kBlink);
  EXPECT_EQ(h.Bg(1, 8), colors::kRed);
  EXPECT_EQ(h.Row(3), "ROMA E CITTA");
  EXPECT_EQ(h.Fg(3, 1), colors::kWhite);
  EXPECT_EQ(h.Row(6), "CITTA E ROMA");
  EXPECT_EQ(h.Fg(6, 1), colors::kYellow);
  // The converted text is also stored back in pending, since that is what goes into the list, not
  // just what is drawn.
  EXPECT_EQ(h.program.pending.text, "CITTA E ROMA");
  // The count stands between two double spaces, in white.
  EXPECT_EQ(h.Row(9), "La lista contiene  5  anagrammi");
  // The yellow words fill columns 1 to 18, the number has a blank on each side with its digit in
  // column 20, and "anagrammi" begins in column 23.
  EXPECT_EQ(h.Fg(9, 18), colors::kYellow);
  EXPECT_EQ(h.Fg(9, 20), colors::kWhite);
  EXPECT_EQ(h.Fg(9, 23), colors::kYellow);
  EXPECT_EQ(h.Row(10), "Sposta con i cursori ↓ ↑ e scegli con INVIO");
  EXPECT_EQ(h.Row(12), "   Aggiungi alla lista");
  EXPECT_EQ(h.Bg(12, 1), colors::kGrey);
  EXPECT_EQ(h.screen().BeepCount(), 1);
  EXPECT_FALSE(h.screen().CursorVisible());
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols80);

  // The phrase editor opened from here ("Modifica la frase iniziale", item
  // 7, after Esc in the unsaved-work warning) comes back here on Esc.
  ProgramHarness edited;
  Prepare(edited, ListState::ListUnchanged, FileState::NotSaved, 5);
  Complete(edited, "CITTA_E_ROMA_");
  // Six presses, i from 1 to 6, move the highlight from item 1 to item 7.
  for (int i = 1; i < 7; ++i) edited.Keys({keys::kDown});
  edited.Keys({keys::kEnter, keys::kEsc, keys::kEsc});
  ASSERT_TRUE(edited.RunFrom(ScreenId::ResultScreen));
  EXPECT_TRUE(edited.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
  EXPECT_EQ(edited.Row(1), "       Anagramma completato !!");
  // Coming back calls ResultScreen afresh, so SetListText runs a second time on text already
  // converted; the conversion must leave "CITTA E ROMA" as it is.
  EXPECT_EQ(edited.Row(6), "CITTA E ROMA");
  EXPECT_EQ(edited.Row(12), "   Aggiungi alla lista");
}

TEST(ResultScreen, ShowsAPartialAnagramWithItsResidueInRed) {
  ProgramHarness h;
  Prepare(h, ListState::NoList, FileState::NotSaved, 0);
  Partial(h, "CASA", "BE");
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "       Anagramma PARZIALE !!");
  EXPECT_EQ(h.Row(6), "CASA + BE");
  // "CASA" takes columns 1 to 4, the "+" column 6 and "BE" columns 8 and 9; the colour changes
  // only after " + " is written.
  EXPECT_EQ(h.Fg(6, 4), colors::kYellow);
  EXPECT_EQ(h.Fg(6, 6), colors::kYellow);  // the "+"
  EXPECT_EQ(h.Fg(6, 8), colors::kRed);
  EXPECT_EQ(h.Fg(6, 9), colors::kRed);
  EXPECT_EQ(h.program.pending.text, "CASA + BE");
  EXPECT_EQ(h.Row(9), "La lista contiene  0  anagrammi");
  EXPECT_EQ(h.Row(12), "   Crea lista anagrammi");
}

TEST(ResultScreen, LongTextsFollowTheWritingRule) {
  ProgramHarness h;
  Prepare(h, ListState::NoList, FileState::NotSaved, 0);
  const std::string phrase(85, 'A');
  // Only the phrase on show is replaced; the list keeps the one Prepare gave it. At 85 letters it
  // fills row 3 and leaves 5 for row 4, the two rows DrawResultScreen clears for it.
  h.state().sourcePhrase = phrase;
  Partial(h, std::string(78, 'W'), "RES");
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(3), std::string(80, 'A'));
  EXPECT_EQ(h.Row(4), "AAAAA");
  // " + " does not fit after 78 characters: it starts row 7.
  EXPECT_EQ(h.Row(6), std::string(78, 'W'));
  EXPECT_EQ(h.Row(7), " + RES");
  // " + " takes columns 1 to 3 of the new row, so the red residue begins in column 4.
  EXPECT_EQ(h.Fg(7, 4), colors::kRed);

  ProgramHarness g;
  Prepare(g, ListState::NoList, FileState::NotSaved, 0);
  // A complete anagram is written in one call, unlike the three pieces of a partial. Its 91
  // characters split as 50 + 1 + 29 = 80 on row 6 and the other 11 on row 7.
  Complete(g, std::string(50, 'X') + "_" + std::string(40, 'Y'));
  ASSERT_TRUE(g.RunFrom(ScreenId::ResultScreen));
  // One piece longer than the rest of the row runs on from row 6.
  EXPECT_EQ(g.Row(6), std::string(50, 'X') + " " + std::string(29, 'Y'));
  EXPECT_EQ(g.Row(7), std::string(11, 'Y'));
}

// Played twice: the first run stops at the confirmation, which would be gone from the screen once
// a key is pressed, and the second presses that key to reach the redrawn menu.
TEST(ResultScreen, CreateListConfirmsAndComesBackWithoutAdding) {
  ProgramHarness h;
  Prepare(h, ListState::NoList, FileState::NotSaved, 0);
  Complete(h, "CITTA_E_ROMA");
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(20), "   Lista aggiornata ! Premi un tasto");
  EXPECT_EQ(h.Fg(20, 4), colors::kLightGreen + colors::kBlink);
  EXPECT_EQ(h.screen().BeepCount(), 2);

  ProgramHarness g;
  Prepare(g, ListState::NoList, FileState::NotSaved, 0);
  Complete(g, "CITTA_E_ROMA");
  g.Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(g.RunFrom(ScreenId::ResultScreen));
  // Creating the list already stores the pending anagram, as entry 1, since entries count from 1.
  // The menu that comes back therefore opens with saving instead of another offer to add it.
  EXPECT_EQ(g.program.list.Count(), 1);
  EXPECT_EQ(g.program.list.Entry(1), "CITTA E ROMA");
  EXPECT_EQ(g.Row(1), "       Anagramma completato !!");
  EXPECT_EQ(g.Row(6), "CITTA E ROMA");
  EXPECT_EQ(g.Row(9), "La lista contiene  1  anagrammi");
  EXPECT_EQ(g.Row(12), "   Salva la lista in un file");
  EXPECT_EQ(g.Row(17), "   Modifica la frase iniziale");
  // This menu has six items, rows 12 to 17, so row 18 must be blank, and the redraw must have
  // removed the confirmation from row 20.
  EXPECT_EQ(g.Row(18), "");
  EXPECT_EQ(g.Row(20), "");
  // One beep for the result message, one for the confirmation and one for the result message drawn
  // again.
  EXPECT_EQ(g.screen().BeepCount(), 3);
}

TEST(ResultScreen, AddingToListAndFileShowsNoListMessageAndAFullListTakesNothing) {
  ProgramHarness h;
  Prepare(h, ListState::ListUnchanged, FileState::PhraseAndListSaved, 2);
  // AddPendingToList is called without ResultScreen, so SetListText does not run and the text must
  // be given in its final form.
  h.program.pending.text = "AMOR";
  AddPendingToList(h.program);  // no key wait: the append shows its own message
  EXPECT_EQ(h.program.list.Count(), 3);
  EXPECT_EQ(h.state().listState, ListState::ListChanged);
  EXPECT_EQ(h.screen().BeepCount(), 0);

  ProgramHarness g;
  Prepare(g, ListState::ListUnchanged, FileState::NotSaved, 100);
  g.program.pending.text = "AMOR";
  AddPendingToList(g.program);
  // The list already holds its maximum of 100, so the call changes neither count nor state and
  // returns without waiting for a key.
  EXPECT_EQ(g.program.list.Count(), 100);
  EXPECT_EQ(g.state().listState, ListState::ListUnchanged);
  EXPECT_EQ(g.terminal.Reads(), 0);
}

// With only three items, rows 12 to 14, the warning can start right below them on row 15. It is
// drawn before the menu waits for a key, so both are on screen together.
TEST(ResultScreen, FullListWithoutFileOffersOnlySaveViewAndExport) {
  ProgramHarness h;
  Prepare(h, ListState::ListChanged, FileState::NotSaved, 100);
  Complete(h, "CITTA_E_ROMA");
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(12), "   Salva la lista in un file");
  EXPECT_EQ(h.Row(13), "   Visualizza la lista");
  EXPECT_EQ(h.Row(14), "   Esporta la lista in un file di testo");
  EXPECT_EQ(h.Row(15), "      ATTENZIONE !!");
  EXPECT_EQ(h.Fg(15, 7), colors::kLightGreen + colors::kBlink);
  EXPECT_EQ(h.Row(16), "");
  EXPECT_EQ(h.Row(17), "La lista contiene 100 anagrammi (numero massimo)");
  EXPECT_EQ(h.Row(18), "ed è necessario salvarla in un file !");
  EXPECT_EQ(h.Row(19),
            "Ripartendo con l'anagramma della STESSA frase, verrà creata una NUOVA lista.");
  EXPECT_EQ(h.Fg(19, 1), colors::kYellow);
  // One beep for the result message and one for the warning.
  EXPECT_EQ(h.screen().BeepCount(), 2);
}

// This menu is longer, rows 12 to 16, so the warning starts at row 18 rather than 15. The name
// stored as "prova.ana" is shown in capitals.
TEST(ResultScreen, FullListAndFileWarnWithTheFileName) {
  ProgramHarness h;
  Prepare(h, ListState::ListChanged, FileState::PhraseAndListSaved, 100);
  Complete(h, "CITTA_E_ROMA");
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(16), "   Modifica la frase iniziale");
  EXPECT_EQ(h.Row(18), "      ATTENZIONE !!");
  EXPECT_EQ(h.Row(20), "La lista e il file PROVA.ANA contengono 100 anagrammi (numero massimo) !");
  EXPECT_EQ(h.Fg(20, 1), colors::kYellow);
  // "La lista e il file " is 19 characters long, so the nine of PROVA.ANA stand in columns 20 to
  // 28, in white, and yellow resumes in column 29.
  EXPECT_EQ(h.Fg(20, 20), colors::kWhite);
  EXPECT_EQ(h.Fg(20, 28), colors::kWhite);
  EXPECT_EQ(h.Fg(20, 29), colors::kYellow);
  EXPECT_EQ(h.Row(21),
            "Ripartendo con l'anagramma della STESSA frase, verrà creata una NUOVA lista,");
  EXPECT_EQ(h.Row(22), "che non potrà essere salvata in PROVA.ANA, ma in un NUOVO file!");
  EXPECT_EQ(h.Fg(22, 33), colors::kWhite);
}

// Calls the warning by itself, with no result screen behind it. It must hide the cursor on its own
// and return without reading a key; waiting is left to the caller.
TEST(ResultScreen, LoadedFileWarningNamesTheFile) {
  ProgramHarness h;
  Prepare(h, ListState::ListUnchanged, FileState::PhraseSaved, 100);
  ShowFullListWarning(h.program, FullListKind::LoadedFile);
  EXPECT_EQ(h.Row(18), "      ATTENZIONE !!");
  EXPECT_EQ(h.Row(20), "Il file PROVA.ANA contiene 100 anagrammi (numero massimo) !");
  // "Il file " takes eight columns, so the white name starts in column 9.
  EXPECT_EQ(h.Fg(20, 9), colors::kWhite);
  EXPECT_EQ(h.Row(21),
            "Ripartendo con l'anagramma della STESSA frase, verrà creata una NUOVA lista,");
  EXPECT_EQ(h.Row(22), "che non potrà essere salvata in PROVA.ANA, ma in un NUOVO file!");
  EXPECT_FALSE(h.screen().CursorVisible());
  EXPECT_EQ(h.terminal.Reads(), 0);
}

TEST(ResultScreen, F1RedrawsEverythingWithItemOnePreset) {
  ProgramHarness h;
  Prepare(h, ListState::NoList, FileState::NotSaved, 0);
  Complete(h, "CITTA_E_ROMA");
  // Down to item 2, F1, a key for the help page, then Enter: item 1 again.
  h.Keys({keys::kDown, keys::kF1, Key::Char('x')});
  FakeFileFlows fakes;
  try {
    // ResultScreen is called directly, not through RunFrom, so the exception that ends the key
    // script reaches the test and has to be caught here.
    ResultScreen(fakes.Wire(h.program));
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(h.Row(1), "       Anagramma completato !!");
  EXPECT_EQ(h.Row(3), "ROMA E CITTA");
  EXPECT_EQ(h.Row(6), "CITTA E ROMA");
  // After help the loop draws everything and opens the menu anew, which loses the move to item 2:
  // the grey bar is back on row 12.
  EXPECT_EQ(h.Bg(12, 1), colors::kGrey);
  EXPECT_EQ(h.Bg(13, 1), colors::kBlack);
  // The result message beeps once for each of the two drawings; the help page adds no beep.
  EXPECT_EQ(h.screen().BeepCount(), 2);

  // Enter right after the help page chooses item 1, "Crea lista anagrammi".
  ProgramHarness g;
  Prepare(g, ListState::NoList, FileState::NotSaved, 0);
  Complete(g, "CITTA_E_ROMA");
  g.Keys({keys::kDown, keys::kF1, Key::Char('x'), keys::kEnter});
  bool waiting = false;
  try {
    ResultScreen(fakes.Wire(g.program));
  } catch (const KeysExhausted&) {
    // Reached only if the keys run out inside ResultScreen. Had it returned a route, the flag
    // would stay false.
    waiting = true;  // at "Premi un tasto"
  }
  EXPECT_TRUE(waiting);
  EXPECT_EQ(g.program.list.Count(), 1);
}

TEST(ResultScreen, UnsavedWarningIgnoresOtherKeysAndComesBackAfterHelp) {
  ProgramHarness h;
  Prepare(h, ListState::NoList, FileState::NotSaved, 0);
  Complete(h, "CITTA_E_ROMA");
  // Two presses of Down and Enter choose item 3, which brings up the warning. The four keys after
  // that are neither [INVIO] nor [ESC], so it must still be waiting when the script ends.
  h.Keys({keys::kDown, keys::kDown, keys::kEnter, Key::Char('a'), keys::kLeft, keys::kPgDn,
          keys::kDel});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "            ATTENZIONE !!");
  EXPECT_EQ(h.Fg(1, 13), colors::kLightGreen + colors::kBlink);
  // With no list the warning speaks of the phrase; the second half, with three entries, expects
  // the same sentence about the list.
  EXPECT_EQ(h.Row(3), "Ricorda che questa frase NON è stata salvata");
  EXPECT_EQ(h.Row(4), "in un file ! Premi [INVIO] per salvarla adesso,");
  EXPECT_EQ(h.Row(5), "oppure premi [ESC] per NON salvarla e proseguire");
  EXPECT_EQ(h.Fg(3, 1), colors::kYellow);
  EXPECT_EQ(h.screen().BeepCount(), 2);  // the result message and the warning's
  EXPECT_EQ(h.Row(12), "");

  // F1: help page, then the warning again, here about the list.
  ProgramHarness g;
  Prepare(g, ListState::ListUnchanged, FileState::NotSaved, 3);
  Complete(g, "CITTA_E_ROMA");
  g.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kF1,
          Key::Char('x')});
  ASSERT_TRUE(g.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(g.Row(1), "            ATTENZIONE !!");
  EXPECT_EQ(g.Row(3), "Ricorda che questa lista NON è stata salvata");
  // One beep for the result message plus one for each drawing of the warning.
  EXPECT_EQ(g.screen().BeepCount(), 3);  // the warning drawn twice
}

TEST(ResultScreen, UnsavedWarningEscLeadsToTheMainMenuAndDropsTheList) {
  ProgramHarness h;
  Prepare(h, ListState::ListChanged, FileState::NotSaved, 4);
  Complete(h, "CITTA_E_ROMA");
  // "Riparti dall'inizio" is item 5 of this menu.
  h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  // Esc goes on without saving, so the four entries are lost, and the list state must return to
  // NoList along with the count.
  EXPECT_EQ(h.program.list.Count(), 0);
  EXPECT_EQ(h.state().listState, ListState::NoList);
}

TEST(ResultScreen, ViewerLeftWithEscShowsTheSameAnagramAgain) {
  ProgramHarness h;
  Prepare(h, ListState::ListUnchanged, FileState::NotSaved, 0);
  // The partial in the list differs from the pending "CASA" + "BE", so the checks can tell which
  // of the two is on screen.
  h.program.list.Add("RO + MAECITTA");
  h.program.list.Add("CITTA ROMA E");
  Partial(h, "CASA", "BE");
  // "Visualizza la lista" is item 3; the highlight is on the partial entry.
  h.Keys({keys::kDown, keys::kDown, keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "Frase iniziale:");
  h.Keys({keys::kEsc});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "       Anagramma PARZIALE !!");
  EXPECT_EQ(h.Row(6), "CASA + BE");
  EXPECT_EQ(h.program.pending.workText, "CASA");
  EXPECT_EQ(h.program.pending.residueText, "BE");
}

// Three presses of Down and Enter choose item 4. Row 1 must be blank because the result message
// stood there.
TEST(ResultScreen, RestartWithoutFileShowsThePhraseScreenFromACleanScreen) {
  ProgramHarness h;
  Prepare(h, ListState::ListChanged, FileState::NotSaved, 4);
  Complete(h, "CITTA_E_ROMA");
  h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "");
  // Only letters are counted, not spaces: ROMA 4, E 1 and CITTA 5 make 10.
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(h.Row(12), "ROMA E CITTA");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");
  EXPECT_EQ(h.program.list.Count(), 4);
}

// Starting over without a file keeps the list; once the phrase screen
// saved it, the next anagram is offered for list and file.
TEST(ResultScreen, RestartWithoutFileThenSavingOffersAddingToListAndFile) {
  ProgramHarness h;
  Prepare(h, ListState::ListChanged, FileState::NotSaved, 4);
  Complete(h, "CITTA_E_ROMA");
  // "Riparti con la stessa frase", then "Salva la frase in un file" (item 4
  // of the phrase screen), then "Anagramma la frase" and a whole anagram.
  h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter}).Type("prova");
  // The first Enter ends the file name and the second chooses "Anagramma la frase". No Enter
  // follows the typed anagram: using up the last letter completes it and leads to the result
  // screen.
  h.Keys({keys::kEnter, Key::Char('x'), keys::kEnter}).Type("ROMA CITTA E");
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(1), "       Anagramma completato !!");
  EXPECT_EQ(h.Row(6), "ROMA CITTA E");
  EXPECT_EQ(h.Row(9), "La lista contiene  4  anagrammi");
  EXPECT_EQ(h.Row(12), "   Aggiungi alla lista e al file");
  // Saving turned ListChanged into ListUnchanged, and the new anagram is still only pending, hence
  // the count of 4.
  EXPECT_EQ(h.state().listState, ListState::ListUnchanged);
  EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);
  std::string file = "\"ROMA E CITTA\"\r\n";
  // Saving from the phrase screen writes the phrase first and then the four entries kept in the
  // list, each quoted on its own CRLF line. The pending "ROMA CITTA E" is not among them.
  for (int i = 0; i < 4; ++i) file += "\"CITTA ROMA E\"\r\n";
  EXPECT_EQ(h.dir.Read("prova.ana"), file);
}

TEST(ResultScreen, RestartWithAFullListAndFileStartsANewListWithoutFile) {
  ProgramHarness h;
  // The list is full but has a file, the case in which StartOverSamePhrase skips the unsaved-work
  // warning, so no key is needed after the Enter that chooses the item.
  Prepare(h, ListState::ListChanged, FileState::PhraseAndListSaved, 100);
  Complete(h, "CITTA_E_ROMA");
  // "Riparti con la stessa frase" is item 3 of this menu.
  h.Keys({keys::kDown, keys::kDown, keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");
  EXPECT_EQ(h.program.list.Count(), 0);
  // The file state must be reset together with the list: the old file already holds 100 entries,
  // so the next list needs a new one.
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
}

}  // namespace
