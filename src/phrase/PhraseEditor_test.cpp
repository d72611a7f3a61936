// SPDX-License-Identifier: MIT
#include "phrase/PhraseEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

using keys::kBackspace, keys::kDel, keys::kEnd, keys::kHome, keys::kLeft, keys::kRight;

// The editor opened on a phrase that has a saved list of two anagrams.
void OpenOn(ProgramHarness& h, const std::string& phrase) {
  h.state().sourcePhrase = phrase;
  h.list().SetPhrase(phrase);
  h.list().Add("ANAGRAMMA");
  h.list().Add("ALTRO + RESTO");
  // These two states differ from what Confirm leaves behind (NoList and NotSaved), so a test can
  // tell a dropped list from an untouched one by the states as well as by the count of two.
  h.state().listState = ListState::ListUnchanged;
  h.state().fileState = FileState::PhraseSaved;
}

// A partial taken back from the list, waiting for the workbench.
const PartialParts kWaiting{"ALTRO", "RESTO"};

// Runs the editor by itself, opened from the screen that Esc goes back to,
// with a partial waiting: returns the route it hands over.
Route RunEditor(ProgramHarness& h, ScreenId back = ScreenId::PhraseScreen) {
  // Calls the editor directly instead of through the screen loop, so that the returned Route,
  // partial included, can be examined. The queued keys must end in Enter or Esc, the only two keys
  // that make PhraseEditor return.
  return PhraseEditor(h.program, back, kWaiting);
}

// No keys are queued, so the run ends with the editor still open and waiting for its first key.
// What is checked is the first drawing by DrawFrame and DrawPhrase.
TEST(PhraseEditor, Frame) {
  ProgramHarness h;
  OpenOn(h, "CIAO MONDO");
  // Starts from the other width, so that the Cols80 found further down can only have been set by
  // the editor.
  h.program.con.clearWidth = BlankWidth::Cols40;
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.Row(1), "      MODIFICA LA FRASE !");
  EXPECT_EQ(h.Fg(1, 1), colors::kWhite + colors::kBlink);
  // The title is 30 characters long with its five trailing blanks. The row text is compared
  // without those blanks, so the blue at column 30 and the black at column 31 are what prove its
  // full width.
  EXPECT_EQ(h.Bg(1, 30), colors::kBlue);
  EXPECT_EQ(h.Bg(1, 31), colors::kBlack);
  EXPECT_EQ(h.Row(6), "CIAO MONDO");
  EXPECT_EQ(h.Fg(6, 1), colors::kWhite);
  EXPECT_EQ(h.Row(7), "");
  const std::vector<std::string> help = {
      "---- Usa i tasti-cursore per spostarti lungo la frase",
      "---- [HOME] --> inizio frase; [END] --> fine frase",
      "---- [BACKSPACE] cancella PRIMA del cursore",
      "---- [CANC] cancella SOTTO il cursore",
      "---- Inserisci solo LETTERE o SPAZI (PRIMA del cursore)",
      "",
      "Infine: premi [INVIO] per confermare la modifica,",
      "o [ESC] per annullarla e tornare al menu precedente",
  };
  // Rows 15 to 22. The empty entry is row 20, left by the NewLine between the key list and the
  // closing two lines.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(h.Row(15 + i), help[static_cast<std::size_t>(i)]);
  EXPECT_EQ(h.Fg(15, 1), colors::kYellow);
  EXPECT_EQ(h.Fg(22, 1), colors::kYellow);
  // The editor blanks its status and message lines over the whole row.
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols80);
  EXPECT_EQ(h.Row(25), kStatusLine);
  EXPECT_EQ(h.screen().CursorRow(), 6);
  EXPECT_EQ(h.screen().CursorCol(), 1);
  EXPECT_TRUE(h.screen().CursorVisible());
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::LowerHalf);
}

struct KeyCase {
  const char* what;
  std::string phrase;
  std::vector<Key> keys;
  std::string row6;  // the working copy as shown
  // For these short phrases the column equals EditLine's position, which runs from 1 to the length
  // plus one: 5 on CIAO is the place after the O.
  int col;           // the cursor, on row 6
};

TEST(PhraseEditor, EditingKeys) {
  // Every case starts at position 1 and none ends in Enter or Esc, so the working copy is read
  // while still being edited. In the insertion case, x gives XCIAO at position 2, End goes to 5
  // (on the O), z gives XCIAZO at 6, Right goes to 7, and the blank and M end at 9. End stops on
  // the last character, so one more Right is needed to append.
  const KeyCase cases[] = {
      {"Left stops at 1", "CIAO", {kRight, kLeft, kLeft, kLeft}, "CIAO", 1},
      {"Right stops after the last",
       "CIAO",
       {kRight, kRight, kRight, kRight, kRight, kRight},
       "CIAO",
       5},
      {"End stops on the last", "CIAO", {kEnd}, "CIAO", 4},
      {"Home goes back to 1", "CIAO", {kEnd, kHome}, "CIAO", 1},
      {"Backspace at 1 does nothing", "CIAO", {kBackspace}, "CIAO", 1},
      {"Backspace removes before the cursor", "CIAO", {kRight, kRight, kBackspace}, "CAO", 2},
      {"Backspace after the end", "CIAO", {kEnd, kRight, kBackspace}, "CIA", 4},
      {"Del at 1 does nothing", "CIAO", {kDel}, "CIAO", 1},
      {"Del after the end does nothing", "CIAO", {kEnd, kRight, kDel}, "CIAO", 5},
      {"Del removes under the cursor", "CIAO", {kRight, kDel}, "CAO", 2},
      {"Del on the last moves onto the new last", "CIAO", {kEnd, kDel}, "CIA", 3},
      {"letters go in before the cursor",
       "CIAO",
       {Key::Char('x'), kEnd, Key::Char('z'), kRight, keys::kSpace, Key::Char('M')},
       "XCIAZO M",
       9},
      {"lower case goes in as capitals",
       "",
       {Key::Char('m'), Key::Char('a'), Key::Char('r'), Key::Char('E')},
       "MARE",
       5},
      {"no other key changes anything",
       "CIAO",
       {kRight, Key::Char('1'), Key::Char(','), Key::Char('\''), Key::Char('-'), Key::Char('\x8A'),
        Key::Char('\xB7'), keys::kUp, keys::kDown, keys::kPgUp, keys::kPgDn, keys::kIns,
        keys::kCtrlLeft, keys::kCtrlEnter, keys::kTab, keys::kUnknown},
       "CIAO",
       2},
      {"emptied: End and Home stay at 1", "AB", {kEnd, kDel, kRight, kBackspace, kEnd}, "", 1},
      {"emptied: Home", "AB", {kRight, kRight, kBackspace, kBackspace, kHome}, "", 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness h;
    OpenOn(h, c.phrase);
    h.Keys(c.keys);
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
    EXPECT_EQ(h.Row(6), c.row6);
    EXPECT_EQ(h.Row(7), "");
    EXPECT_EQ(h.screen().CursorRow(), 6);
    EXPECT_EQ(h.screen().CursorCol(), c.col);
    EXPECT_TRUE(h.screen().CursorVisible());
    // Characters that are neither letters nor blanks are refused silently. ApplyKey beeps only
    // when the line is full.
    EXPECT_EQ(h.screen().BeepCount(), 0);
    // The phrase itself changes only on confirm.
    EXPECT_EQ(h.state().sourcePhrase, c.phrase);
  }
}

TEST(PhraseEditor, PhraseOver80CharactersRunsOnToRow7) {
  struct Case {
    std::vector<Key> keys;
    int row, col;
  };
  // 81 characters, one more than a row holds. DrawPhrase splits position minus one by 80: End is
  // position 81, so index 80, row 7 column 1. Left gives index 79, row 6 column 80, and Right
  // gives index 81, row 7 column 2.
  const std::string phrase = std::string(80, 'A') + "B";
  for (const Case& c :
       {Case{{kEnd}, 7, 1}, Case{{kEnd, kLeft}, 6, 80}, Case{{kEnd, kRight}, 7, 2}}) {
    ProgramHarness h;
    OpenOn(h, phrase);
    h.Keys(c.keys);
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
    EXPECT_EQ(h.screen().RowText(6), std::string(80, 'A'));
    EXPECT_EQ(h.Row(7), "B");
    EXPECT_EQ(h.screen().CursorRow(), c.row);
    EXPECT_EQ(h.screen().CursorCol(), c.col);
  }
}

TEST(PhraseEditor, DeletingFromRow7BlanksWhatWasThere) {
  ProgramHarness h;
  OpenOn(h, std::string(80, 'A') + "BC");
  // From 82 characters, each Del on the last one steps the cursor back with it: position 82, then
  // 81, then 80, which is the end of row 6. The text then needs one row only, but DrawPhrase still
  // blanks both, or the old B would stay on row 7.
  h.Keys({kEnd, kDel, kDel});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.Row(7), "");
  EXPECT_EQ(h.screen().CursorRow(), 6);
  EXPECT_EQ(h.screen().CursorCol(), 80);
}

TEST(PhraseEditor, InsertionBeyondTheTwoRowsIsRefusedWithABeep) {
  ProgramHarness h;
  // One below the limit of 159: x fits and y is refused with the single beep. End and Right then
  // reach position 160, index 159, the last cell of row 7. With one more character in the line,
  // that position would fall on row 8.
  OpenOn(h, std::string(158, 'A'));
  h.Keys({Key::Char('x'), Key::Char('y'), kEnd, kRight});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.screen().BeepCount(), 1);
  EXPECT_EQ(h.Row(6), "X" + std::string(79, 'A'));
  EXPECT_EQ(h.Row(7), std::string(79, 'A'));
  // The cursor after the last character is still on the display.
  EXPECT_EQ(h.screen().CursorRow(), 7);
  EXPECT_EQ(h.screen().CursorCol(), 80);
  EXPECT_EQ(h.Row(8), "");
}

TEST(PhraseEditor, HelpPage13ThenTheEditorAsItWas) {
  ProgramHarness h;
  OpenOn(h, "CIAO");
  h.Keys({kRight, kRight, Key::Char('z'), keys::kF1});
  // No key is left to close the help page, so the run ends with it on display.
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_NE(h.Row(1).find("13"), std::string::npos);
  // The key that closes the page is not taken as an edit.
  h.Keys({kRight, kRight, Key::Char('z'), keys::kF1, Key::Char('k')});
  // A second run on the same harness opens the editor on a fresh copy of CIAO, because the first
  // run never confirmed its Z. Two Rights and z give CIZAO with the cursor at 4, and both must
  // survive the redraw after the help page.
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.Row(1), "      MODIFICA LA FRASE !");
  EXPECT_EQ(h.Row(6), "CIZAO");
  EXPECT_EQ(h.Row(15), "---- Usa i tasti-cursore per spostarti lungo la frase");
  EXPECT_EQ(h.Row(25), kStatusLine);
  EXPECT_EQ(h.screen().CursorCol(), 4);
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::LowerHalf);
}

TEST(PhraseEditor, ConfirmDropsTheListAndShowsThePhraseScreen) {
  ProgramHarness h;
  OpenOn(h, "CIAO MONDO");
  // Enter without any edit still drops the list: Confirm does not compare the new text with the
  // old.
  h.Keys({keys::kEnter});
  const Route next = RunEditor(h);
  EXPECT_EQ(next, ScreenId::PhraseScreen);
  EXPECT_EQ(h.state().sourcePhrase, "CIAO MONDO");
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.state().listState, ListState::NoList);
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
  // Confirm returns a bare screen, so the partial given to RunEditor does not travel on. It
  // belonged to the phrase that was replaced.
  EXPECT_FALSE(next.partial);
  // The phrase screen on a new screen, offering the save again.
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.Row(1), "");
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO MONDO");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");
}

TEST(PhraseEditor, ConfirmRemovesExtraBlanks) {
  ProgramHarness h;
  OpenOn(h, "CIAO MONDO");
  // Puts two extra blanks before MONDO, two at the start and one at the end. Confirm first
  // collapses each run to one blank, then trims the two ends, which leaves the phrase as it was.
  h.Keys({kRight, kRight, kRight, kRight, kRight, Key::Char(' '), Key::Char(' '), kHome,
          Key::Char(' '), Key::Char(' '), kEnd, kRight, Key::Char(' '), keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.state().sourcePhrase, "CIAO MONDO");
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO MONDO");
}

TEST(PhraseEditor, ConfirmingOnlyBlanksLeadsToTheMainMenu) {
  ProgramHarness h;
  OpenOn(h, "AB");
  h.Keys({kEnd, kRight, kBackspace, kBackspace, Key::Char(' '), Key::Char(' '), Key::Char(' '),
          keys::kEnter});
  // The three blanks collapse to one and trim to nothing, hence the main menu. The list is gone
  // all the same, since Confirm drops it before looking at the text.
  EXPECT_EQ(RunEditor(h), ScreenId::MainMenu);
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
}

TEST(PhraseEditor, ConfirmedPhraseOver120IsRefusedByThePhraseScreen) {
  ProgramHarness h;
  // 60 + 1 + 59 makes exactly 120, and the c brings it to 121. The editor takes up to 159, so it
  // is the phrase screen that applies the limit of 120, and the blank counts towards it.
  OpenOn(h, std::string(60, 'A') + " " + std::string(59, 'B'));
  h.Keys({Key::Char('c'), keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor));
  EXPECT_EQ(h.state().sourcePhrase.size(), 121u);
  EXPECT_EQ(h.Row(17), "Troppo LUNGA (> 120 caratteri) ! Premi un tasto");
}

TEST(PhraseEditor, CancelGoesBackWhereItWasOpenedFromAndChangesNothing) {
  // The screen the editor was opened from, and the one Esc goes back to.
  struct Case {
    ScreenId openedFrom;
    ScreenId next;
  };
  for (const Case c : {Case{ScreenId::PhraseScreen, ScreenId::PhraseScreen},
                       Case{ScreenId::EnterWorkbench, ScreenId::RedrawWorkbench},
                       Case{ScreenId::RedrawWorkbench, ScreenId::RedrawWorkbench},
                       Case{ScreenId::ResultScreen, ScreenId::ResultScreen}}) {
    SCOPED_TRACE(static_cast<int>(c.openedFrom));
    // Through the screens: the one drawn after Esc is the one it went back
    // to. (The workbench needs its work in hand: Workbench_test has it.)
    if (c.next != ScreenId::RedrawWorkbench) {
      ProgramHarness run;
      OpenOn(run, "CIAO");
      // The working copy becomes XCIAO and then XCIO, so it really differs from the phrase when
      // Esc throws it away.
      run.Keys({Key::Char('x'), kEnd, kBackspace, keys::kEsc});
      ASSERT_TRUE(run.RunFrom(ScreenId::PhraseEditor, c.openedFrom));
      EXPECT_EQ(run.terminal.shown.size(), 5u);  // four in the editor, one after it
      if (c.next == ScreenId::PhraseScreen) {
        EXPECT_EQ(run.Row(12), "CIAO");
        EXPECT_EQ(run.Row(17), "   Anagramma la frase");
      } else {
        EXPECT_EQ(run.Row(1), "       Anagramma completato !!");
        EXPECT_EQ(run.Row(10), "Sposta con i cursori ↓ ↑ e scegli con INVIO");
      }
    }

    ProgramHarness h;
    OpenOn(h, "CIAO");
    h.Keys({Key::Char('x'), kEnd, kBackspace, keys::kEsc});
    // The editor hands back the screen it is given without changing it, so the expected screen
    // itself is passed here.
    const Route next = RunEditor(h, c.next);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(h.state().sourcePhrase, "CIAO");
    EXPECT_EQ(h.list().Count(), 2);
    EXPECT_EQ(h.state().listState, ListState::ListUnchanged);
    EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);
    // Unlike Enter, Esc must carry the partial on, or the workbench would lose what was waiting
    // for it.
    EXPECT_EQ(next.partial, std::optional(kWaiting));
    // A new screen: nothing left of the editor.
    EXPECT_EQ(h.Row(1), "");
    EXPECT_EQ(h.Row(6), "");
    EXPECT_EQ(h.Row(25), kStatusLine);
  }
}

TEST(PhraseEditor, FromTheLoadedFileScreenEscLeadsToThePhraseScreen) {
  ProgramHarness h;
  h.state().fileName = "prova.ana";
  // The phrase is set on the list alone, not in the state, and it is still the one the phrase
  // screen shows after Esc.
  h.list().SetPhrase("CIAO MONDO");
  h.list().Add("MONDO CIAO");
  h.state().listState = ListState::ListUnchanged;
  h.state().fileState = FileState::PhraseSaved;
  h.Keys({keys::kDown, keys::kDown, keys::kEnter, Key::Char('x'), keys::kEsc});
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO MONDO");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
  EXPECT_EQ(h.list().Count(), 1);
  EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);
}

TEST(PhraseEditor, TypedPhraseEditedAndConfirmed) {
  ProgramHarness h;
  // Main menu, new phrase, "Modifica la frase iniziale", then the edit.
  h.Keys({keys::kEnter}).Type("Roma \x8A citt\x85").Keys({keys::kEnter});
  // The third menu entry opens the editor on ROMA E CITTA. End stops on the last A, so Backspace
  // takes the T before it and the o goes in at that place: CITTA, CITA, CITOA.
  h.Keys({keys::kDown, keys::kDown, keys::kEnter, kEnd, kBackspace, Key::Char('o'), keys::kEnter});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(h.Row(12), "ROMA E CITOA");
  // Confirm itself writes only the state's phrase. By the time the phrase screen is up, the list
  // must carry the new one too.
  EXPECT_EQ(h.list().Phrase(), "ROMA E CITOA");

  // Edited again from the phrase screen it came to, Esc goes back there.
  ProgramHarness again;
  again.Keys({keys::kEnter}).Type("Roma \x8A citt\x85").Keys({keys::kEnter});
  again.Keys(
      {keys::kDown, keys::kDown, keys::kEnter, kEnd, kBackspace, Key::Char('o'), keys::kEnter});
  // The editor is opened a second time from the phrase screen that the first Enter led to, and Esc
  // must keep the edit already confirmed.
  again.Keys({keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  ASSERT_TRUE(again.Run());
  EXPECT_EQ(again.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(again.Row(12), "ROMA E CITOA");
  EXPECT_EQ(again.Row(17), "   Anagramma la frase");
}

}  // namespace
