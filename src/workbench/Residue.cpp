// SPDX-License-Identifier: MIT
#include "workbench/Residue.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/TextOps.h"

// Finds, removes and returns letters of the residue, and builds sorted, shuffled and vowel-split
// copies of it. The copies are made from the letters with the blanks stripped, so an in-place
// residue and a compact one go through the same code. FindInResidue gives 0 for an absent letter,
// which TakeFromResidue rejects as out of range, leaving the residue as it was.
std::string ResidueLetters(std::string_view residue) {
  return StripSpaces(residue);
}

int FindInResidue(std::string_view residue, char letter) {
  const auto at = residue.find(letter);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void TakeFromResidue(WorkbenchState& b, int position) {
  if (position >= 1 && position <= static_cast<int>(b.residue.size())) {
    b.residue[static_cast<std::size_t>(position - 1)] = ' ';
  }
}

void GiveBackToResidue(WorkbenchState& b, std::string_view sourcePhrase, char letter) {
  if (!b.residueCompact) {
    for (std::size_t q = sourcePhrase.find(letter); q != std::string_view::npos;
         q = sourcePhrase.find(letter, q + 1)) {
      if (q < b.residue.size() && b.residue[q] != letter) {
        b.residue[q] = letter;
        return;
      }
    }
    // No free home position: the residue no longer matches the phrase. The
    // letter must not be lost, so the residue goes compact.
    b.residueCompact = true;
  }
  // Reached when already compact as well: "A O" with N given back becomes "AON", the blank of an
  // earlier take gone.
  b.residue = StripSpaces(b.residue + letter);
}

std::string SortedLetters(std::string_view residue) {
  const std::string letters = ResidueLetters(residue);
  std::string sorted;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    sorted.append(static_cast<std::size_t>(std::count(letters.begin(), letters.end(), letter)),
                  letter);
  }
  return sorted;
}

std::string ShuffledLetters(std::string_view residue, RandomGenerator& random) {
  std::string left = ResidueLetters(residue);
  std::string shuffled;
  while (!left.empty()) {
    const auto n = left.size();
    // r < 1, so r * n < n; the clamp guards the rounding of the last step.
    const auto j =
        std::min(static_cast<std::size_t>(random.Draw() * static_cast<double>(n)), n - 1);
    shuffled += left[j];
    // Erasing the drawn letter keeps a repeated one from appearing more often than it occurs, and
    // ends the loop after one draw per letter.
    left.erase(j, 1);
  }
  return shuffled;
}

VowelSplit SplitVowels(std::string_view residue) {
  VowelSplit split;
  for (char c : ResidueLetters(residue)) {
    (kVowels.find(c) != std::string_view::npos ? split.vowels : split.consonants) += c;
  }
  return split;
}
