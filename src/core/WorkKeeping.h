// SPDX-License-Identifier: MIT
// The work not yet in a file, kept in a recovery file of the folder so that
// a program that is killed, or whose window is closed, loses none of it.
// The program wires in the real keeping (ProgramWorkKeeping, in
// app/ProgramFileFlows.h); left empty, as in most tests, nothing is kept.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ProcessStamp.h"

struct Program;

// Where a restart puts the user back: nowhere (nothing to keep), the
// phrase's screen, or the workbench with its line.
enum class WorkPlace { None = 0, PhraseScreen = 1, Workbench = 2 };

struct WorkKeeping {
  // Writes the work as it stands into the recovery file, or removes the
  // file when nothing is left unsaved; writes nothing when the file
  // already holds it.
  std::function<void(Program&)> keep;
  // The user chose to let the unsaved work go: the file goes, and stays
  // away until the work changes.
  std::function<void(Program&)> letGo;

  WorkPlace place = WorkPlace::None;
  ProcessStamp self;     // whose recovery file it is
  std::string fileName;  // the recovery file, once written
  std::string written;   // the work the file holds, as written
  std::string letGoOf;   // the work the user let go, while it stands
  // The error number of the last write that failed and was told (0 after
  // one that went well): each kind of failure is told once.
  int failureTold = 0;
  // The program is ending (a signal, a closed window): a failure is no
  // longer told, there is nobody to read it.
  bool ending = false;
  // The recovery files the start's listing of the folder found, which the
  // look for ended work goes through instead of listing it again.
  std::vector<std::string> found;
  bool listedAtStart = false;
};

// Keeps the work now (after a change of the list, at a pause, at the end),
// when the program keeps it.
void KeepWork(Program& p);
// The unsaved-work warning was answered with Esc.
void LetWorkGo(Program& p);
