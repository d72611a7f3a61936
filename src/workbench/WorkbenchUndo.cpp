// SPDX-License-Identifier: MIT
#include "workbench/WorkbenchUndo.h"

#include "core/Program.h"
#include "workbench/WordPanel.h"
#include "workbench/WorkbenchView.h"

namespace {

// The state put back, and the rows that show it drawn again where they
// changed: the residue, the key-help box of the mode (and the panel beside
// it). The anagram line is the loop's, drawn on every pass.
void Show(Program& p, const WorkbenchWork& s) {
  const WorkbenchWork was = SnapshotOf(p.bench);
  Restore(p.bench, s);
  if (was.residue != s.residue || was.splitVowels != s.splitVowels ||
      was.residueSorted != s.residueSorted) {
    RedrawResidue(p, s.residueSorted);
  }
  if (was.mode != s.mode) {
    UpdateWordPanel(p);
    DrawKeyHelp(p);
  }
  RefreshWordPanel(p);
}

}  // namespace

bool UndoRedoKey(Program& p, const Key& key) {
  const bool undo = key == kUndoKey;
  if (!undo && key != kRedoKey) return false;
  const WorkbenchWork now = SnapshotOf(p.bench);
  const std::optional<WorkbenchWork> to = undo ? p.undo.Undo(now) : p.undo.Redo(now);
  if (to) Show(p, *to);
  return true;
}

void RecordAction(Program& p, const WorkbenchWork& before, bool pasted) {
  if (before.SameWork(SnapshotOf(p.bench))) return;
  if (pasted) {
    p.undo.RecordPasted(before);
  } else {
    p.undo.Record(before);
  }
}
