// SPDX-License-Identifier: MIT
// The residue: the letters of the phrase not yet on the anagram line.
// Pure operations on the WorkbenchState; drawing is in WorkbenchView.
//
// In place (residueCompact false) the residue is as long as the phrase and
// each position holds the phrase's letter there or a blank. Compact, it
// holds the letters in any order, with blanks only where letters were taken
// since it was last compacted.
#pragma once

#include <string>
#include <string_view>

#include "core/RandomGenerator.h"
#include "core/WorkbenchState.h"

// The residue without its blanks, letters in residue order.
std::string ResidueLetters(std::string_view residue);
// The 1-based position of the first occurrence of letter, 0 when absent.
int FindInResidue(std::string_view residue, char letter);
// Residue position p (1-based) becomes a blank.
void TakeFromResidue(WorkbenchState& b, int position);
// Returns a letter taken out of the WorkLine: in place, to the earliest of
// its home positions in the phrase that is empty; compact, appended, and the
// blanks are dropped.
void GiveBackToResidue(WorkbenchState& b, std::string_view sourcePhrase, char letter);

// The residue's letters from A to Z, no blanks.
std::string SortedLetters(std::string_view residue);
// The residue's letters in a random order, no blanks: one draw per letter,
// each picking one of the letters still left.
std::string ShuffledLetters(std::string_view residue, RandomGenerator& random);

struct VowelSplit {
  std::string vowels;      // A E I O U, in residue order
  std::string consonants;  // every other letter, Y included, in residue order
};
VowelSplit SplitVowels(std::string_view residue);
