// SPDX-License-Identifier: MIT
// The order of whole anagrams, by how Italian they read: one cost for the
// whole anagram (RankKey: each word its share, its frequency class, more
// for a name, a one-letter word, a verb form no one writes), lowered for
// each article or articled preposition that agrees with a noun or an
// adjective of the anagram and raised for one that agrees with none; then
// alphabetical. RankedAnagrams keeps the best few of a stream of them.
// Shown, each page holds varied anagrams (ArrangePages) and each anagram
// its words in the order they read (ReadingOrder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "words/AnagramEngine.h"
#include "words/Morphology.h"
#include "words/WordStore.h"

struct RankedAnagram {
  std::uint64_t key = 0;             // lower is better: WholeCost
  std::vector<std::uint32_t> words;  // word numbers, ascending
};

// a before b in the ranking.
bool RanksBefore(const RankedAnagram& a, const RankedAnagram& b);

// The cost of an anagram of words (costs and forms: one per word of the
// store; forms may be empty): its RankKey, less rank::whole::kAgreement for
// each article that agrees with a word of it (at most kMostAgreements),
// plus kLoneArticle for each article that agrees with none. Never more
// than kMostBonus below the RankKey.
std::uint64_t WholeCost(std::span<const std::uint32_t> words, std::span<const std::uint8_t> costs,
                        std::span<const WordForm> forms);

// words (of forms) in the order they read: each article just before the
// noun or adjective it agrees with, an adjective after the noun it agrees
// with, the other words as they come, and the articles that agree with
// nothing last.
std::vector<std::uint32_t> ReadingOrder(std::span<const std::uint32_t> words,
                                        std::span<const WordForm> forms);

// Words of this many letters or more are in at most kMostPerPage anagrams
// of a page, as long as there are enough other anagrams to fill it.
constexpr int kVariedLength = 4;
constexpr int kMostPerPage = 2;
// Reorders best (best first) into pages of pageSize: each page the best
// anagrams left that keep the rule above, filled up with the best left
// that break it when there are not enough; within a page, best first.
void ArrangePages(std::vector<RankedAnagram>& best, const WordStore& store, std::size_t pageSize);

// Keeps the best `keep` anagrams of those it takes, and counts them all.
class RankedAnagrams : public AnagramSink {
 public:
  // costs: one per word of the store (WordCosts); forms: one per word too
  // (WordForms), or none.
  RankedAnagrams(const std::vector<std::uint8_t>& costs, std::size_t keep,
                 std::span<const WordForm> forms = {});
  void Take(std::span<const std::uint32_t> words) override;
  // The RankKey above which no anagram can be kept once `keep` are: the
  // cost of the worst kept plus the most its articles could save it (an
  // anagram whose words cost more than that costs more than the worst
  // kept however its articles agree, so the search leaves it out soundly).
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
  std::span<const WordForm> forms_;
  std::uint64_t slack_ = 0;  // what articles can save at most
  std::size_t keep_;
  long long count_ = 0;
  bool changed_ = false;
  std::vector<RankedAnagram> heap_;   // the worst kept on top
  std::vector<RankedAnagram> seeds_;  // Seed's, best first
};
