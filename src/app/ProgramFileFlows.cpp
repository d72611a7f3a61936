// SPDX-License-Identifier: MIT
#include "app/ProgramFileFlows.h"

#include "files/AnaFlows.h"
#include "files/TextExport.h"

ListFileFlows ProgramFileFlows() {
  return {SaveListToFile, SaveUnsavedWork, AppendToListAndFile, ExportListAsText, RewriteAnaFile};
}
