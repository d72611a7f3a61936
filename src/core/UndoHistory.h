// SPDX-License-Identifier: MIT
// Undo and redo on the workbench: the states of the line and the residue
// that the user's actions started from, so that Ctrl+U goes back one action
// and Ctrl+R forward again. The history is about the line and the residue
// only: the list, the files and the word panel are none of its business.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/WorkbenchState.h"

WorkbenchWork SnapshotOf(const WorkbenchState& b);
// Puts the work back into b and counts its letters again; the rest of b
// (the phrase rows, the word panel) stays as it is.
void Restore(WorkbenchState& b, const WorkbenchWork& s);

class UndoHistory {
 public:
  // Actions kept for undo; the oldest go first.
  static constexpr std::size_t kMaxSteps = 250;

  // One action done, started from before. What could be redone is gone.
  void Record(const WorkbenchWork& before);
  // A character of a paste that changed the work: the first opens the
  // paste's step, the next ones join it, so that one undo takes the whole
  // paste back.
  void RecordPasted(const WorkbenchWork& before);
  // The paste is over, the work now as current: its step is closed (the
  // next pasted character opens its own), or dropped when the paste left
  // the work as it found it.
  void EndPaste(const WorkbenchWork& current);
  bool PasteOpen() const { return pasteOpen_; }

  // Ctrl+U: the state before the last action, current kept for a redo;
  // nothing when there is no action to undo.
  std::optional<WorkbenchWork> Undo(const WorkbenchWork& current);
  // Ctrl+R: the state the last undo went back from, current kept for an
  // undo; nothing when there is nothing to redo.
  std::optional<WorkbenchWork> Redo(const WorkbenchWork& current);

  // Enter restarts the workbench with the same phrase: the state it left
  // waits to become the restart's own step.
  void Restarting(const WorkbenchWork& left);
  // The workbench set up afresh on fresh: right after Enter's restart the
  // history goes on, with the restart as one more action (when it changed
  // the work); any other entry starts with an empty history.
  void Entered(const WorkbenchWork& fresh);
  // A new phrase, or a partial taken back: nothing is kept.
  void Clear();

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }

 private:
  void Push(const WorkbenchWork& before);

  std::deque<WorkbenchWork> undo_;   // the oldest first
  std::vector<WorkbenchWork> redo_;  // the next to redo last
  bool pasteOpen_ = false;
  std::optional<WorkbenchWork> restartedFrom_;
};
