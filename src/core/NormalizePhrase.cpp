// SPDX-License-Identifier: MIT
#include "core/NormalizePhrase.h"

#include "core/Constants.h"
#include "core/TextOps.h"

std::string FoldAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (const auto at = kAccentedVowels.find(c); at != std::string_view::npos) {
      c = kPlainVowels[at];
    } else if (const auto cap = kAccentedCapitals.find(c); cap != std::string_view::npos) {
      c = kPlainCapitals[cap];
    }
  }
  return out;
}

std::string NormalizePhrase(std::string_view text) {
  // The accented vowels, small and capital, are plain by now; upper-casing
  // touches a-z only, so the other accented letters (Á, Ç, Ü ...) are
  // dropped with everything else outside A-Z and the blank.
  const std::string upper = ToUpperAscii(FoldAccents(text));
  std::string kept;
  for (const char c : upper) {
    if (c == ' ' || (c >= 'A' && c <= 'Z')) kept += c;
  }
  return CollapseRuns(TrimSpaces(kept), ' ');
}
