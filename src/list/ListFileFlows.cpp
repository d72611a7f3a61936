/*
 * Hands out one constant table of the real file functions, built on first call.
 */
#include "list/ListFileFlows.h"

#include "files/AnaFlows.h"
#include "files/TextExport.h"

const ListFileFlows& ProgramFileFlows() {
  static const ListFileFlows flows{SaveListToFile, SaveUnsavedWork, AppendToListAndFile,
                                   ExportListAsText, RewriteAnaFile};
  return flows;
}
