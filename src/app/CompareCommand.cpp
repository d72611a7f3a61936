// SPDX-License-Identifier: MIT
#include "app/CompareCommand.h"

#include "core/WordGameLines.h"
#include "core/WordGames.h"

// Prints every comparison line, but the status follows HoldsAGame alone: lines listing only
// differing letters still give 1.
int RunCompare(std::string_view first, std::string_view second, std::ostream& out) {
  const WordComparison comparison = CompareWords(first, second);
  for (const ComparisonLine& line : ComparisonLines(comparison)) out << JoinedLine(line) << '\n';
  return HoldsAGame(comparison) ? 0 : 1;
}
