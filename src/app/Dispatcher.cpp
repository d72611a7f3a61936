// SPDX-License-Identifier: MIT
#include <functional>

#include "app/Screens.h"
#include "compare/CompareScreen.h"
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
    case ScreenId::UndoOnWorkbench:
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
    case ScreenId::StartOverSamePhrase:
      place = WorkPlace::PhraseScreen;
      break;
    case ScreenId::ResultScreen:
      // The anagram shown is the workbench's line until the list holds it:
      // taken back, it comes back to the result screen through the workbench.
      place = WorkPlace::Workbench;
      break;
    case ScreenId::EnterWorkbench:
      place = WorkPlace::Workbench;
      return;
    case ScreenId::RedrawWorkbench:
    case ScreenId::UndoOnWorkbench:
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

// Runs one screen; from is the screen that named it. The partial waiting
// for the workbench goes only to the screens that hand it on.
Route Run(Program& p, Route route, ScreenId from) {
  FollowWorkPlace(p, route.next);
  std::optional<PartialParts>& waiting = route.partial;
  switch (route.next) {
    case ScreenId::StartUp:
      return StartUp(p);
    case ScreenId::MainMenu:
      return MainMenu(p);
    case ScreenId::NewPhrase:
      return NewPhraseScreen(p);
    case ScreenId::PhraseScreen:
      return PhraseScreen(p, std::move(waiting));
    case ScreenId::LoadAnaFile:
      return LoadAnaFile(p);
    case ScreenId::LoadedFileScreen:
      return LoadedFileScreen(p);
    case ScreenId::PhraseEditor:
      return PhraseEditor(p, EditorBack(from), std::move(waiting));
    case ScreenId::EnterWorkbench:
      return EnterWorkbench(p, waiting);
    case ScreenId::RedrawWorkbench:
      return RedrawWorkbench(p);
    case ScreenId::UndoOnWorkbench:
      return UndoOnWorkbench(p);
    case ScreenId::ResultScreen:
      return ResultScreen(p);
    case ScreenId::StartOverSamePhrase:
      return StartOverSamePhrase(p, std::move(waiting));
    case ScreenId::Goodbye:
      return GoodbyeScreen(p);
    case ScreenId::Restart:
      return RestartProgram(p);
    case ScreenId::Recovery:
      return RecoveryScreen(p);
    case ScreenId::Compare:
      return CompareScreen(p);
    case ScreenId::End:
      break;
  }
  return ScreenId::End;
}

}  // namespace

void RunProgram(Program& p) {
  RunScreens(p, ScreenId::StartUp);
}

void RunProgramFrom(Program& p, const std::function<Route(Program&)>& start) {
  RunScreens(
      p,
      [&p, &start]() -> Route {
        // Work another run left unsaved is seen to first: when some is
        // taken back, the recovery screen leads on as always; when none
        // waits, or the user lets it go, the asked start follows.
        ScreenId next = StartUp(p);
        if (next == ScreenId::Recovery) next = RecoveryScreen(p);
        return next == ScreenId::MainMenu ? start(p) : Route(next);
      },
      ScreenId::StartUp);
}

void RunScreens(Program& p, ScreenId first, ScreenId from) {
  RunScreens(
      p, [first] { return Route(first); }, from);
}

void RunScreens(Program& p, const std::function<Route()>& first, ScreenId from) {
  try {
    for (Route route = first(); route.next != ScreenId::End;) {
      const ScreenId id = route.next;
      route = Run(p, std::move(route), from);
      from = id;
    }
  } catch (const FatalError& e) {
    p.shellLine = ErrorLine(e.number);
    p.exitStatus = 1;
  }
}
