// The file flows that the result menus, the unsaved-work warning and the
// list viewer hand over to, through Program::flows. The program runs the
// real ones (app/ProgramFileFlows.h: the .ANA save, append and rewrite, the
// text export); tests put in fakes that change the state the way those
// flows do, without a name entry or a disk.
#pragma once

#include <functional>

struct Program;

struct ListFileFlows {
  std::function<void(Program&)> saveList;             // "Salva la lista in un file"
  std::function<void(Program&)> saveUnsavedWork;      // Enter in the unsaved-work warning
  std::function<void(Program&)> appendToListAndFile;  // "Aggiungi alla lista e al file"
  std::function<void(Program&)> exportList;           // "Esporta la lista in un file di testo"
  // After a delete in the viewer; false when the file could not be written
  // (the failure was shown and the file is as it was).
  std::function<bool(Program&)> rewriteAnaFile;
};
