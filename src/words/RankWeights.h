// SPDX-License-Identifier: MIT
// Every weight of the ranking of fitting words, in one place. A word's score
// counts only the letters it takes from the residue (with a prefix typed,
// the prefix is on the anagram line already). Higher scores come first;
// equal scores go alphabetically.
#pragma once

namespace rank {

// Each letter taken from the residue. The largest weight: longer words first.
constexpr int kPerLetter = 100;

// Hard letters: each letter taken scores this much per bit of its rarity,
// log2(fitting words / fitting words that hold the letter), so a letter that
// few fitting words contain scores high. In a rich residue E has about half
// a bit and Q or Z six or seven, which is worth most of a letter of length:
// a word that places the Q ranks above one a letter longer that does not.
constexpr int kHardPerBit = 12;

// The vowel share of the letters left, moved toward 45%: points for each
// percentage point by which the word brings it closer (or takes off when it
// moves it away).
constexpr int kVowelTargetPercent = 45;
constexpr int kVowelPerPoint = 4;

// A name (a capital first letter in its list): a small penalty, half a letter.
constexpr int kNamePenalty = 50;

// The word uses up the residue: the anagram is complete with it.
constexpr int kUsesUpBonus = 300;

// Each letter the word leaves in the residue that no word can take any more
// (a letter that was usable before it): worse than four letters of length.
constexpr int kStrandedPenalty = 400;

// How many of the best candidates get the look-ahead for stranded letters.
constexpr int kLookAhead = 40;

}  // namespace rank
