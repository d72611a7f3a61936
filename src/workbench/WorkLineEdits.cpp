// SPDX-License-Identifier: MIT
#include "workbench/WorkLineEdits.h"

#include <algorithm>
#include <utility>

#include "core/Constants.h"
#include "core/WorkLineText.h"
#include "workbench/Residue.h"

namespace {

int Length(const WorkbenchState& b) {
  return static_cast<int>(b.workLine.size());
}
std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

void Recount(WorkbenchState& b) {
  b.lettersPlaced = CountLetters(b.workLine);
}

// Removes the character at index and gives a letter back. Returns whether
// it was a letter.
bool RemoveAt(WorkbenchState& b, std::string_view sourcePhrase, int index) {
  const char removed = b.workLine[At(index)];
  b.workLine.erase(At(index), 1);
  Recount(b);
  const bool letter = removed != kSpaceSymbolChar;
  if (letter) GiveBackToResidue(b, sourcePhrase, removed);
  NormalizeWorkLine(b.workLine);
  return letter;
}

}  // namespace

bool SwapLetter(WorkbenchState& b, std::string_view sourcePhrase, char letter, int position) {
  if (b.cursorIndex < 0 || b.cursorIndex >= Length(b)) return false;
  const char displaced = b.workLine[At(b.cursorIndex)];
  if (displaced == kSpaceSymbolChar) return false;
  b.workLine[At(b.cursorIndex)] = letter;
  Recount(b);
  // The position was found before the displaced letter goes back, so it is
  // the first occurrence as the residue stood when the key was pressed.
  TakeFromResidue(b, position);
  GiveBackToResidue(b, sourcePhrase, displaced);
  return true;
}

void DragLeft(WorkbenchState& b) {
  if (b.cursorIndex <= 0 || b.cursorIndex >= Length(b)) return;
  std::swap(b.workLine[At(b.cursorIndex - 1)], b.workLine[At(b.cursorIndex)]);
  NormalizeWorkLine(b.workLine);
  --b.cursorIndex;
}

void DragRight(WorkbenchState& b) {
  // A first character dragged past a "_" brings that "_" to the front,
  // where it is removed; the character then moves on past the next one.
  // That can happen only once, as the line never holds "__".
  for (int pass = 0; pass < 2; ++pass) {
    if (b.cursorIndex < 0 || b.cursorIndex >= Length(b) - 1) return;
    std::swap(b.workLine[At(b.cursorIndex)], b.workLine[At(b.cursorIndex + 1)]);
    const NormalizeResult result = NormalizeWorkLine(b.workLine);
    if (result == NormalizeResult::LeadingRemoved) continue;
    // A merge of two "_" moves the dragged character back by one place.
    if (result != NormalizeResult::Merged) ++b.cursorIndex;
    return;
  }
}

void InsertLetter(WorkbenchState& b, char letter, int position) {
  b.workLine.insert(At(b.cursorIndex), 1, letter);
  Recount(b);
  ++b.cursorIndex;
  TakeFromResidue(b, position);
}

bool InsertSpace(WorkbenchState& b) {
  if (b.mode == WorkbenchMode::SwapMoveMode) return false;
  const int gap = b.cursorIndex;
  if (gap <= 0 || gap > Length(b)) return false;
  if (b.workLine[At(gap - 1)] == kSpaceSymbolChar) return false;
  if (gap < Length(b) && b.workLine[At(gap)] == kSpaceSymbolChar) return false;
  // Every letter still in the residue will need its cell too.
  const int lettersToCome = static_cast<int>(ResidueLetters(b.residue).size());
  if (Length(b) + 1 + lettersToCome > kMaxWorkLineLength) return false;
  b.workLine.insert(At(gap), 1, kSpaceSymbolChar);
  Recount(b);
  ++b.cursorIndex;
  return true;
}

bool DeleteAfter(WorkbenchState& b, std::string_view sourcePhrase) {
  if (b.cursorIndex < 0 || b.cursorIndex >= Length(b)) return false;
  return RemoveAt(b, sourcePhrase, b.cursorIndex);
}

bool DeleteBefore(WorkbenchState& b, std::string_view sourcePhrase) {
  if (b.cursorIndex <= 0 || b.cursorIndex > Length(b)) return false;
  const bool letter = RemoveAt(b, sourcePhrase, b.cursorIndex - 1);
  --b.cursorIndex;
  return letter;
}

bool SwitchMode(WorkbenchState& b) {
  if (b.workLine.empty()) return false;
  if (b.mode == WorkbenchMode::InsertDeleteMode) {
    b.mode = WorkbenchMode::SwapMoveMode;
    b.cursorIndex = std::max(b.cursorIndex - 1, 0);
  } else {
    b.mode = WorkbenchMode::InsertDeleteMode;
    ++b.cursorIndex;
  }
  return true;
}

int LastCursorIndex(const WorkbenchState& b) {
  return b.mode == WorkbenchMode::SwapMoveMode ? std::max(Length(b) - 1, 0) : Length(b);
}

void CursorRight(WorkbenchState& b) {
  if (b.cursorIndex < LastCursorIndex(b)) ++b.cursorIndex;
}

void CursorLeft(WorkbenchState& b) {
  if (b.cursorIndex > 0) --b.cursorIndex;
}

void CursorHome(WorkbenchState& b) {
  b.cursorIndex = 0;
}

void CursorEnd(WorkbenchState& b) {
  b.cursorIndex = LastCursorIndex(b);
}
