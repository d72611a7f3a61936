// SPDX-License-Identifier: MIT
// The full screens the dispatcher runs. Each screen function returns the
// id of the next one.
#pragma once

enum class ScreenId {
  StartUp,
  MainMenu,
  NewPhrase,
  PhraseScreen,
  LoadAnaFile,
  LoadedFileScreen,
  PhraseEditor,
  EnterWorkbench,   // a fresh workbench, or the partial that resumePartial names
  RedrawWorkbench,  // the workbench as it stood (after the editor is left unchanged)
  ResultScreen,
  StartOverSamePhrase,
  Goodbye,
  Restart,
  End,
  Recovery,  // at start: the work a program that ended left in the folder
};
