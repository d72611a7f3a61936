// SPDX-License-Identifier: MIT
// A multiset of the letters A-Z and its shape: the letters held at least
// once, twice, three and four times as four 26-bit masks, so that one
// multiset is tested against another with a few bit operations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Constants.h"

struct LetterShape {
  std::uint32_t once = 0;    // bit L: the letter 'A' + L at least once
  std::uint32_t twice = 0;   // ... at least twice
  std::uint32_t thrice = 0;  // ... at least three times
  std::uint32_t four = 0;    // ... at least four times; kManyBit: some letter five times or more
};

// Set in a word's four mask when some letter occurs five times or more;
// never set in a residue's, so such a word always takes the slow check.
constexpr std::uint32_t kManyBit = 1u << 31;

// A capital A-Z, the only letters a word or a residue holds.
constexpr bool IsCapitalLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// Bit L set for the vowel 'A' + L (the letters of kVowels).
constexpr std::uint32_t kVowelMask = [] {
  std::uint32_t mask = 0;
  for (const char v : kVowels) mask |= 1u << (v - 'A');
  return mask;
}();

constexpr bool IsVowelLetter(int letter) {
  return (kVowelMask >> letter) & 1u;
}

struct LetterCounts {
  std::array<std::uint8_t, 26> n{};  // how many of each letter, 'A' first
  int total = 0;
  int vowels = 0;  // of total, the letters A E I O U

  // The letters A-Z of text (anything else is ignored).
  static LetterCounts Of(std::string_view text) {
    LetterCounts counts;
    for (const char c : text) {
      if (IsCapitalLetter(c)) counts.Add(c - 'A');
    }
    return counts;
  }
  void Add(int letter) {
    ++n[letter];
    ++total;
    vowels += IsVowelLetter(letter);
  }
  void Remove(int letter) {
    --n[letter];
    --total;
    vowels -= IsVowelLetter(letter);
  }
  // The masks of the multiset (kManyBit set when a letter is there 5+ times).
  LetterShape Shape() const {
    LetterShape s;
    for (int l = 0; l < 26; ++l) {
      const std::uint32_t bit = 1u << l;
      if (n[l] >= 1) s.once |= bit;
      if (n[l] >= 2) s.twice |= bit;
      if (n[l] >= 3) s.thrice |= bit;
      if (n[l] >= 4) s.four |= bit;
      if (n[l] >= 5) s.four |= kManyBit;
    }
    return s;
  }
  // The masks to test words against (never kManyBit).
  LetterShape ResidueShape() const {
    LetterShape s = Shape();
    s.four &= ~kManyBit;
    return s;
  }
  // Every letter of other is here at least as many times.
  bool Holds(const LetterCounts& other) const {
    for (int l = 0; l < 26; ++l) {
      if (other.n[l] > n[l]) return false;
    }
    return true;
  }
};

// The shape test: zero when the masks alone show that a word of shape word
// fits a residue of shape residue (whose four mask never has kManyBit);
// exactly kManyBit when only the counts of the letters held five times or
// more remain to be compared; anything else means it does not fit.
inline std::uint32_t ShapeMisses(const LetterShape& word, const LetterShape& residue) {
  return (word.once & ~residue.once) | (word.twice & ~residue.twice) |
         (word.thrice & ~residue.thrice) | (word.four & ~residue.four);
}
