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

// What the user sees of the work: the line with its cursor and mode, the
// residue and how it is shown.
struct WorkbenchSnapshot {
  std::string workLine;
  std::string residue;
  int cursorIndex = 0;
  WorkbenchMode mode = WorkbenchMode::InsertDeleteMode;
  bool splitVowels = false;
  bool residueCompact = false;
  bool residueSorted = false;

  friend bool operator==(const WorkbenchSnapshot&, const WorkbenchSnapshot&) = default;
  // The same work, wherever the cursor stands: moving the cursor alone is
  // no action of its own.
  bool SameWork(const WorkbenchSnapshot& other) const;
};

WorkbenchSnapshot SnapshotOf(const WorkbenchState& b);
// Puts the snapshot's fields back into b and counts its letters again; the
// rest of b (the phrase rows, the word panel) stays as it is.
void Restore(WorkbenchState& b, const WorkbenchSnapshot& s);

class UndoHistory {
 public:
  // Actions kept for undo; the oldest go first.
  static constexpr std::size_t kMaxSteps = 250;

  // One action done, started from before. What could be redone is gone.
  void Record(const WorkbenchSnapshot& before);
  // A character of a paste that changed the work: the first opens the
  // paste's step, the next ones join it, so that one undo takes the whole
  // paste back.
  void RecordPasted(const WorkbenchSnapshot& before);
  // The paste is over, the work now as current: its step is closed (the
  // next pasted character opens its own), or dropped when the paste left
  // the work as it found it.
  void EndPaste(const WorkbenchSnapshot& current);
  bool PasteOpen() const { return pasteOpen_; }

  // Ctrl+U: the state before the last action, current kept for a redo;
  // nothing when there is no action to undo.
  std::optional<WorkbenchSnapshot> Undo(const WorkbenchSnapshot& current);
  // Ctrl+R: the state the last undo went back from, current kept for an
  // undo; nothing when there is nothing to redo.
  std::optional<WorkbenchSnapshot> Redo(const WorkbenchSnapshot& current);

  // Enter restarts the workbench with the same phrase: the state it left
  // waits to become the restart's own step.
  void Restarting(const WorkbenchSnapshot& left);
  // The workbench set up afresh on fresh: right after Enter's restart the
  // history goes on, with the restart as one more action (when it changed
  // the work); any other entry starts with an empty history.
  void Entered(const WorkbenchSnapshot& fresh);
  // A new phrase, or a partial taken back: nothing is kept.
  void Clear();

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }

 private:
  void Push(const WorkbenchSnapshot& before);

  std::deque<WorkbenchSnapshot> undo_;   // the oldest first
  std::vector<WorkbenchSnapshot> redo_;  // the next to redo last
  bool pasteOpen_ = false;
  std::optional<WorkbenchSnapshot> restartedFrom_;
};
