// SPDX-License-Identifier: MIT
#include "words/AnagramRanking.h"

#include <algorithm>

// Keeps the best few of a stream of anagrams in a heap ordered by RanksBefore, so that the worst
// kept one sits at the front, where Take measures newcomers once the heap is full and Bound reads
// its key. Seed fills the same heap and leaves a sorted list by which Take knows repeats. Best
// sorts a copy, so the heap stays in order.
bool RanksBefore(const RankedAnagram& a, const RankedAnagram& b) {
  if (a.key != b.key) return a.key < b.key;
  return a.words < b.words;
}

// costs is held by reference: the caller's vector must outlive this object.
RankedAnagrams::RankedAnagrams(const std::vector<std::uint8_t>& costs, std::size_t keep)
    : costs_(costs), keep_(keep) {
  heap_.reserve(keep);
}

void RankedAnagrams::Take(std::span<const std::uint32_t> words) {
  ++count_;
  if (keep_ == 0) return;
  std::uint32_t cost = 0;
  for (const std::uint32_t w : words) cost += costs_[w];
  const std::uint64_t key = RankKey(words.size(), cost);
  // A key above the last seed's can match none of them, so the search is skipped. A repeat is
  // already counted above and leaves the heap as it was.
  if (!seeds_.empty() && key <= seeds_.back().key) {
    const auto at =
        std::lower_bound(seeds_.begin(), seeds_.end(), key,
                         [](const RankedAnagram& a, std::uint64_t k) { return a.key < k; });
    for (auto it = at; it != seeds_.end() && it->key == key; ++it) {
      if (std::equal(words.begin(), words.end(), it->words.begin(), it->words.end())) return;
    }
  }
  if (heap_.size() == keep_) {
    const RankedAnagram& worst = heap_.front();
    // Most anagrams rank below the kept ones: no allocation for them.
    if (key > worst.key) return;
    if (key == worst.key && !std::lexicographical_compare(words.begin(), words.end(),
                                                          worst.words.begin(), worst.words.end()))
      return;
    // The worst one's place is taken, its words' room used again.
    std::pop_heap(heap_.begin(), heap_.end(), RanksBefore);
    RankedAnagram& place = heap_.back();
    place.key = key;
    place.words.assign(words.begin(), words.end());
  } else {
    heap_.push_back({key, std::vector<std::uint32_t>(words.begin(), words.end())});
  }
  std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
  changed_ = true;
}

void RankedAnagrams::Seed(const std::vector<RankedAnagram>& kept) {
  for (const RankedAnagram& a : kept) {
    seeds_.push_back(a);
    if (heap_.size() == keep_) break;
    heap_.push_back(a);
    std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
  }
  std::sort(seeds_.begin(), seeds_.end(), RanksBefore);
  changed_ = true;
}

std::uint64_t RankedAnagrams::Bound() const {
  if (keep_ == 0) return 0;
  // Until the heap is full nothing is ruled out. After that, a key equal to the bound can still
  // win a place by its words.
  return heap_.size() < keep_ ? UINT64_MAX : heap_.front().key;
}

std::vector<RankedAnagram> RankedAnagrams::Best() const {
  std::vector<RankedAnagram> best = heap_;
  std::sort(best.begin(), best.end(), RanksBefore);
  return best;
}

bool RankedAnagrams::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}
