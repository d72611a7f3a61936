// SPDX-License-Identifier: MIT
#include "workbench/WorkbenchKeys.h"

#include "core/Constants.h"
#include "core/Program.h"
#include "platform/Key.h"
#include "workbench/Residue.h"
#include "workbench/WordPanel.h"
#include "workbench/WorkLineEdits.h"
#include "workbench/WorkbenchUndo.h"
#include "workbench/WorkbenchView.h"

namespace {

char ToUpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The residue is drawn again after a change; a line left empty is always
// in insert/delete mode.
void ResidueChanged(Program& p, bool sorted = false) {
  if (p.bench.workLine.empty()) p.bench.mode = WorkbenchMode::InsertDeleteMode;
  p.bench.residueSorted = sorted;
  RedrawResidue(p, sorted);
}

bool InSwapMove(const Program& p) {
  return p.bench.mode == WorkbenchMode::SwapMoveMode;
}

// The named keys that edit the line or the residue.
KeyOutcome EditingKey(Program& p, const Key& key) {
  WorkbenchState& b = p.bench;
  const std::string& phrase = p.state.sourcePhrase;
  const int length = static_cast<int>(b.workLine.size());
  switch (key.name()) {
    case KeyName::Right:
      CursorRight(b);
      break;
    case KeyName::Left:
      CursorLeft(b);
      break;
    case KeyName::Home:
      CursorHome(b);
      break;
    case KeyName::End:
      CursorEnd(b);
      break;
    case KeyName::CtrlLeft:
      if (!InSwapMove(p)) return KeyOutcome::Invalid;
      DragLeft(b);
      break;
    case KeyName::CtrlRight:
      if (!InSwapMove(p)) return KeyOutcome::Invalid;
      DragRight(b);
      break;
    case KeyName::Del:
      if (InSwapMove(p) || b.cursorIndex >= length) return KeyOutcome::Invalid;
      if (DeleteAfter(b, phrase)) ResidueChanged(p);
      break;
    case KeyName::Backspace:
      if (InSwapMove(p)) return KeyOutcome::Invalid;
      // At the start of the line Backspace is accepted and does nothing.
      if (b.cursorIndex > 0 && DeleteBefore(b, phrase)) ResidueChanged(p);
      break;
    case KeyName::Down:
      ShuffleResidue(p);
      break;
    case KeyName::Up:
      SortResidue(p);
      break;
    case KeyName::PgDn:
      b.splitVowels = !b.splitVowels;
      ResidueChanged(p);
      break;
    case KeyName::PgUp:
      ToggleSourcePhrase(p);
      break;
    default:
      return KeyOutcome::Invalid;
  }
  return KeyOutcome::Handled;
}

KeyOutcome LetterKey(Program& p, char letter) {
  WorkbenchState& b = p.bench;
  const int position = FindInResidue(b.residue, letter);
  if (position == 0) return KeyOutcome::Invalid;
  if (InSwapMove(p)) {
    if (SwapLetter(b, p.state.sourcePhrase, letter, position)) ResidueChanged(p);
  } else {
    InsertLetter(b, letter, position);
    ResidueChanged(p);
  }
  return KeyOutcome::Handled;
}

KeyOutcome WorkbenchKey(Program& p, const Key& key) {
  switch (key.name()) {
    case KeyName::Ins:
      if (!SwitchMode(p.bench)) return KeyOutcome::Invalid;
      UpdateWordPanel(p);
      DrawKeyHelp(p);
      return KeyOutcome::Handled;
    case KeyName::CtrlEnter:
      return KeyOutcome::CtrlEnter;
    case KeyName::Enter:
      return KeyOutcome::Enter;
    case KeyName::Esc:
      return KeyOutcome::Esc;
    case KeyName::Char:
      if (key.ch() == ' ') {
        InsertSpace(p.bench);  // refused silently where no space may go
        return KeyOutcome::Handled;
      }
      if (!key.IsLetter()) return KeyOutcome::Invalid;
      return LetterKey(p, ToUpperLetter(key.ch()));
    default:
      return EditingKey(p, key);
  }
}

// A letter stands just after the gap: a word the pick must keep apart.
bool WordAfterGap(const WorkbenchState& b) {
  const auto gap = static_cast<std::size_t>(b.cursorIndex);
  return gap < b.workLine.size() && b.workLine[gap] != kSpaceSymbolChar;
}

// The letters of a pick, then the blank that ends the word where a word
// follows, even when the last letter completed the anagram; at the end of
// the line only while letters are left to place.
bool TypeLetters(Program& p, std::string_view letters) {
  for (const char letter : letters) {
    if (WorkbenchKey(p, Key::Char(letter)) == KeyOutcome::Invalid) return false;
  }
  const WorkbenchState& b = p.bench;
  if (WordAfterGap(b) || b.lettersPlaced != b.targetLetters) WorkbenchKey(p, keys::kSpace);
  return true;
}

// The gap at the end of the line in insert/delete mode, after a space
// when the line ends in a letter.
void GapAtLineEnd(Program& p) {
  WorkbenchState& b = p.bench;
  if (InSwapMove(p)) {
    SwitchMode(b);
    UpdateWordPanel(p);
    DrawKeyHelp(p);
  }
  CursorEnd(b);
  if (!b.workLine.empty() && b.workLine.back() != '_') InsertSpace(b);
}

}  // namespace

void TypePick(Program& p, const std::vector<std::string>& words, PickAt at) {
  // All its letters and its blanks are one action for undo.
  const WorkbenchWork before = SnapshotOf(p.bench);
  if (at == PickAt::LineEnd) GapAtLineEnd(p);
  for (const std::string& word : words) {
    if (!TypeLetters(p, word)) break;
  }
  RecordAction(p, before);
}

KeyOutcome DispatchKey(Program& p, const Key& key) {
  // The characters of one paste are one action: a key that is not the
  // next character of the same paste closes its step.
  if (p.undo.PasteOpen() && (!key.FromPaste() || p.con.pasteNext == 1)) {
    p.undo.EndPaste(SnapshotOf(p.bench));
  }
  if (key == keys::kF2) {
    ToggleWordPanel(p);
    return KeyOutcome::Handled;
  }
  const WordPanelAction action = WordPanelKey(p, key);
  KeyOutcome outcome = KeyOutcome::Handled;
  switch (action.kind) {
    case WordPanelAction::Invalid:
      return KeyOutcome::Invalid;
    case WordPanelAction::Handled:
      return KeyOutcome::Handled;
    case WordPanelAction::Pick:
      TypePick(p, {action.letters}, PickAt::Cursor);
      break;
    case WordPanelAction::NotMine: {
      if (UndoRedoKey(p, key)) break;
      const WorkbenchWork before = SnapshotOf(p.bench);
      outcome = WorkbenchKey(p, key);
      if (outcome == KeyOutcome::Handled) RecordAction(p, before, key.FromPaste());
      break;
    }
  }
  // The workbench is left for the result screen when the anagram is complete.
  if (outcome == KeyOutcome::Handled && p.bench.lettersPlaced != p.bench.targetLetters) {
    RefreshWordPanel(p);
  }
  return outcome;
}

void SortResidue(Program& p) {
  p.bench.residue = SortedLetters(p.bench.residue);
  ResidueChanged(p, /*sorted=*/true);
  p.bench.residueCompact = true;
}

void ShuffleResidue(Program& p) {
  p.bench.residue = ShuffledLetters(p.bench.residue, p.random);
  ResidueChanged(p);
  p.bench.residueCompact = true;
}
