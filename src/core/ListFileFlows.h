// SPDX-License-Identifier: MIT
// The file flows that the result menus, the unsaved-work warning and the
// list viewer hand over to, through Program::flows. The program runs the
// real ones (app/ProgramFileFlows.h: the .ANA save, append and rewrite, the
// text export); tests put in fakes that change the state the way those
// flows do, without a name entry or a disk.
#pragma once

#include <functional>

#include "core/ProgramState.h"

struct Program;

struct ListFileFlows {
  std::function<void(Program&)> saveList;  // "Salva la lista in un file"
  // Enter in the unsaved-work warning; false when the save failed (the work
  // is still in no file, and the warning is shown again).
  std::function<bool(Program&, UnsavedSubject)> saveUnsavedWork;
  std::function<void(Program&)> appendToListAndFile;  // "Aggiungi alla lista e al file"
  std::function<void(Program&)> exportList;           // "Esporta la lista in un file di testo"
  // Del on entry k in the viewer: the file is written again without it.
  // True when it was (the viewer then takes the entry out of the list);
  // false when not (the failure was shown, file and list are as they were).
  std::function<bool(Program&, int)> rewriteAnaFile;
};
