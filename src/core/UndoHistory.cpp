// SPDX-License-Identifier: MIT
#include "core/UndoHistory.h"

#include <utility>

#include "core/WorkLineText.h"

// Undo and redo work on whole snapshots of the workbench: an action pushes the state it started
// from, and Undo and Redo swap the caller's current state for a stored one, which the caller then
// puts back with Restore. A paste shares one step through pasteOpen_, which every other recorded
// action, undo or redo closes. A restart is held in restartedFrom_ until the next Entered decides
// whether it counts as a step.
bool WorkbenchSnapshot::SameWork(const WorkbenchSnapshot& other) const {
  WorkbenchSnapshot moved = other;
  moved.cursorIndex = cursorIndex;
  return *this == moved;
}

WorkbenchSnapshot SnapshotOf(const WorkbenchState& b) {
  WorkbenchSnapshot s;
  s.workLine = b.workLine;
  s.residue = b.residue;
  s.cursorIndex = b.cursorIndex;
  s.mode = b.mode;
  s.splitVowels = b.splitVowels;
  s.residueCompact = b.residueCompact;
  s.residueSorted = b.residueSorted;
  return s;
}

void Restore(WorkbenchState& b, const WorkbenchSnapshot& s) {
  b.workLine = s.workLine;
  b.residue = s.residue;
  b.cursorIndex = s.cursorIndex;
  b.mode = s.mode;
  b.splitVowels = s.splitVowels;
  b.residueCompact = s.residueCompact;
  b.residueSorted = s.residueSorted;
  // lettersPlaced is not in the snapshot, so it is derived from the restored line.
  b.lettersPlaced = CountLetters(b.workLine);
}

void UndoHistory::Push(const WorkbenchSnapshot& before) {
  undo_.push_back(before);
  // The 251st step pushes out the oldest.
  if (undo_.size() > kMaxSteps) undo_.pop_front();
  redo_.clear();
}

void UndoHistory::Record(const WorkbenchSnapshot& before) {
  pasteOpen_ = false;
  Push(before);
}

void UndoHistory::RecordPasted(const WorkbenchSnapshot& before) {
  if (pasteOpen_) return;  // the paste's step already holds the state before it
  Push(before);
  pasteOpen_ = true;
}

void UndoHistory::EndPaste(const WorkbenchSnapshot& current) {
  if (!pasteOpen_) return;
  pasteOpen_ = false;
  // The last step is still the paste's own, because anything else that touches the stack clears
  // pasteOpen_ first. Redo steps dropped when the paste began do not return.
  if (undo_.back().SameWork(current)) undo_.pop_back();
}

std::optional<WorkbenchSnapshot> UndoHistory::Undo(const WorkbenchSnapshot& current) {
  pasteOpen_ = false;
  if (undo_.empty()) return std::nullopt;
  WorkbenchSnapshot back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(current);
  return back;
}

std::optional<WorkbenchSnapshot> UndoHistory::Redo(const WorkbenchSnapshot& current) {
  pasteOpen_ = false;
  if (redo_.empty()) return std::nullopt;
  WorkbenchSnapshot forward = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(current);  // never past kMaxSteps: each redo follows an undo
  return forward;
}

void UndoHistory::Restarting(const WorkbenchSnapshot& left) {
  pasteOpen_ = false;
  restartedFrom_ = left;
}

void UndoHistory::Entered(const WorkbenchSnapshot& fresh) {
  if (!restartedFrom_) {
    Clear();
    return;
  }
  const WorkbenchSnapshot left = std::move(*restartedFrom_);
  // Emptied before use, so a second entry without a new restart clears the history.
  restartedFrom_.reset();
  if (!left.SameWork(fresh)) Record(left);
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  pasteOpen_ = false;
  restartedFrom_.reset();
}
