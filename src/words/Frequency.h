// SPDX-License-Identifier: MIT
// How common each word is: the program's frequency file (data/frequenze.txt,
// installed beside the program's other data), one "word class" a line, the
// class 0 for the commonest words and one more for every halving of their
// frequency. Without the file every word has the same class, and the
// ranking falls back on the count of words alone.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "words/Morphology.h"
#include "words/WordStore.h"

// Classes 0 to kRareClass - 1 come from the file; a word it lacks has kRareClass.
constexpr int kRareClass = 16;

// The frequency file: $PERMUTAPAROLE_FREQ when set, else the installed one,
// else (a program run from its build tree) the one of the sources.
std::string DefaultFrequencyPath();

class FrequencyTable {
 public:
  FrequencyTable() = default;
  // Reads "word class" lines (UTF-8; accents folded, capitals); the best
  // class wins for words that fold to the same capitals.
  static FrequencyTable FromText(std::string_view text);
  // Reads the file at path; an empty table when it is missing or unreadable.
  static FrequencyTable FromFile(const std::string& path);

  // The word's class, kRareClass when the table lacks it.
  int ClassOf(std::string_view word) const;
  std::size_t size() const { return classes_ ? classes_->entries.size() : 0; }

  // ClassOf of every word of store, in one walk of the table beside the
  // store's alphabetical words.
  std::vector<std::uint8_t> ClassesOf(const WordStore& store) const;

 private:
  // The words in alphabetical order, each once, one after the other in text.
  struct Classes {
    struct Entry {
      std::uint32_t offset;
      std::uint32_t length;
      std::uint8_t cls;
    };
    std::string text;
    std::vector<Entry> entries;
    std::string_view Word(const Entry& e) const { return {text.data() + e.offset, e.length}; }
  };
  static void SortAndMerge(Classes& classes);
  // Shared between copies: a table never changes once made.
  std::shared_ptr<const Classes> classes_;
};

// One class per word of store (ClassOf), for the word panel's ranking.
std::vector<std::uint8_t> WordClasses(const WordStore& store, const FrequencyTable& table);
// One cost per word of store, for the whole anagrams' ranking: the cost of
// its class, more for a name, a one-letter word and a rare verb form (of
// forms, one per word of store when given: WordForms). Lower is more common.
std::vector<std::uint8_t> WordCosts(const WordStore& store, const FrequencyTable& table,
                                    std::span<const WordForm> forms = {});
// The same from the words' classes (WordClasses), without looking them up again.
std::vector<std::uint8_t> WordCosts(const WordStore& store, std::vector<std::uint8_t> classes,
                                    std::span<const WordForm> forms = {});
