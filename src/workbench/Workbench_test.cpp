// SPDX-License-Identifier: MIT
// The workbench on the scripted terminal: what it shows, and where it goes.
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"
#include "support/WorkbenchHarness.h"

namespace {

// Plays scripted keys against the workbench and checks what is left behind: the screen, the state
// and the id of the next screen. A test builds a Bench from a phrase, queues keys with Keys or
// Type, and only then runs it; a run that finds no key left ends there, so the checks see the
// screen as the last key left it. RunWorkbench stops where the workbench hands over, while RunFrom
// goes on into the screens that follow. Rows and columns count from 1, cursorIndex from 0. Row
// drops the blanks at the end of a row, so RowText is used where those count.
struct Bench : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  // With 40-column blanking the tail of "(F1=HELP)" stays beside the notice.
  bool NoticeShown() const {
    // Seven blanks, the 20 characters of the notice and 13 more blanks make exactly 40 columns.
    // The opening bracket of "(F1=HELP)" stood in column 40 and is gone, so the rest begins at
    // column 41 with "F1".
    return Row(25) == "       Tasto non valido !!!" + std::string(13, ' ') + "F1=HELP)";
  }
};

// The key box of a mode, rows 10 to 24: the title, the mode's letter rows,
// the three view rows both modes show, the mode's own keys, the seven line
// rows both show, and the Ins row.
std::vector<std::string> KeyBox(const std::string& title, const std::vector<std::string>& letters,
                                const std::vector<std::string>& modeKeys, const std::string& ins) {
  // The order of the inserts is the order on the screen. Both modes must come to the 15 rows of
  // the box: insert/delete gives 1+1+3+2+7+1 and swap/move 1+2+3+1+7+1, so a row added to one mode
  // has to be made up for in the other.
  std::vector<std::string> rows = {title};
  rows.insert(rows.end(), letters.begin(), letters.end());
  rows.insert(rows.end(), {"[PAGE ↑]  mostra/nascondi la frase iniziale",
                           "[PAGE ↓]  switch vocali+consonanti", "[CURSOR◄ ►] sposta il cursore"});
  rows.insert(rows.end(), modeKeys.begin(), modeKeys.end());
  rows.insert(rows.end(),
              {"[HOME]      cursore a inizio riga", "[END]       cursore a fine riga",
               "[INVIO]     riparti con la STESSA frase", "[CTRL+INVIO] modifica la frase",
               "[ESC]       break (o anagramma parziale)", "[CURSOR ↓]  rimescola il residuo",
               "[CURSOR ↑]  residuo in ordine alfabetico"});
  rows.push_back(ins);
  return rows;
}

// Collects the text only; the colours of the box are checked apart, cell by cell, by the tests
// that use it.
std::vector<std::string> BoxRows(const ProgramHarness& h) {
  std::vector<std::string> rows;
  for (int row = 10; row <= 24; ++row) rows.push_back(h.Row(row));
  return rows;
}

TEST(Workbench, FreshWorkbench) {
  Bench h("ROMA E CITTA");
  EXPECT_EQ(RunWorkbench(h), ScreenId::End);
  // The one read is the one that finds no key, which also gives ScreenId::End above.
  EXPECT_EQ(h.terminal.Reads(), 1);
  EXPECT_EQ(h.Row(1), "");
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), "ROMA E CITTA");
  EXPECT_EQ(h.Fg(3, 1), colors::kWhite);
  EXPECT_EQ(h.Row(6), "");
  EXPECT_EQ(h.screen().CursorRow(), 6);
  EXPECT_EQ(h.screen().CursorCol(), 1);
  EXPECT_TRUE(h.screen().CursorVisible());
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::LowerHalf);
  EXPECT_EQ(h.Row(25), kStatusLine);

  EXPECT_EQ(
      BoxRows(h),
      KeyBox("Tasti in modo INSERT/CANC", {"LETTERE/[SPACE] inserisci lettera/spazio"},
             {"[CANC]      cancella DOPO il cursore", "[BACKSPACE] cancella PRIMA del cursore"},
             "[INS]  passa al modo SCAMBIA/SPOSTA"));
  EXPECT_EQ(h.Fg(10, 1), colors::kBlue);
  EXPECT_EQ(h.Bg(10, 1), colors::kGrey);
  EXPECT_EQ(h.Fg(11, 1), colors::kLightCyan);
  EXPECT_EQ(h.Fg(24, 1), colors::kLightCyan);

  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols40);
  // Spaces do not count towards the target: 4 letters of ROMA, 1 of E and 5 of CITTA make 10,
  // though the phrase has 12 characters.
  EXPECT_EQ(h.bench().targetLetters, 10);

  // The phrase editor opened from the fresh workbench (Ctrl+Enter, then Esc
  // in the unsaved-work warning) comes back to it on Esc.
  Bench edited("ROMA E CITTA");
  edited.Keys({keys::kCtrlEnter, keys::kEsc, keys::kEsc});
  EXPECT_TRUE(edited.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_TRUE(edited.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
  EXPECT_EQ(edited.Row(3), "ROMA E CITTA");
  EXPECT_EQ(edited.Row(10), "Tasti in modo INSERT/CANC");
}

// Taken letters leave holes in the residue, so the others keep their columns: ROMA without R and O
// is two blanks and "MA". With the gap at index 2 the cursor stands in column 3.
TEST(Workbench, TypingMovesLettersFromTheResidue) {
  Bench h("ROMA");
  h.Type("ro");
  RunWorkbench(h);
  EXPECT_EQ(h.Row(6), "RO");
  EXPECT_EQ(h.Fg(6, 1), colors::kYellow);
  EXPECT_EQ(h.screen().CursorCol(), 3);
  EXPECT_EQ(h.program.screen().RowText(3).substr(0, 4), "  MA");
}

TEST(Workbench, SwapMoveModeBoxAndBlockCursor) {
  Bench h("CANER");
  h.Type("cane");
  // After "cane" the gap is at index 4, and Ins puts the cursor on the character before it, index
  // 3. Two steps left reach the A at index 1, which R then replaces: CANE becomes CRNE.
  h.Keys({keys::kIns, keys::kLeft, keys::kLeft, Key::Char('r')});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(6), "CRNE");
  EXPECT_EQ(h.screen().CursorCol(), 2);
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::Block);
  EXPECT_EQ(h.Row(3), " A");  // the R taken, the A home again
  // The empty first letter row is a blank row 11, which keeps the box of this mode at 15 rows.
  EXPECT_EQ(BoxRows(h),
            KeyBox("Tasti in modo SCAMBIA/SPOSTA", {"", "LETTERE     scambia puntato con residuo"},
                   {"[CTRL]+◄ ►  sposta la lettera puntata"}, "[INS]  passa al modo INSERT/CANC"));
  EXPECT_EQ(h.Fg(10, 1), colors::kRed);
  EXPECT_EQ(h.Bg(10, 1), colors::kGrey);
  EXPECT_EQ(h.Fg(12, 1), colors::kLightRed);
  EXPECT_EQ(h.Fg(24, 1), colors::kLightRed);
}

// In each case the last key is the invalid one and those before it only lead to the state in which
// it is invalid. To add a case, keep the invalid key last, because the comparison below drops
// exactly that one.
TEST(Workbench, InvalidKeysShowTheNoticeAndChangeNothing) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"a digit", {Key::Char('c'), Key::Char('1')}},
      {"a comma", {Key::Char('c'), Key::Char(',')}},
      {"an accented letter", {Key::Char('c'), Key::Char('\x85')}},
      {"a letter the residue lacks", {Key::Char('c'), Key::Char('q')}},
      {"Ctrl+Left in insert/delete mode", {Key::Char('c'), keys::kCtrlLeft}},
      {"Del with nothing after the gap", {Key::Char('c'), keys::kDel}},
      {"another function key", {Key::Char('c'), keys::kUnknown}},
      {"Tab with the word panel closed", {Key::Char('c'), keys::kTab}},
      {"Shift+Tab with the word panel closed", {Key::Char('c'), keys::kShiftTab}},
      {"a digit after the word panel was closed",
       {Key::Char('c'), keys::kF2, keys::kF2, Key::Char('1')}},
      {"Del in swap/move mode", {Key::Char('c'), keys::kIns, keys::kDel}},
      {"Backspace in swap/move mode", {Key::Char('c'), keys::kIns, keys::kBackspace}},
      {"Ins on an empty line", {Key::Char('c'), keys::kBackspace, keys::kIns}},
  };
  for (const auto& c : cases) {
    Bench h("CANE");
    h.Keys(c.keys);
    RunWorkbench(h);
    EXPECT_TRUE(h.NoticeShown()) << c.name << " [" << h.Row(25) << "]";
    // Column 8 is the first letter of the notice, after its seven blanks.
    EXPECT_EQ(h.Fg(25, 8), colors::kLightGreen + colors::kBlink) << c.name;
    EXPECT_EQ(h.Bg(25, 8), colors::kRed) << c.name;
    // Exactly one beep also proves that the keys leading up to the invalid one were accepted.
    EXPECT_EQ(h.screen().BeepCount(), 1) << c.name;
    EXPECT_TRUE(h.screen().CursorVisible()) << c.name;
    EXPECT_EQ(h.screen().CursorRow(), 6) << c.name;
    // The same as before the invalid key.
    Bench before("CANE");
    // A second bench plays the same keys without the last one, so its line, residue, cursor and
    // mode are the expected values and need not be written out for each case.
    before.Keys(std::vector<Key>(c.keys.begin(), c.keys.end() - 1));
    RunWorkbench(before);
    EXPECT_EQ(h.bench().workLine, before.bench().workLine) << c.name;
    EXPECT_EQ(h.bench().residue, before.bench().residue) << c.name;
    EXPECT_EQ(h.bench().cursorIndex, before.bench().cursorIndex) << c.name;
    EXPECT_EQ(h.bench().mode, before.bench().mode) << c.name;
    EXPECT_EQ(h.Row(6), before.Row(6)) << c.name;
  }
}

TEST(Workbench, TheNextKeyRestoresTheStatusLineAndIsHandled) {
  Bench h("CANE");
  // The digit brings up the notice. The "a" then has to do two things at once, bring back the
  // status line and place its letter; if it were used up by the first, row 6 would stay empty.
  h.Keys({Key::Char('1'), Key::Char('a')});  // a lower-case letter acts as a capital
  RunWorkbench(h);
  EXPECT_EQ(h.Row(25), kStatusLine);
  EXPECT_EQ(h.Row(6), "A");
  EXPECT_EQ(h.program.screen().RowText(3).substr(0, 4), "C NE");
}

// These keys are valid but have no effect, which must not be taken for an error: no notice, no
// beep, and line and cursor stay as given in the table.
TEST(Workbench, AcceptedKeysWithNothingToDoGiveNoNotice) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::string line;
    int cursor;
  };
  // In the last case the line is "C_A" with the gap at 3. Left moves the gap to 2, and Ins puts
  // the cursor on index 1, the space. The N is in the residue, yet it is not swapped with a space,
  // so the line stays "C_A".
  const Case cases[] = {
      {"Backspace at the start", {keys::kBackspace}, "", 0},
      {"a space after a space", {Key::Char('c'), keys::kSpace, keys::kSpace}, "C_", 2},
      {"Space in swap/move mode", {Key::Char('c'), keys::kIns, keys::kSpace}, "C", 0},
      {"Right on the last character", {Key::Char('c'), keys::kIns, keys::kRight}, "C", 0},
      {"a drag at the end", {Key::Char('c'), keys::kIns, keys::kCtrlRight}, "C", 0},
      {"a letter on a space",
       {Key::Char('c'), Key::Char(' '), Key::Char('a'), keys::kLeft, keys::kIns, Key::Char('n')},
       "C_A",
       1},
  };
  for (const auto& c : cases) {
    Bench h("CANE");
    h.Keys(c.keys);
    RunWorkbench(h);
    EXPECT_FALSE(h.NoticeShown()) << c.name;
    EXPECT_EQ(h.screen().BeepCount(), 0) << c.name;
    EXPECT_EQ(h.bench().workLine, c.line) << c.name;
    EXPECT_EQ(h.bench().cursorIndex, c.cursor) << c.name;
  }
}

// The two phrases lie on either side of the limit: 39 characters still blank 40 columns, 40
// characters blank 80.
TEST(Workbench, BlankingWidthFollowsThePhraseLength) {
  Bench shortOne(std::string(39, 'A'));
  RunWorkbench(shortOne);
  EXPECT_EQ(shortOne.program.con.clearWidth, BlankWidth::Cols40);
  Bench longOne(std::string(40, 'A'));
  RunWorkbench(longOne);
  EXPECT_EQ(longOne.program.con.clearWidth, BlankWidth::Cols80);
}

// The line wraps at 80 cells: index 79 is the last column of row 6, and index 80 is column 1 of
// row 7.
TEST(Workbench, CursorIndex79And80) {
  // With 100 letters even the longest line typed here, 85, leaves some in the residue. Placing
  // them all would complete the anagram and leave the workbench before the cursor could be
  // checked.
  const std::string phrase(100, 'E');
  Bench h79(phrase);
  h79.Type(std::string(79, 'e'));
  RunWorkbench(h79);
  EXPECT_EQ(h79.screen().CursorRow(), 6);
  EXPECT_EQ(h79.screen().CursorCol(), 80);
  EXPECT_EQ(h79.Row(7), "");

  Bench h80(phrase);
  h80.Type(std::string(80, 'e'));
  RunWorkbench(h80);
  EXPECT_EQ(h80.screen().CursorRow(), 7);
  EXPECT_EQ(h80.screen().CursorCol(), 1);
  EXPECT_EQ(h80.Row(6), std::string(80, 'E'));
  EXPECT_EQ(h80.Row(7), "");
  // The rest of the line follows the gap on row 7.
  Bench h(phrase);
  h.Type(std::string(85, 'e'));
  // Five steps back from index 85 put the gap at 80. Its cell is the blank in column 1 of row 7,
  // and the five letters after it follow from column 2.
  h.Keys({keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft, keys::kLeft});
  RunWorkbench(h);
  EXPECT_EQ(h.program.screen().RowText(7).substr(0, 6), " EEEEE");
  EXPECT_EQ(h.screen().CursorCol(), 1);
}

TEST(Workbench, CompletionGoesToTheResultWithoutDrawingTheLineAgain) {
  Bench h("ROMA E CITTA");
  h.Type("roma e citta");
  EXPECT_EQ(RunWorkbench(h), ScreenId::ResultScreen);
  EXPECT_FALSE(h.program.pending.isPartial);
  EXPECT_EQ(h.program.pending.text, "ROMA_E_CITTA");  // spaces kept as "_"
  // Twelve reads for twelve keys: the last letter completes the anagram and the workbench is left
  // without reading again, unlike a run that ends for want of keys.
  EXPECT_EQ(h.terminal.Reads(), 12);
  EXPECT_EQ(h.Row(6), "ROMA_E_CITT");  // the last A was never drawn
}

TEST(Workbench, EscHandsOverAPartialAnagram) {
  for (const FileState fileState : {FileState::NotSaved, FileState::PhraseSaved}) {
    Bench h("CABSEA");
    h.state().fileState = fileState;
    // The letters are taken from the left: C from cell 1, the first A from 2, S from 4 and the
    // second A from 6. That leaves B in cell 3 and E in cell 5, hence the holes in the residue
    // checked below.
    h.Type("casa ");
    h.Keys({keys::kEsc});
    // The unsaved-work warning, when it comes, is left with Esc: not saved.
    if (fileState == FileState::NotSaved) h.Keys({keys::kEsc});
    EXPECT_EQ(RunWorkbench(h), ScreenId::ResultScreen);
    EXPECT_EQ(h.bench().workLine, "CASA_");
    EXPECT_EQ(h.bench().residue, "  B E ");
    const PendingAnagram& pending = h.program.pending;
    EXPECT_TRUE(pending.isPartial);
    // What is handed over is tidied, while the bench keeps its own form: "CASA_" loses its
    // trailing space, and "  B E " its holes.
    EXPECT_EQ(pending.text, "CASA");
    EXPECT_EQ(pending.workText, "CASA");
    EXPECT_EQ(pending.residueText, "BE");
    // The unsaved-work warning speaks of the phrase when it is in no file.
    EXPECT_EQ(h.terminal.EverShowed(3, "Ricorda che questa frase NON è stata salvata"),
              fileState == FileState::NotSaved);
    EXPECT_FALSE(h.terminal.EverShowed(3, "Ricorda che questa lista NON è stata salvata"));
  }
}

TEST(Workbench, EscOnAnEmptyLineRestartsTheProgram) {
  Bench h("CASA");
  // The line is emptied again before Esc, so what counts is whether it holds anything now, not
  // whether something was typed. An empty line gives no partial anagram.
  h.Keys({Key::Char('c'), keys::kBackspace, keys::kEsc});
  h.Keys({keys::kEsc});  // the unsaved-work warning: go on without saving
  EXPECT_EQ(RunWorkbench(h), ScreenId::Restart);
  EXPECT_EQ(h.Row(1), "            ATTENZIONE !!");
  EXPECT_EQ(h.Row(3), "Ricorda che questa frase NON è stata salvata");
}

TEST(Workbench, TheSaveOfTheUnsavedWarningBlanksItsMessagesWhole) {
  // A short phrase blanks 40 columns on the workbench; the file name entry
  // reached through the warning must not keep the tail of an older message.
  Bench h("ROMA");
  h.Keys({Key::Char('r'), keys::kEsc, keys::kEnter});  // the warning: save now
  // Two names are tried in turn, the second with nine characters, one over the limit of 8. The
  // whole of row 15 is compared, so any rest of an earlier message beside the new one fails the
  // test.
  h.Type("a.b").Keys({keys::kEnter}).Type("123456789").Keys({keys::kEnter});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(15), "    Il nome è troppo lungo (> 8) !!");
}

TEST(Workbench, EnterStartsOverWithTheSamePhrase) {
  struct Case {
    FileState before;
    ScreenId next;
    FileState after;
  };
  // Enter asks nothing here, as no key is queued for a warning. A phrase in no file goes to the
  // phrase screen; a saved one starts the workbench again at once, and a saved list falls back to
  // PhraseSaved.
  const Case cases[] = {
      {FileState::NotSaved, ScreenId::PhraseScreen, FileState::NotSaved},
      {FileState::PhraseSaved, ScreenId::EnterWorkbench, FileState::PhraseSaved},
      {FileState::PhraseAndListSaved, ScreenId::EnterWorkbench, FileState::PhraseSaved},
  };
  for (const auto& c : cases) {
    Bench h("ROMA");
    h.state().fileState = c.before;
    h.Keys({Key::Char('r'), keys::kEnter});
    EXPECT_EQ(RunWorkbench(h), c.next);
    EXPECT_EQ(h.state().fileState, c.after);
    // Only this way leaves the workbench, so only here must the blanking width be back at 80
    // columns and the anagram line gone.
    if (c.before == FileState::NotSaved) {
      EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols80);
      EXPECT_EQ(h.Row(6), "");  // a new screen for the phrase screen
      EXPECT_EQ(h.Row(25), kStatusLine);
    }
  }
}

// RunFrom follows the restart into the second workbench, so these checks see the new one: R and O
// are back in the residue and the line is empty.
TEST(Workbench, EnterWithAFileStartsAFreshWorkbenchAtOnce) {
  Bench h("ROMA");
  h.state().fileState = FileState::PhraseAndListSaved;
  h.Keys({Key::Char('r'), Key::Char('o'), keys::kEnter});
  EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(h.bench().workLine, "");
  EXPECT_EQ(h.bench().residue, "ROMA");
  EXPECT_EQ(h.Row(3), "ROMA");
  EXPECT_EQ(h.Row(6), "");
  EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);
}

TEST(Workbench, CtrlEnterOpensTheEditorAndComesBackUnchanged) {
  Bench h("CANE");
  h.Keys({Key::Char('c'), Key::Char('a'), keys::kIns, keys::kCtrlEnter});
  h.Keys({keys::kEsc});  // the unsaved-work warning: go on without saving
  EXPECT_EQ(RunWorkbench(h), ScreenId::PhraseEditor);
  EXPECT_TRUE(h.terminal.EverShowed(3, "Ricorda che questa frase NON è stata salvata"));
  // The editor opened from the workbench goes back to it.
  h.Keys({keys::kEsc});
  EXPECT_TRUE(h.RunFrom(ScreenId::PhraseEditor, ScreenId::EnterWorkbench));
  EXPECT_EQ(h.Row(6), "CA");
  EXPECT_EQ(h.Row(10), "Tasti in modo SCAMBIA/SPOSTA");
  // The editor left without a change: the workbench as it was.
  h.program.con.clearWidth = BlankWidth::Cols80;
  h.screen().Clear();
  EXPECT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
  EXPECT_EQ(h.Row(6), "CA");
  EXPECT_EQ(h.screen().CursorCol(), 2);
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::Block);
  EXPECT_EQ(h.Row(10), "Tasti in modo SCAMBIA/SPOSTA");
  EXPECT_EQ(h.Row(3), "  NE");
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols40);
}

TEST(Workbench, F1ShowsHelpThenRebuildsTheWholeScreen) {
  Bench h("CIAO MONDO");
  h.Keys({Key::Char('c'), Key::Char('i'), keys::kPgDn, keys::kPgUp, keys::kIns, keys::kF1,
          Key::Char('x')});
  RunWorkbench(h);
  // Seven keys are queued and the eighth read finds none. The "x" is used up by the help page; on
  // the workbench it would be invalid, since the phrase has no X, and would replace the status
  // line checked below.
  EXPECT_EQ(h.terminal.Reads(), 8);  // the help page waited for its own key
  // Rows 1-2 blank and the plain residue, the flags kept.
  EXPECT_EQ(h.Row(1), "");
  // The residue is drawn plain with the holes of C and I, although splitVowels is still true: flag
  // and screen differ until the residue is next drawn.
  EXPECT_EQ(h.Row(3), "  AO MONDO");
  EXPECT_TRUE(h.bench().splitVowels);
  EXPECT_TRUE(h.bench().showSourcePhrase);
  EXPECT_EQ(h.Row(6), "CI");
  EXPECT_EQ(h.screen().CursorCol(), 2);
  EXPECT_EQ(h.screen().GetCursorShape(), CursorShape::Block);
  EXPECT_EQ(h.Row(10), "Tasti in modo SCAMBIA/SPOSTA");
  EXPECT_EQ(h.Row(25), kStatusLine);
}

TEST(Workbench, F1ShowsThePageOfTheMode) {
  Bench insert("CANE");
  // F1 is the last key, so the run ends with the help page still up and it can be compared. The
  // mode picks the page: 9 for insert/delete, 8 for swap/move.
  insert.Keys({Key::Char('c'), keys::kF1});
  RunWorkbench(insert);
  EXPECT_TRUE(ShowsHelpPage(insert.terminal.Shown(), 9));

  Bench swap("CANE");
  swap.Keys({Key::Char('c'), keys::kIns, keys::kF1});
  RunWorkbench(swap);
  EXPECT_TRUE(ShowsHelpPage(swap.terminal.Shown(), 8));

  // After the page's key the workbench stands again as it was.
  Bench before("CANE"), after("CANE");
  before.Keys({Key::Char('c'), Key::Char('a'), keys::kIns, keys::kLeft});
  after.Keys({Key::Char('c'), Key::Char('a'), keys::kIns, keys::kLeft, keys::kF1, Key::Char('x')});
  RunWorkbench(before);
  RunWorkbench(after);
  EXPECT_TRUE(SameScreen(after.terminal.Shown(), before.terminal.Shown()));
}

TEST(Workbench, AfterHelpTheFlagsToggleFromTheirKeptValues) {
  Bench h("CIAO MONDO");
  // PgUp sets the phrase flag, and help then blanks the phrase but not the flag. The second PgUp
  // therefore turns it off, and row 1 stays blank instead of showing the phrase. Taking the C
  // redraws the residue, now split.
  h.Keys({keys::kPgUp, keys::kPgDn, keys::kF1, Key::Char('x'), keys::kPgUp, Key::Char('c')});
  RunWorkbench(h);
  EXPECT_FALSE(h.bench().showSourcePhrase);
  EXPECT_EQ(h.Row(1), "");
  // The next residue redraw brings the split form back.
  EXPECT_EQ(h.Row(3), "IAOOO");
  // The split form closes the holes: the taken C leaves no blank before "MND".
  EXPECT_EQ(h.Row(4), "MND");
}

TEST(Workbench, SourcePhraseOnRowsOneAndTwo) {
  const std::string phrase =
      "LA VITA E BELLA MA IL MARE E PIU BELLO DI QUANTO SI POSSA DIRE CON "
      "LE PAROLE DI OGNI GIORNO";
  ASSERT_GT(phrase.size(), 80u);
  Bench h(phrase);
  h.Keys({keys::kPgUp});
  RunWorkbench(h);
  // The phrase has 91 characters and the 80th is the space after "DI". RowText keeps that blank at
  // the end of row 1; Row would drop it and the joined text would be one short.
  EXPECT_EQ(h.program.screen().RowText(1) + h.Row(2), phrase);
  EXPECT_EQ(h.Fg(1, 1), colors::kYellow);  // the yellow the anagram line left

  Bench again(phrase);
  again.Keys({keys::kPgUp, keys::kPgUp});
  RunWorkbench(again);
  EXPECT_EQ(again.Row(1), "");
  EXPECT_EQ(again.Row(2), "");

  // Right after the status line came back, in white.
  Bench white("CANE");
  // The digit is there for its notice: PgUp first restores the status line, which leaves white as
  // the colour in force for the phrase.
  white.Keys({Key::Char('1'), keys::kPgUp});
  RunWorkbench(white);
  EXPECT_EQ(white.Row(1), "CANE");
  EXPECT_EQ(white.Fg(1, 1), colors::kWhite);
}

TEST(Workbench, SortedResidueIsGreenUntilItsNextRedraw) {
  Bench h("CIAO");
  h.Keys({Key::Char('i'), keys::kUp});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(3), "ACO");
  EXPECT_EQ(h.Fg(3, 1), colors::kLightGreen);
  EXPECT_TRUE(h.bench().residueCompact);

  Bench next("CIAO");
  next.Keys({Key::Char('i'), keys::kUp, Key::Char('c')});
  RunWorkbench(next);
  // Taking a letter after the sort leaves a hole again: "ACO" without C is "A O". This redraw also
  // ends the green.
  EXPECT_EQ(next.program.screen().RowText(3).substr(0, 3), "A O");
  EXPECT_EQ(next.Fg(3, 1), colors::kWhite);

  // A letter given back after a sort is appended and the blanks vanish.
  Bench back("CIAO");
  back.Keys({Key::Char('i'), keys::kUp, Key::Char('c'), keys::kBackspace});
  RunWorkbench(back);
  EXPECT_EQ(back.Row(3), "AOC");
}

TEST(Workbench, ShuffleKeepsTheLettersAndDrawsOncePerLetter) {
  Bench h("ROMA E CITTA");
  h.program.random.Seed(10.0);
  h.Keys({Key::Char('r'), keys::kDown});
  RunWorkbench(h);
  // One draw for each letter left: ten in the phrase less the R make nine. A change in the number
  // of draws would shift the random sequence for whatever draws next.
  EXPECT_EQ(h.program.random.Draws(), 9);
  std::string shown = h.Row(3);
  EXPECT_EQ(shown.size(), 9u);
  // The shuffled order is not fixed by the test. Sorting the row shows that no letter was lost or
  // doubled and that the blanks are gone.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, "AACEIMOTT");
  EXPECT_EQ(h.Fg(3, 1), colors::kWhite);
}

TEST(Workbench, SplitResidueVowelsOverConsonants) {
  Bench h("CIAO MONDO");
  h.Keys({keys::kPgDn});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(3), "IAOOO");
  EXPECT_EQ(h.Fg(3, 1), colors::kLightRed);
  EXPECT_EQ(h.Row(4), "CMND");
  EXPECT_EQ(h.Fg(4, 1), colors::kWhite);

  Bench sorted("CIAO MONDO");
  // The sort keeps the split form and works within it: the vowels IAOOO become AIOOO, and both
  // rows turn green.
  sorted.Keys({keys::kPgDn, keys::kUp});
  RunWorkbench(sorted);
  EXPECT_EQ(sorted.Row(3), "AIOOO");
  EXPECT_EQ(sorted.Fg(3, 1), colors::kLightGreen);
  EXPECT_EQ(sorted.Fg(4, 1), colors::kLightGreen);

  Bench none("BCD");
  none.Keys({keys::kPgDn});
  RunWorkbench(none);
  // Without vowels row 3 stays empty; the consonants do not move up.
  EXPECT_EQ(none.Row(3), "");
  EXPECT_EQ(none.Row(4), "BCD");
}

TEST(Workbench, ResumedPartial) {
  const PartialParts taken{"CASA BELLA", "XY"};
  Bench h("CASA BELLA XY");
  h.state().fileState = FileState::PhraseAndListSaved;
  h.program.list.Add("CASA BELLA + XY");
  RunWorkbench(h, taken);
  // A resumed line starts with the gap at index 0, so column 1 is blank and the text begins in
  // column 2.
  EXPECT_EQ(h.Row(6), " CASA_BELLA");
  EXPECT_EQ(h.screen().CursorCol(), 1);
  EXPECT_EQ(h.Row(3), "XY");
  EXPECT_TRUE(h.bench().residueCompact);
  EXPECT_EQ(h.state().listState, ListState::ListUnchanged);
  EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);

  // Placing the last letters completes it.
  Bench done("CASA BELLA XY");
  // End comes first because the gap is at the start; without it the new characters would go before
  // CASA. The space and the two letters then use up the residue, which completes the phrase.
  done.Keys({keys::kEnd, Key::Char(' '), Key::Char('x'), Key::Char('y')});
  EXPECT_EQ(RunWorkbench(done, taken), ScreenId::ResultScreen);
  EXPECT_EQ(done.program.pending.text, "CASA_BELLA_XY");
}

TEST(Workbench, ALineOnceWiderThanFortyColumnsIsBlankedWhole) {
  // 20 letters with a space after each: 40 characters and the gap.
  Bench h("ABCDEFGHIJKLMNOPQRSTU");
  for (char c = 'a'; c <= 't'; ++c) h.Keys({Key::Char(c), keys::kSpace});
  // Ten Backspaces take away five letters and five spaces, from 40 characters down to 30, which
  // ends the line at "O_". Nothing of the wider line may be left beyond that, even though the
  // width in force is 40 columns.
  for (int i = 0; i < 10; ++i) h.Keys({keys::kBackspace});
  RunWorkbench(h);
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols40);
  EXPECT_EQ(h.Row(6), "A_B_C_D_E_F_G_H_I_J_K_L_M_N_O_");
}

}  // namespace
