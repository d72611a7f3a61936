// SPDX-License-Identifier: MIT
// The ways to use up a whole residue with dictionary words: a bounded
// depth-first search that branches on the residue letter held by the fewest
// candidate words and tries the longest words first. It stops after a few
// results or a fixed count of fit checks (never by the clock), so the same
// residue always gives the same answer.
#pragma once

#include <cstdint>
#include <vector>

#include "words/LetterCounts.h"
#include "words/WordStore.h"

struct CompletionLimits {
  int results = 2;             // stop after this many ways
  long long checks = 400'000;  // stop after this many fit checks
};

class CompletionSearch {
 public:
  // Ways to use up residue, in the order found; each is its word numbers,
  // alphabetical. No way is the same set of words as another.
  // Words with a non-zero leftOut entry are never used (empty: none).
  std::vector<std::vector<std::uint32_t>> Find(const WordStore& store, const LetterCounts& residue,
                                               const CompletionLimits& limits,
                                               const std::vector<std::uint8_t>& leftOut = {});
  // Fit checks the last Find made.
  long long ChecksMade() const { return checks_; }

 private:
  // Candidates in arena_[begin, end), all fitting residue, longest first.
  void Search(std::size_t begin, std::size_t end, const LetterCounts& residue);
  bool Done() const;

  const WordStore* store_ = nullptr;
  CompletionLimits limits_;
  long long checks_ = 0;
  std::vector<std::uint32_t> arena_;
  std::vector<std::uint32_t> chosen_;
  std::vector<std::vector<std::uint32_t>> found_;
};
