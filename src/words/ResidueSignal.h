// SPDX-License-Identifier: MIT
// The one-line signal about a residue shown under the word list.
#pragma once

#include <cstdint>
#include <string>

#include "words/LetterCounts.h"

// What a scan of the dictionary against a residue found, as the signal
// needs it.
struct FitSummary {
  std::uint32_t usable = 0;  // letters held by some fitting word (bit 0: A)
  // The most consonants per vowel of a fitting word, as the fraction
  // consonants / vowels (0 / 1 when no word fits).
  int mostConsonants = 0, perVowels = 1;
  // The most vowels per consonant of a fitting word that holds a consonant,
  // as vowels / consonants, and whether a fitting word is all vowels.
  int mostVowels = 0, perConsonants = 1;
  bool allVowelWord = false;
};

// The letters, the balance or both show that no set of words can use up
// the residue (the first two signals below).
bool NoWayToUseUp(const LetterCounts& residue, const FitSummary& fits);

// The most important signal, or empty. In this order:
// - "Lettere inutilizzabili: " and the letters of the residue that no
//   fitting word holds (alphabetical, cut at 35 characters);
// - "Troppe consonanti" / "Troppe vocali": every word of a set that used up
//   the residue fits it, so its consonants are at most mostConsonants /
//   perVowels times its vowels; a residue beyond that (or the other way
//   round, when no all-vowel word fits) can never be used up;
// - for a residue of 20 letters or more, "Vocali " and the vowel share
//   rounded to a whole percent, when that is below 35 or above 60.
std::string ResidueSignal(const LetterCounts& residue, const FitSummary& fits);
