// SPDX-License-Identifier: MIT
// How common each word is: the program's frequency file (data/frequenze.txt,
// installed beside the program's other data), one "word class" a line, the
// class 0 for the commonest words and one more for every halving of their
// frequency. Without the file every word has the same class, and the
// ranking falls back on the count of words alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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
  std::size_t size() const { return classes_ ? classes_->size() : 0; }

 private:
  // Looked up by a word's view, without making a string of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using ClassMap = std::unordered_map<std::string, std::uint8_t, TextHash, std::equal_to<>>;
  // Shared between copies: a table never changes once made.
  std::shared_ptr<const ClassMap> classes_;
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
