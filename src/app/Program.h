// Everything one run of the program works on: the console, the program
// state, the list, the workbench, and the edges to the outside (the folder,
// the clock). Screens are functions of a Program.
#pragma once

#include <string>

#include "app/ProgramState.h"
#include "list/AnagramList.h"
#include "platform/Clock.h"
#include "platform/Folder.h"
#include "platform/Terminal.h"
#include "screen/Console.h"
#include "workbench/RandomGenerator.h"
#include "workbench/WorkbenchState.h"

struct Program {
  Program(Terminal& terminal, Folder& folderIn, Clock& clockIn)
      : con(terminal), folder(folderIn), clock(clockIn) {}

  Console con;
  ProgramState state;
  AnagramList list;
  PendingAnagram pending;
  WorkbenchState bench;
  RandomGenerator random;
  Folder& folder;
  Clock& clock;

  // What stays on the shell after the terminal is closed, and the exit status.
  std::string shellLine;
  int exitStatus = 0;

  TextScreen& screen() { return con.screen; }
};
