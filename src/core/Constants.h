// SPDX-License-Identifier: MIT
// The program's constant tables.
#pragma once

#include <array>
#include <string_view>

#include "screen/Cp850Text.h"

constexpr int kMaxFiles = 90;          // .ANA files a folder may hold
constexpr int kMaxPhraseLength = 120;  // characters of an accepted phrase
// A folder at the limit, or past it with files other programs put there:
// no new file is saved in it.
constexpr bool IsFolderFull(int fileCount) {
  return fileCount >= kMaxFiles;
}
// The two rows of the workbench's anagram line hold 160 cells; with the gap
// mark the longest WorkLine still fits, and the cursor never leaves row 7.
constexpr int kMaxWorkLineLength = 159;
// The file name entry's message row: a refused name, or the "ATTENZIONE !!"
// of a folder warning (the main menu shows those there too). The load flow
// and the "file exists" error take it away.
constexpr int kNameEntryMessageRow = 15;

constexpr std::string_view kSpaceSymbol = "_";
constexpr char kSpaceSymbolChar = '_';
// The gap mark of each WorkbenchMode: none in swap/move mode, a blank in
// insert/delete mode.
constexpr std::array<std::string_view, 2> kGapMarks = {"", " "};
// The characters a file name may not hold.
constexpr std::string_view kForbiddenNameChars = cp850::kText<"\".+*<>|?=\\/ç£,;:§">;
// The accented vowels, and the plain vowels that replace them; the
// capitals of code page 850 fold to plain capitals the same way.
constexpr std::string_view kAccentedVowels = cp850::kText<"àèéìòù">;
constexpr std::string_view kPlainVowels = "aeeiou";
constexpr std::string_view kAccentedCapitals = cp850::kText<"ÀÈÉÌÒÙ">;
constexpr std::string_view kPlainCapitals = "AEEIOU";
constexpr std::string_view kVowels = "AEIOU";

static_assert(kForbiddenNameChars.size() == 17);
static_assert(kAccentedCapitals.size() == kPlainCapitals.size());
