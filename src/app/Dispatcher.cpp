// SPDX-License-Identifier: MIT
#include "app/Screens.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "files/AnaFlows.h"
#include "list/ResultScreen.h"
#include "phrase/NewPhraseScreen.h"
#include "phrase/PhraseEditor.h"
#include "workbench/Workbench.h"

namespace {

// Esc in the phrase editor goes back to the screen it was opened from (the
// loaded file's screen has no editor of its own to come back to: its menu
// is the phrase screen's).
ScreenId EditorBack(ScreenId openedFrom) {
  switch (openedFrom) {
    case ScreenId::EnterWorkbench:
    case ScreenId::RedrawWorkbench:
      return ScreenId::RedrawWorkbench;
    case ScreenId::ResultScreen:
      return ScreenId::ResultScreen;
    default:
      return ScreenId::PhraseScreen;
  }
}

// Where a restart would put the user back while the screen runs; the
// screens that are sub-steps of another (the load, the editor) leave it as
// it was. The work is kept as it stands at each move; the workbench keeps
// its own once it is set up.
void FollowWorkPlace(Program& p, ScreenId id) {
  WorkPlace& place = p.keeping.place;
  switch (id) {
    case ScreenId::PhraseScreen:
    case ScreenId::LoadedFileScreen:
    case ScreenId::ResultScreen:
    case ScreenId::StartOverSamePhrase:
      place = WorkPlace::PhraseScreen;
      break;
    case ScreenId::EnterWorkbench:
      place = WorkPlace::Workbench;
      return;
    case ScreenId::RedrawWorkbench:
      place = WorkPlace::Workbench;
      break;
    case ScreenId::LoadAnaFile:
    case ScreenId::PhraseEditor:
      return;
    default:  // the main menu, a new phrase, the start, the end
      place = WorkPlace::None;
      break;
  }
  KeepWork(p);
}

// Runs one screen; from is the screen that named it.
ScreenId Run(Program& p, ScreenId id, ScreenId from) {
  FollowWorkPlace(p, id);
  switch (id) {
    case ScreenId::StartUp:
      return StartUp(p);
    case ScreenId::MainMenu:
      return MainMenu(p);
    case ScreenId::NewPhrase:
      return NewPhraseScreen(p);
    case ScreenId::PhraseScreen:
      return PhraseScreen(p);
    case ScreenId::LoadAnaFile:
      return LoadAnaFile(p);
    case ScreenId::LoadedFileScreen:
      return LoadedFileScreen(p);
    case ScreenId::PhraseEditor:
      return PhraseEditor(p, EditorBack(from));
    case ScreenId::EnterWorkbench:
      return EnterWorkbench(p);
    case ScreenId::RedrawWorkbench:
      return RedrawWorkbench(p);
    case ScreenId::ResultScreen:
      return ResultScreen(p);
    case ScreenId::StartOverSamePhrase:
      return StartOverSamePhrase(p);
    case ScreenId::Goodbye:
      return GoodbyeScreen(p);
    case ScreenId::Restart:
      return RestartProgram(p);
    case ScreenId::Recovery:
      return RecoveryScreen(p);
    case ScreenId::End:
      break;
  }
  return ScreenId::End;
}

}  // namespace

void RunProgram(Program& p) {
  RunScreens(p, ScreenId::StartUp);
}

void RunScreens(Program& p, ScreenId first, ScreenId from) {
  try {
    for (ScreenId id = first; id != ScreenId::End;) {
      const ScreenId next = Run(p, id, from);
      from = id;
      id = next;
    }
  } catch (const FatalError& e) {
    p.shellLine = ErrorLine(e.number);
    p.exitStatus = 1;
  }
}
