// SPDX-License-Identifier: MIT
#include "core/WorkLineText.h"

#include "core/Constants.h"
#include "core/TextOps.h"

// Converts between the workbench line and the list text, and tidies a line in place. Inner blanks
// survive both ways, but trailing ones are lost: "A_B_" becomes "A B", then "A_B".
std::string ToAnagramText(std::string_view workLine) {
  std::string text(workLine);
  for (char& c : text) {
    if (c == kSpaceSymbolChar) c = ' ';
  }
  // With nothing but blanks the search gives npos, and adding 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ToWorkLineText(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == ' ') c = kSpaceSymbolChar;
  }
  return line;
}

int CountLetters(std::string_view workLine) {
  int n = 0;
  for (char c : workLine) {
    if (c != kSpaceSymbolChar) ++n;
  }
  return n;
}

NormalizeResult NormalizeWorkLine(std::string& workLine) {
  if (workLine.empty()) return NormalizeResult::Unchanged;
  std::string collapsed = CollapseRuns(workLine, kSpaceSymbolChar);
  const bool merged = collapsed.size() != workLine.size();
  const bool leading = !collapsed.empty() && collapsed.front() == kSpaceSymbolChar;
  // One erase is enough, since collapsing left at most one: "__A" becomes "_A", then "A".
  if (leading) collapsed.erase(0, 1);
  workLine = std::move(collapsed);
  if (leading) return NormalizeResult::LeadingRemoved;
  return merged ? NormalizeResult::Merged : NormalizeResult::Unchanged;
}
