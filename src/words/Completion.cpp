// SPDX-License-Identifier: MIT
#include "words/Completion.h"

#include <algorithm>
#include <bit>

std::vector<std::vector<std::uint32_t>> CompletionSearch::Find(
    const WordStore& store, const LetterCounts& residue, const CompletionLimits& limits,
    const std::vector<std::uint8_t>& leftOut) {
  store_ = &store;
  limits_ = limits;
  checks_ = 0;
  arena_.clear();
  chosen_.clear();
  found_.clear();
  if (residue.total == 0 || limits.results <= 0) return {};
  const LetterShape shape = residue.ResidueShape();
  for (const std::uint32_t i : store.LongestFirst()) {
    if (store.Length(i) > residue.total) continue;  // no check: too long to fit
    if (!leftOut.empty() && leftOut[i] != 0) continue;
    ++checks_;
    if (store.Fits(i, residue, shape)) arena_.push_back(i);
  }
  Search(0, arena_.size(), residue);
  return std::move(found_);
}

bool CompletionSearch::Done() const {
  return static_cast<int>(found_.size()) >= limits_.results || checks_ >= limits_.checks;
}

void CompletionSearch::Search(std::size_t begin, std::size_t end, const LetterCounts& residue) {
  if (residue.total == 0) {
    std::vector<std::uint32_t> way = chosen_;
    std::sort(way.begin(), way.end());
    found_.push_back(std::move(way));
    return;
  }
  // Branch on the residue letter that the fewest candidates hold: every way
  // to use up the residue has a word holding it.
  int holding[26] = {};
  for (std::size_t k = begin; k < end; ++k) {
    std::uint32_t letters = store_->Shape(arena_[k]).once;
    while (letters) {
      ++holding[std::countr_zero(letters)];
      letters &= letters - 1;
    }
  }
  checks_ += static_cast<long long>(end - begin);
  int branch = -1;
  for (int l = 0; l < 26; ++l) {
    if (residue.n[l] == 0) continue;
    if (holding[l] == 0) return;  // a letter no candidate can take
    if (branch < 0 || holding[l] < holding[branch]) branch = l;
  }
  const std::uint32_t bit = 1u << branch;
  for (std::size_t k = begin; k < end && !Done(); ++k) {
    const std::uint32_t word = arena_[k];
    if (!(store_->Shape(word).once & bit)) continue;
    LetterCounts left = residue;
    for (const char c : store_->Word(word)) left.Remove(c - 'A');
    const LetterShape shape = left.ResidueShape();
    // The candidates of the next step: those that still fit, less the ones
    // holding the branch letter tried before this word (every way with one
    // of them has been looked at already), so no set of words comes twice.
    const std::size_t next = arena_.size();
    for (std::size_t j = begin; j < end; ++j) {
      const std::uint32_t other = arena_[j];
      if (j < k && (store_->Shape(other).once & bit)) continue;
      if (store_->Length(other) > left.total) continue;
      ++checks_;
      if (store_->Fits(other, left, shape)) arena_.push_back(other);
    }
    chosen_.push_back(word);
    Search(next, arena_.size(), left);
    chosen_.pop_back();
    arena_.resize(next);
  }
}
