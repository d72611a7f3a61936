// SPDX-License-Identifier: MIT
// Everything one run of the program works on: the console, the program
// state, the list, the workbench, and the edges to the outside (the folder,
// the clock). Screens are functions of a Program.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/AnagramList.h"
#include "core/LeftOutWords.h"
#include "core/ListFileFlows.h"
#include "core/ProgramState.h"
#include "core/RandomGenerator.h"
#include "core/UndoHistory.h"
#include "core/WorkKeeping.h"
#include "core/WorkbenchState.h"
#include "kit/Console.h"
#include "platform/Clock.h"
#include "platform/Folder.h"
#include "platform/Terminal.h"

class WordHelp;  // words/WordHelp.h

struct Program {
  Program(Terminal& terminal, Folder& folderIn, Clock& clockIn, ListFileFlows flowsIn)
      : con(terminal), flows(std::move(flowsIn)), folder(folderIn), clock(clockIn) {}

  Console con;
  ProgramState state;
  AnagramList list;
  PendingAnagram pending;
  WorkbenchState bench;
  // The workbench's undo history: kept across its own restart with the
  // same phrase (Enter), dropped with the phrase.
  UndoHistory undo;
  // The words the word help leaves out for the phrase.
  LeftOutWords leftOut;
  RandomGenerator random;
  ListFileFlows flows;  // what the menus hand the file actions to
  WorkKeeping keeping;  // the recovery file of the unsaved work
  Folder& folder;
  Clock& clock;
  // The word help and its dictionary, made on first use and kept for the
  // run (std::make_shared<WordHelp>() by whoever first needs it).
  std::shared_ptr<WordHelp> words;

  // What stays on the shell after the terminal is closed, and the exit status.
  std::string shellLine;
  int exitStatus = 0;

  TextScreen& screen() { return con.screen; }
};
