// SPDX-License-Identifier: MIT
#include "core/ListLifecycle.h"

#include "core/Program.h"
#include "kit/Kit.h"

namespace lifecycle {
namespace {

void UnchangedOrNone(Program& p) {
  p.state.listState = p.list.Count() == 0 ? ListState::NoList : ListState::ListUnchanged;
}

// The anagram that PhraseAndListSaved spoke of is no longer the one shown.
void LeaveJustAppended(Program& p) {
  if (p.state.fileState == FileState::PhraseAndListSaved)
    p.state.fileState = FileState::PhraseSaved;
}

}  // namespace

void ListDropped(Program& p) {
  p.undo.Clear();  // a new phrase: no undo reaches back into the old one
  p.list.Clear();
  p.state.listState = ListState::NoList;
  p.state.fileState = FileState::NotSaved;
  p.state.fileContent.clear();
  KeepWork(p);
}

void FileLoaded(Program& p) {
  UnchangedOrNone(p);
  p.state.fileState = FileState::PhraseSaved;
  KeepWork(p);
}

void WorkbenchEntered(Program& p) {
  UnchangedOrNone(p);
  LeaveJustAppended(p);
}

bool AnagramAdded(Program& p) {
  if (!p.list.Add(p.pending.text)) return false;
  p.state.listState = ListState::ListChanged;
  // In the recovery file before the screen says the list was updated.
  KeepWork(p);
  return true;
}

void AnagramAddedToFile(Program& p) {
  p.state.fileState = FileState::PhraseAndListSaved;
}

void Saved(Program& p) {
  if (p.list.IsFull()) {
    // A full list is closed by its save: work goes on with a new, empty
    // list that belongs to no file.
    ListDropped(p);
    return;
  }
  p.state.fileState = p.state.listState == ListState::ListChanged ? FileState::PhraseAndListSaved
                                                                  : FileState::PhraseSaved;
  KeepWork(p);
}

void RestartedWithFile(Program& p) {
  p.state.fileState = FileState::PhraseSaved;
}

void FullListStartedOver(Program& p) {
  p.list.Clear();
  p.state.fileState = FileState::NotSaved;
  p.state.fileContent.clear();
  KeepWork(p);
}

void PartialTakenBack(Program& p) {
  LeaveJustAppended(p);
}

void EntryDeleted(Program& p, int k) {
  p.list.RemoveAt(k);
  KeepWork(p);
}

void FileChangedElsewhere(Program& p) {
  p.state.fileState = FileState::NotSaved;
  p.state.fileContent.clear();
  KeepWork(p);
}

}  // namespace lifecycle

void AddPendingToList(Program& p) {
  if (!lifecycle::AnagramAdded(p)) return;
  if (p.state.fileState == FileState::PhraseAndListSaved) return;
  ShowMessage(p.con, kListUpdatedRow, "   Lista aggiornata ! Premi un tasto   ");
  KeyReader(p.con);
}
