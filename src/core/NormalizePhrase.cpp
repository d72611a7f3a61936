// SPDX-License-Identifier: MIT
#include "core/NormalizePhrase.h"

#include "core/Constants.h"
#include "core/TextOps.h"

std::string FoldAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto at = kAccentedVowels.find(c);
    if (at != std::string_view::npos) c = kPlainVowels[at];
  }
  return out;
}

std::string NormalizePhrase(std::string_view text) {
  // Upper-casing touches a-z only: À, È and the other accented capitals stay
  // as they are and are dropped with everything else outside A-Z and the blank.
  const std::string upper = ToUpperAscii(FoldAccents(text));
  std::string kept;
  for (const char c : upper) {
    if (c == ' ' || (c >= 'A' && c <= 'Z')) kept += c;
  }
  return CollapseRuns(TrimSpaces(kept), ' ');
}
