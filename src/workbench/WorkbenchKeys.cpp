// SPDX-License-Identifier: MIT
#include "workbench/WorkbenchKeys.h"

#include "core/Program.h"
#include "platform/KeyCodes.h"
#include "workbench/Residue.h"
#include "workbench/WordPanel.h"
#include "workbench/WorkLineEdits.h"
#include "workbench/WorkbenchView.h"

namespace {

bool InSwapMove(const Program& p) {
  return p.bench.mode == WorkbenchMode::SwapMoveMode;
}

// The extended keys, and Backspace.
KeyOutcome ExtendedKey(Program& p, const std::string& key) {
  WorkbenchState& b = p.bench;
  const std::string& phrase = p.state.sourcePhrase;
  const int length = static_cast<int>(b.workLine.size());
  if (key == keys::kRight) {
    CursorRight(b);
  } else if (key == keys::kLeft) {
    CursorLeft(b);
  } else if (key == keys::kHome) {
    CursorHome(b);
  } else if (key == keys::kEnd) {
    CursorEnd(b);
  } else if (key == keys::kCtrlLeft && InSwapMove(p)) {
    DragLeft(b);
  } else if (key == keys::kCtrlRight && InSwapMove(p)) {
    DragRight(b);
  } else if (key == keys::kDel && !InSwapMove(p) && b.cursorIndex < length) {
    if (DeleteAfter(b, phrase)) RedrawResidue(p);
  } else if (key == keys::kBackspace && !InSwapMove(p)) {
    // At the start of the line Backspace is accepted and does nothing.
    if (b.cursorIndex > 0 && DeleteBefore(b, phrase)) RedrawResidue(p);
  } else if (key == keys::kDown) {
    ShuffleResidue(p);
  } else if (key == keys::kUp) {
    SortResidue(p);
  } else if (key == keys::kPgDn) {
    b.splitVowels = !b.splitVowels;
    RedrawResidue(p);
  } else if (key == keys::kPgUp) {
    ToggleSourcePhrase(p);
  } else {
    return KeyOutcome::Invalid;
  }
  return KeyOutcome::Handled;
}

KeyOutcome LetterKey(Program& p, char letter) {
  WorkbenchState& b = p.bench;
  const int position = FindInResidue(b.residue, letter);
  if (position == 0) return KeyOutcome::Invalid;
  if (InSwapMove(p)) {
    if (SwapLetter(b, p.state.sourcePhrase, letter, position)) RedrawResidue(p);
  } else {
    InsertLetter(b, letter, position);
    RedrawResidue(p);
  }
  return KeyOutcome::Handled;
}

KeyOutcome WorkbenchKey(Program& p, const std::string& key) {
  if (key == keys::kIns && SwitchMode(p.bench)) {
    DrawKeyHelp(p);
    return KeyOutcome::Handled;
  }
  if ((!key.empty() && key[0] == '\0') || key == keys::kBackspace) return ExtendedKey(p, key);
  if (key == keys::kCtrlEnter) return KeyOutcome::CtrlEnter;
  if (key == keys::kEnter) return KeyOutcome::Enter;
  if (key == keys::kEsc) return KeyOutcome::Esc;
  if (key == " ") {
    InsertSpace(p.bench);  // refused silently where no space may go
    return KeyOutcome::Handled;
  }
  if (key.size() == 1) {
    char c = key[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return LetterKey(p, c);
  }
  return KeyOutcome::Invalid;
}

// A word picked on the panel is typed: its letters, then a space where one
// may stand, unless the residue is then empty and the anagram complete.
void TypePick(Program& p, const std::string& letters) {
  for (const char letter : letters) {
    if (WorkbenchKey(p, std::string(1, letter)) == KeyOutcome::Invalid) return;
  }
  if (p.bench.lettersPlaced != p.bench.targetLetters) WorkbenchKey(p, " ");
}

}  // namespace

KeyOutcome DispatchKey(Program& p, const std::string& key) {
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
      TypePick(p, action.letters);
      break;
    case WordPanelAction::NotMine:
      outcome = WorkbenchKey(p, key);
      break;
  }
  // The workbench is left for the result screen when the anagram is complete.
  if (outcome == KeyOutcome::Handled && p.bench.lettersPlaced != p.bench.targetLetters) {
    RefreshWordPanel(p);
  }
  return outcome;
}

void SortResidue(Program& p) {
  p.bench.residue = SortedLetters(p.bench.residue);
  RedrawResidue(p, /*sorted=*/true);
  p.bench.residueCompact = true;
}

void ShuffleResidue(Program& p) {
  p.bench.residue = ShuffledLetters(p.bench.residue, p.random);
  RedrawResidue(p);
  p.bench.residueCompact = true;
}
