#include "list/ResultActions.h"

#include "core/Constants.h"
#include "core/ListFileFlows.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "list/ListViewer.h"

std::string_view ResultItemLabel(ResultItem item) {
  switch (item) {
    case ResultItem::CreateList:
      return kMenuLabels[8];
    case ResultItem::SaveList:
      return kMenuLabels[9];
    case ResultItem::AddToList:
      return kMenuLabels[10];
    case ResultItem::AddToListAndFile:
      return kMenuLabels[11];
    case ResultItem::ViewList:
      return kMenuLabels[6];
    case ResultItem::ExportList:
      return kMenuLabels[7];
    case ResultItem::RestartSamePhrase:
      return kMenuLabels[12];
    case ResultItem::RestartFromStart:
      return kMenuLabels[13];
    case ResultItem::EditPhrase:
      return kMenuLabels[14];
  }
  return {};
}

ResultMenu BuildResultMenu(ListState listState, FileState fileState, bool listFull) {
  using enum ResultItem;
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

ScreenId CarryOutResultItem(Program& p, ResultItem item, FileState menuFileState) {
  switch (item) {
    case ResultItem::CreateList:
    case ResultItem::AddToList:
      AddPendingToList(p);
      break;
    case ResultItem::AddToListAndFile:
      p.flows.appendToListAndFile(p);
      break;
    case ResultItem::SaveList:
      p.flows.saveList(p);
      break;
    case ResultItem::ViewList:
      ShowListViewer(p);
      break;
    case ResultItem::ExportList:
      p.flows.exportList(p);
      break;
    case ResultItem::RestartSamePhrase:
      if (p.state.fileState == FileState::NotSaved) {
        p.con.clearWidth = 1;
        NewScreen(p.con);
      } else {
        lifecycle::RestartedWithFile(p);
      }
      p.state.restartSamePhrase = true;
      break;
    case ResultItem::RestartFromStart:
      WarnIfUnsaved(p);
      return ScreenId::MainMenu;
    case ResultItem::EditPhrase:
      WarnIfUnsaved(p);
      return ScreenId::PhraseEditor;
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
