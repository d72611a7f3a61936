// SPDX-License-Identifier: MIT
// The order of whole anagrams, by how Italian they read: the fewest words
// first, then the commonest words (the sum of the words' costs: their
// frequency class, more for a name and for a one-letter word), then
// alphabetical. RankedAnagrams keeps the best few of a stream of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "words/AnagramEngine.h"

struct RankedAnagram {
  std::uint64_t key = 0;             // lower is better: words << 32 | cost
  std::vector<std::uint32_t> words;  // word numbers, ascending
};

// a before b in the ranking.
bool RanksBefore(const RankedAnagram& a, const RankedAnagram& b);

// Keeps the best `keep` anagrams of those it takes, and counts them all.
class RankedAnagrams : public AnagramSink {
 public:
  // costs: one per word of the store (WordCosts).
  RankedAnagrams(const std::vector<std::uint8_t>& costs, std::size_t keep);
  void Take(std::span<const std::uint32_t> words) override;
  // The key of the worst kept anagram once `keep` are kept: a worse one
  // would not be.
  std::uint64_t Bound() const override;
  void TakeUnseen(long long count) override { count_ += count; }
  // Keeps these (found by an earlier search of the same residue) as if
  // taken, without counting them: taking one of them again counts it but
  // keeps it once.
  void Seed(const std::vector<RankedAnagram>& kept);
  // The kept anagrams, best first.
  std::vector<RankedAnagram> Best() const;
  // The kept anagrams in no order (sort them with RanksBefore).
  std::vector<RankedAnagram> Kept() const { return heap_; }
  long long Count() const { return count_; }
  // The kept set changed since the last call (and the call clears it).
  bool TakeChanged();

 private:
  const std::vector<std::uint8_t>& costs_;
  std::size_t keep_;
  long long count_ = 0;
  bool changed_ = false;
  std::vector<RankedAnagram> heap_;   // the worst kept on top
  std::vector<RankedAnagram> seeds_;  // Seed's, best first
};
