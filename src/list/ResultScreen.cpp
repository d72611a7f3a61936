// SPDX-License-Identifier: MIT
#include "list/ResultScreen.h"

#include "core/ListFileFlows.h"
#include "core/ListLifecycle.h"
#include "core/MenuItem.h"
#include "core/Program.h"
#include "core/WorkLineText.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "list/ResultActions.h"
#include "list/Warnings.h"

namespace {

constexpr int kPhraseRow = 3;  // and 4
constexpr int kAnagramRow = 6;
constexpr int kListCountRow = 9;
constexpr int kMenuFirstRow = 12;

// The text the anagram goes into the list with: the line's words, and for
// a partial "+" and the residue.
void SetListText(PendingAnagram& a) {
  a.text = a.isPartial ? JoinPartial(a.workText, a.residueText) : ToAnagramText(a.text);
}

// Row 6 on: the anagram, piece by piece, so that a piece that does not fit
// in the rest of row 6 starts on row 7.
void DrawAnagram(Program& p) {
  TextScreen& s = p.screen();
  const PendingAnagram& a = p.pending;
  s.ShowCursor(false);
  s.Locate(kAnagramRow, 1);
  s.SetColor(colors::kYellow, colors::kBlack);
  if (a.isPartial) {
    s.Write(a.workText);
    s.Write(" + ");
    s.SetColor(colors::kRed, colors::kBlack);
    // Without colours the residue is bold, as the split residue's vowels are.
    s.SetEmphasis(true);
    s.Write(a.residueText);
    ShowMessage(p.con, kMessageRow, "       Anagramma PARZIALE !!       ");
  } else {
    s.Write(a.text);
    ShowMessage(p.con, kMessageRow, "       Anagramma completato !!       ");
  }
}

// Ctrl+U, the workbench's undo: the anagram just completed goes back to the
// workbench, the action that completed it undone.
const Key kTakeBackKey = Key::Ctrl('U');

// A complete anagram from the workbench, not yet in the list, whose work
// has a step to undo.
bool Undoable(const Program& p) {
  return !p.pending.isPartial && p.state.listState != ListState::ListChanged &&
         p.undo.UndoSteps() > 0;
}

void DrawResultScreen(Program& p) {
  TextScreen& s = p.screen();
  p.con.clearWidth = BlankWidth::Cols80;
  NewScreen(p.con);
  ClearRows(p.con, kPhraseRow, 2, BlankWidth::Cols80);
  s.Locate(kPhraseRow, 1);
  WriteIn(s, colors::kWhite, p.state.sourcePhrase);
  DrawAnagram(p);
  s.Locate(kListCountRow, 1);
  WriteIn(s, colors::kYellow, "La lista contiene ");
  WriteNumberIn(s, colors::kWhite, p.list.Count());
  WriteIn(s, colors::kYellow, " anagrammi");
  s.SetColor(colors::kWhite, colors::kBlack);
}

}  // namespace

Route ResultScreen(Program& p) {
  ProgramState& st = p.state;
  SetListText(p.pending);
  for (;;) {
    DrawResultScreen(p);
    const FileState menuFileState = st.fileState;
    const ResultMenu menu = BuildResultMenu(st.listState, st.fileState, p.list.IsFull());
    if (menu.warning) ShowFullListWarning(p, *menu.warning);
    const bool undoable = Undoable(p);
    const MenuAnswer answer =
        ChooseMenuItem(p.con, menu.items, kMenuFirstRow,
                       undoable ? std::optional<Key>(kTakeBackKey) : std::nullopt);
    if (answer.otherKey) return ScreenId::UndoOnWorkbench;
    if (answer.HelpAsked()) {
      ShowHelpPage(p.con, HelpPageId::ResultMenu);
      continue;
    }
    return CarryOutResultItem(p, *answer.item, menuFileState);
  }
}

Route StartOverSamePhrase(Program& p, std::optional<PartialParts> waiting) {
  p.state.sourcePhrase = p.list.Phrase();
  if (!p.list.IsFull()) return {ScreenId::EnterWorkbench, std::move(waiting)};
  if (p.state.fileState == FileState::NotSaved) {
    // A full list in no file (a partial taken back from it in the viewer)
    // would be dropped without a word: it gets its last chance to be saved.
    ShowUnsavedWorkWarning(p, UnsavedSubject::List);
  }
  // The next anagram starts a new list, which can only go to a new file.
  lifecycle::FullListStartedOver(p);
  NewScreen(p.con);
  return {ScreenId::PhraseScreen, std::move(waiting)};
}
