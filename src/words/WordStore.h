// SPDX-License-Identifier: MIT
// The dictionary as the queries use it: the words in alphabetical order
// (so that the words with a prefix are one range), each with its letter
// shape, length and vowel count, and two orders of the word numbers (by
// letter, shortest first; all words, longest first).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/LetterCounts.h"

// Where a word comes from; a word may be in both lists.
enum WordSource : std::uint8_t {
  kSystemWord = 1,  // the system word list
  kSystemName = 2,  // ... and every spelling of it there is a name
  kUserWord = 4,    // the user's PAROLE.TXT
  kUserName = 8,    // ... and every spelling of it there is a name
};

struct StoreEntry {
  std::string word;          // capitals A-Z
  std::uint8_t sources = 0;  // WordSource bits
  // The spelling with its accents, in capitals (code page 850), when the
  // list writes the word with accents ("CITTÀ"); empty otherwise.
  std::string shown = {};
};

class WordStore {
 public:
  WordStore() = default;
  // Sorts the entries and merges the ones of the same word; an entry that
  // is not a word of A-Z of at most 120 letters is left out.
  explicit WordStore(std::vector<StoreEntry> entries);

  std::uint32_t size() const { return static_cast<std::uint32_t>(shapes_.size()); }
  std::string_view Word(std::uint32_t i) const {
    return {text_.data() + meta_[i].offset, meta_[i].length};
  }
  int Length(std::uint32_t i) const { return meta_[i].length; }
  int Vowels(std::uint32_t i) const { return meta_[i].vowels; }
  std::uint8_t Sources(std::uint32_t i) const { return meta_[i].sources; }
  bool IsUserWord(std::uint32_t i) const { return (meta_[i].sources & kUserWord) != 0; }
  // A name in every list that holds it.
  bool IsName(std::uint32_t i) const { return meta_[i].name != 0; }
  const LetterShape& Shape(std::uint32_t i) const { return shapes_[i]; }
  // The word as it is shown: with its accents when every spelling of it in
  // the lists has them (CITTÀ, PERCHÉ), else its capitals A-Z.
  std::string Shown(std::uint32_t i) const;
  int MaxLength() const { return maxLength_; }

  // Word i can be made from the letters of residue (shape: residue's).
  bool Fits(std::uint32_t i, const LetterCounts& residue, const LetterShape& shape) const {
    const std::uint32_t misses = ShapeMisses(shapes_[i], shape);
    return misses == 0 || (misses == kManyBit && FitsByCounts(i, residue));
  }

  // The words that begin with prefix: [first, last).
  std::pair<std::uint32_t, std::uint32_t> PrefixRange(std::string_view prefix) const;
  // The words holding the letter ('A' = 0), shortest first, then alphabetical.
  const std::vector<std::uint32_t>& WithLetter(int letter) const { return withLetter_[letter]; }
  // All words, longest first, then alphabetical.
  const std::vector<std::uint32_t>& LongestFirst() const { return longestFirst_; }

  // The words of one list again (to merge with a new user list).
  std::vector<StoreEntry> EntriesFrom(std::uint8_t sourceMask) const;

  // Bytes held, for the memory figures.
  std::size_t MemoryBytes() const;

  // The entries as the constructor gathers them before it sorts them.
  struct Gathered;

 private:
  bool FitsByCounts(std::uint32_t i, const LetterCounts& residue) const;
  // The steps of the constructor: one entry in alphabetical order (another
  // spelling of the word before joins it), the names, and the indices by
  // letter and by length.
  void Add(Gathered& gathered, std::uint32_t k);
  void MarkNames();
  void IndexWords();

  struct Meta {
    std::uint32_t offset = 0;  // of the word in text_
    std::uint8_t length = 0;
    std::uint8_t vowels = 0;
    std::uint8_t sources = 0;
    std::uint8_t name = 0;  // IsName, worked out once from sources
  };
  std::string text_;  // every word, one after the other
  std::vector<Meta> meta_;
  std::vector<LetterShape> shapes_;
  std::vector<std::uint32_t> withLetter_[26];
  std::vector<std::uint32_t> longestFirst_;
  // The accented spellings, by word number (few words have one).
  std::vector<std::pair<std::uint32_t, std::string>> shown_;
  int maxLength_ = 0;
};
