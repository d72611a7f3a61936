// SPDX-License-Identifier: MIT
// The word list as the whole-anagram search reads it: the words grouped by
// their letters (the words of one group are anagrams of each other), each
// group with the shape and the hash of its letters, and the cost of every
// word. Built once per store and never changed after: every query of the
// search (the F3 view's, the word panel's) reads one index side by side
// through a std::shared_ptr<const AnagramIndex>.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "words/LetterCounts.h"
#include "words/Morphology.h"
#include "words/WordStore.h"

// The hash the search gives a multiset of letters: a sum over the letters,
// so that taking a word away subtracts its hash.
std::uint64_t LetterHash(const LetterCounts& counts);

// Spreads a letter hash over the slots of a table.
constexpr std::uint64_t MixHash(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return x;
}

class AnagramIndex {
 public:
  struct Group {
    LetterShape shape;
    std::uint64_t hash = 0;       // of its letters (LetterHash)
    std::uint32_t firstWord = 0;  // in Words()
    std::uint16_t wordCount = 0;
    std::uint8_t length = 0;
  };

  // Groups the words of store, which the index keeps alive; costs has one
  // entry per word of store (WordCosts), which only AnagramLimits::onlyKept
  // needs: without them every word costs 0; forms, one per word too
  // (WordForms) or none, is for the ranking of the whole anagrams.
  explicit AnagramIndex(std::shared_ptr<const WordStore> store,
                        std::vector<std::uint8_t> costs = {}, std::vector<WordForm> forms = {});
  // The same on a store that outlives the index.
  explicit AnagramIndex(const WordStore& store, std::span<const std::uint8_t> costs = {},
                        std::span<const WordForm> forms = {});

  const WordStore& Store() const { return *store_; }
  // One per word of the store, or empty: every word costs 0.
  const std::vector<std::uint8_t>& Costs() const { return costs_; }
  std::uint32_t CostOf(std::uint32_t word) const { return costs_.empty() ? 0 : costs_[word]; }
  // One per word of the store, or empty: nothing is known of the words.
  const std::vector<WordForm>& Forms() const { return forms_; }
  const std::vector<Group>& Groups() const { return groups_; }
  // The words of each group, alphabetical, one group after the other.
  const std::vector<std::uint32_t>& Words() const { return words_; }
  // The first word of group g (its letters are every word's of it).
  std::uint32_t FirstWordOf(const Group& g) const { return words_[g.firstWord]; }

 private:
  void GroupWords();

  std::shared_ptr<const WordStore> owned_;  // empty when the caller keeps the store
  const WordStore* store_ = nullptr;
  std::vector<std::uint8_t> costs_;
  std::vector<WordForm> forms_;
  std::vector<Group> groups_;
  std::vector<std::uint32_t> words_;
};
