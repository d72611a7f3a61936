// SPDX-License-Identifier: MIT
// The fit query and the ranking: which words of the dictionary can be made
// from a residue (after a prefix, when one is typed), in the order the panel
// lists them. The buffers are kept between queries, so a query allocates
// nothing once they have grown to the dictionary's size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/LetterCounts.h"
#include "words/ResidueSignal.h"
#include "words/WordStore.h"

class WordRanker {
 public:
  // store must outlive the ranker.
  explicit WordRanker(const WordStore& store);

  // Words to leave out of every query as if the store did not hold them:
  // leftOut[i] non-zero for word i, or empty for none. Must outlive the
  // ranker's next queries; a change takes effect at the next Scan.
  void LeaveOut(const std::vector<std::uint8_t>& leftOut) { leftOut_ = &leftOut; }

  // Scans the whole dictionary against residue: the fitting words, the
  // letters they use and the rarity of each letter among them.
  void Scan(const LetterCounts& residue);
  // After Scan: ranks the words that begin with prefix (longer than it)
  // and whose other letters fit the residue, so that at least the first
  // wanted ranks are final. Returns how many words fit.
  int Rank(std::string_view prefix, int wanted);
  // The word number at rank r (0 best), r < the wanted count of Rank and
  // r < the count it returned.
  std::uint32_t Ranked(int r) const { return static_cast<std::uint32_t>(keys_[r]); }
  // The score of the word at rank r (for tests and tuning).
  int RankedScore(int r) const;

  const LetterCounts& Residue() const { return residue_; }
  const FitSummary& Summary() const { return summary_; }
  // The words fitting the residue (no prefix), alphabetical.
  const std::vector<std::uint32_t>& Fitting() const { return fitting_; }

  // How many words fit residue: the bare scan the ranking is measured against.
  static int CountFitting(const WordStore& store, const LetterCounts& residue);

 private:
  int Score(std::uint32_t word, int prefixLength, int prefixVowels) const;
  // Letters the residue less the word's taken letters still holds that were
  // usable but that no word can take any more.
  int StrandedLetters(std::uint32_t word, int prefixLength) const;
  void BuildBaseTable(int prefixLength);
  // Keeps key among the best room keys of the heap in keys_.
  void Offer(std::uint64_t key, std::size_t room);

  bool LeftOut(std::uint32_t word) const {
    return leftOut_ && !leftOut_->empty() && (*leftOut_)[word] != 0;
  }

  const WordStore& store_;
  const std::vector<std::uint8_t>* leftOut_ = nullptr;
  LetterCounts residue_;
  LetterShape shape_;
  FitSummary summary_;
  std::vector<std::uint32_t> fitting_;
  // The fitting words by length: those of length n are
  // byLength_[lengthStart_[n], lengthStart_[n + 1]).
  std::vector<std::uint32_t> byLength_;
  std::vector<std::uint32_t> lengthStart_, lengthNext_;
  // The residue's letters by rarity, hardest first, and their running sums.
  std::vector<int> hardest_, hardSum_;
  int hard_[26] = {};  // points per taken letter, from its rarity
  // base_[taken * stride_ + vowels taken]: length, vowel share and the
  // uses-up bonus of a word by what it takes.
  std::vector<int> base_;
  int stride_ = 0;
  // Ranking keys: (ceiling - score) << 32 | word number, so that ascending
  // keys are best first and ties go alphabetically. A heap while ranking,
  // then sorted.
  std::vector<std::uint64_t> keys_;
};
