// SPDX-License-Identifier: MIT
#include "list/ResultActions.h"

#include "core/ListFileFlows.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "list/ListViewer.h"

ResultMenu BuildResultMenu(ListState listState, FileState fileState, bool listFull) {
  using enum MenuItem;
  if (fileState == FileState::NotSaved) {
    if (listFull) return {{SaveList, ViewList, ExportList}, FullListKind::UnsavedList};
    switch (listState) {
      case ListState::NoList:
        return {{CreateList, RestartSamePhrase, RestartFromStart, EditPhrase}, {}};
      case ListState::ListUnchanged:
        return {{AddToList, SaveList, ViewList, ExportList, RestartSamePhrase, RestartFromStart,
                 EditPhrase},
                {}};
      case ListState::ListChanged:
        return {{SaveList, ViewList, ExportList, RestartSamePhrase, RestartFromStart, EditPhrase},
                {}};
    }
  }
  // With a file. The anagram shown is in list and file already when
  // PhraseAndListSaved says so, and also when the list changed: a second add
  // would store it twice. A full list takes no add either.
  const bool noAdd =
      fileState == FileState::PhraseAndListSaved || listState == ListState::ListChanged || listFull;
  if (noAdd) {
    return {{ViewList, ExportList, RestartSamePhrase, RestartFromStart, EditPhrase},
            listFull ? std::optional(FullListKind::ListAndFile) : std::nullopt};
  }
  if (listState == ListState::NoList) {
    return {{AddToListAndFile, RestartSamePhrase, RestartFromStart, EditPhrase}, {}};
  }
  return {{AddToListAndFile, ViewList, ExportList, RestartSamePhrase, RestartFromStart, EditPhrase},
          {}};
}

namespace {

// Before leaving for the main menu or the editor, work in no file gets its
// last chance: the phrase when there is no list, else the list.
void WarnIfUnsaved(Program& p) {
  if (p.state.fileState != FileState::NotSaved) return;
  ShowUnsavedWorkWarning(
      p, p.state.listState == ListState::NoList ? UnsavedSubject::Phrase : UnsavedSubject::List);
}

// Carries out an item that stays with the phrase and says what came of it;
// the viewer's partial taken back goes into takenBack.
ItemEnd CarryOut(Program& p, MenuItem item, std::optional<PartialParts>& takenBack) {
  switch (item) {
    case MenuItem::CreateList:
    case MenuItem::AddToList:
      AddPendingToList(p);
      return ItemEnd::Stay;
    case MenuItem::AddToListAndFile:
      p.flows.appendToListAndFile(p);
      return ItemEnd::Stay;
    case MenuItem::SaveList: {
      // A full list is closed by its save (emptied, in no file): the work
      // goes on with the same phrase and a new list.
      const bool wasFull = p.list.IsFull();
      p.flows.saveList(p);
      return wasFull && !p.list.IsFull() ? ItemEnd::RestartSamePhrase : ItemEnd::Stay;
    }
    case MenuItem::ViewList:
      takenBack = ShowListViewer(p);
      return takenBack ? ItemEnd::ResumePartial : ItemEnd::Stay;
    case MenuItem::ExportList:
      p.flows.exportList(p);
      return ItemEnd::Stay;
    case MenuItem::RestartSamePhrase:
      if (p.state.fileState == FileState::NotSaved) {
        p.con.clearWidth = BlankWidth::Cols80;
        NewScreen(p.con);
      } else {
        lifecycle::RestartedWithFile(p);
      }
      return ItemEnd::RestartSamePhrase;
    default:  // not on a result menu
      return ItemEnd::Stay;
  }
}

}  // namespace

Route CarryOutResultItem(Program& p, MenuItem item, FileState menuFileState) {
  switch (item) {
    case MenuItem::RestartFromStart:
      WarnIfUnsaved(p);
      return ScreenId::MainMenu;
    case MenuItem::EditPhrase:
      WarnIfUnsaved(p);
      return ScreenId::PhraseEditor;
    default: {
      std::optional<PartialParts> takenBack;
      const ItemEnd end = CarryOut(p, item, takenBack);
      return {RouteAfterResultItem(end, menuFileState), std::move(takenBack)};
    }
  }
}

ScreenId RouteAfterResultItem(ItemEnd end, FileState menuFileState) {
  switch (end) {
    case ItemEnd::Stay:
      return ScreenId::ResultScreen;
    case ItemEnd::RestartSamePhrase:
      // Without a file, starting over goes through the phrase screen, where
      // the phrase can still be saved or edited.
      return menuFileState == FileState::NotSaved ? ScreenId::PhraseScreen
                                                  : ScreenId::StartOverSamePhrase;
    case ItemEnd::ResumePartial:
      return ScreenId::StartOverSamePhrase;
  }
  return ScreenId::ResultScreen;
}
