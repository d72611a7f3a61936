// SPDX-License-Identifier: MIT
#include "app/ProgramFileFlows.h"

#include "files/AnaFlows.h"
#include "files/TextExport.h"
#include "files/WorkRecovery.h"

// Binds the file and recovery functions into structs for their callers; the five flows are matched
// by position, so their order matters.
ListFileFlows ProgramFileFlows() {
  return {SaveListToFile, SaveUnsavedWork, AppendToListAndFile, ExportListAsText, RewriteAnaFile};
}

WorkKeeping ProgramWorkKeeping() {
  WorkKeeping keeping;
  keeping.keep = KeepWorkInFile;
  keeping.letGo = LetWorkGoFromFile;
  keeping.self = ThisProcess();
  return keeping;
}
