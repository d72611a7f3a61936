// SPDX-License-Identifier: MIT
// The recovery file of the running program, and those that ended programs
// left behind. Each running program has its own, "~recupero." and its
// process number: never a .ANA file, never listed or counted as one. It is
// written as every file of the program is (the whole file beside it,
// synced, renamed into place) and removed when nothing is left unsaved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ScreenId.h"
#include "files/RecoveryFile.h"

struct Program;

// "~recupero.PID", and whether a name is one (digits after the dot).
std::string RecoveryFileName(long pid);
bool IsRecoveryFileName(std::string_view name);

// Whether the program holds work that no file holds: a phrase in no file,
// a list that differs from its file, or a line on the workbench.
bool HasUnsavedWork(const Program& p);
// The work as it stands, as the recovery file keeps it.
RecoveryRecord RecordOfWork(const Program& p);

// The keeping the program runs with (WorkKeeping::keep and letGo).
void KeepWorkInFile(Program& p);
void LetWorkGoFromFile(Program& p);

// A recovery file of a program that no longer runs; record is empty when
// the file could not be read as one.
struct EndedWork {
  std::string name;
  std::optional<RecoveryRecord> record;  // empty: the file could not be read as one
  int waiting = 0;                       // how many more wait after this one
};
// The first one in the folder, if any (one the program cannot read counts,
// to be told); files of running programs are left alone. The first look
// goes through the recovery files the start's listing found.
std::optional<EndedWork> FindEndedWork(Program& p);

// Puts the program back where the record left it: phrase, list, file and
// its state (a file that no longer holds what the record saw there is let
// go, as when another program changed it), the workbench. The work is then
// this program's: its own recovery file is written and the ended one
// removed. Returns the screen to go on with.
ScreenId TakeBackWork(Program& p, const EndedWork& found);
// Removes an ended program's recovery file (0 or an error number).
int RemoveEndedWork(Program& p, const EndedWork& found);
// Renames a file that cannot be read out of the way, to
// "~recupero-danneggiato.PID" (with ".1" ... when taken); the new name, or
// empty when even that failed.
std::string SetEndedWorkAside(Program& p, const EndedWork& found);
