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
  p.state.unsavedSubject =
      p.state.listState == ListState::NoList ? UnsavedSubject::Phrase : UnsavedSubject::List;
  ShowUnsavedWorkWarning(p);
}

}  // namespace

ScreenId CarryOutResultItem(Program& p, MenuItem item, FileState menuFileState) {
  switch (item) {
    case MenuItem::CreateList:
    case MenuItem::AddToList:
      AddPendingToList(p);
      break;
    case MenuItem::AddToListAndFile:
      p.flows.appendToListAndFile(p);
      break;
    case MenuItem::SaveList:
      p.flows.saveList(p);
      break;
    case MenuItem::ViewList:
      ShowListViewer(p);
      break;
    case MenuItem::ExportList:
      p.flows.exportList(p);
      break;
    case MenuItem::RestartSamePhrase:
      if (p.state.fileState == FileState::NotSaved) {
        p.con.clearWidth = BlankWidth::Cols80;
        NewScreen(p.con);
      } else {
        lifecycle::RestartedWithFile(p);
      }
      p.state.restartSamePhrase = true;
      break;
    case MenuItem::RestartFromStart:
      WarnIfUnsaved(p);
      return ScreenId::MainMenu;
    case MenuItem::EditPhrase:
      WarnIfUnsaved(p);
      return ScreenId::PhraseEditor;
    default:  // not on a result menu
      break;
  }
  return RouteAfterResultItem(p.state, menuFileState);
}

ScreenId RouteAfterResultItem(const ProgramState& st, FileState menuFileState) {
  if (menuFileState == FileState::NotSaved) {
    // Without a file, starting over goes through the phrase screen, where
    // the phrase can still be saved or edited.
    if (st.restartSamePhrase) return ScreenId::PhraseScreen;
    if (st.resumePartial) return ScreenId::StartOverSamePhrase;
    return ScreenId::ResultScreen;
  }
  if (st.restartSamePhrase || st.resumePartial) return ScreenId::StartOverSamePhrase;
  return ScreenId::ResultScreen;
}
