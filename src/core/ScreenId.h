// SPDX-License-Identifier: MIT
// The full screens the dispatcher runs. Each screen function returns the
// route to the next one.
#pragma once

#include <optional>
#include <utility>

#include "core/AnagramList.h"

enum class ScreenId {
  StartUp,
  MainMenu,
  NewPhrase,
  PhraseScreen,
  LoadAnaFile,
  LoadedFileScreen,
  PhraseEditor,
  EnterWorkbench,   // a fresh workbench, or the partial its route carries
  RedrawWorkbench,  // the workbench as it stood (after the editor is left unchanged)
  UndoOnWorkbench,  // the workbench as it stood before its last action (the anagram it completed)
  ResultScreen,
  StartOverSamePhrase,
  Goodbye,
  Restart,
  End,
  Recovery,  // at start: the work a program that ended left in the folder
  Compare,   // two words or phrases and the word games between them
};

// Where a screen sends the user, and the partial anagram taken back from
// the list that waits for the next workbench. The screens on the way to the
// workbench (the start over, the phrase screen, the editor left with Esc)
// hand it on; any other screen's route leaves it behind.
struct Route {
  Route(ScreenId id) : next(id) {}  // NOLINT(google-explicit-constructor): a plain move
  Route(ScreenId id, std::optional<PartialParts> waiting) : next(id), partial(std::move(waiting)) {}

  ScreenId next;
  std::optional<PartialParts> partial;

  friend bool operator==(const Route& r, ScreenId id) { return r.next == id; }
};
