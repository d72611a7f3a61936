// SPDX-License-Identifier: MIT
#include "core/UndoHistory.h"

#include <utility>

#include "core/WorkLineText.h"

// Keeps past and undone states on two stacks, where each undo or redo trades the caller's current
// state for the top of one and keeps it on the other. While pasteOpen_ holds, the newest undo step
// is the paste's own; anything else that changes the stacks closes it. SameWork leaves the cursor
// out, so a paste or a restart that only moved the cursor adds no step.
bool WorkbenchWork::SameWork(const WorkbenchWork& other) const {
  WorkbenchWork moved = other;
  moved.cursorIndex = cursorIndex;
  return *this == moved;
}

WorkbenchWork SnapshotOf(const WorkbenchState& b) {
  return static_cast<const WorkbenchWork&>(b);
}

void Restore(WorkbenchState& b, const WorkbenchWork& s) {
  static_cast<WorkbenchWork&>(b) = s;
  b.lettersPlaced = CountLetters(b.workLine);
}

void UndoHistory::Push(const WorkbenchWork& before) {
  undo_.push_back(before);
  if (undo_.size() > kMaxSteps) undo_.pop_front();
  redo_.clear();
}

void UndoHistory::Record(const WorkbenchWork& before) {
  pasteOpen_ = false;
  Push(before);
}

void UndoHistory::RecordPasted(const WorkbenchWork& before) {
  if (pasteOpen_) return;  // the paste's step already holds the state before it
  Push(before);
  pasteOpen_ = true;
}

void UndoHistory::EndPaste(const WorkbenchWork& current) {
  if (!pasteOpen_) return;
  pasteOpen_ = false;
  // An open paste has its own step on top, so back() has an element here.
  if (undo_.back().SameWork(current)) undo_.pop_back();
}

std::optional<WorkbenchWork> UndoHistory::Undo(const WorkbenchWork& current) {
  pasteOpen_ = false;
  if (undo_.empty()) return std::nullopt;
  WorkbenchWork back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(current);
  return back;
}

std::optional<WorkbenchWork> UndoHistory::Redo(const WorkbenchWork& current) {
  pasteOpen_ = false;
  if (redo_.empty()) return std::nullopt;
  WorkbenchWork forward = std::move(redo_.back());
  redo_.pop_back();
  undo_.push_back(current);  // never past kMaxSteps: each redo follows an undo
  return forward;
}

void UndoHistory::Restarting(const WorkbenchWork& left) {
  pasteOpen_ = false;
  restartedFrom_ = left;
}

void UndoHistory::Entered(const WorkbenchWork& fresh) {
  if (!restartedFrom_) {
    Clear();
    return;
  }
  const WorkbenchWork left = std::move(*restartedFrom_);
  // Moving out of an optional leaves it engaged: without the reset the next entry would count as a
  // restart too.
  restartedFrom_.reset();
  if (!left.SameWork(fresh)) Record(left);
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  pasteOpen_ = false;
  restartedFrom_.reset();
}
