// SPDX-License-Identifier: MIT
// The word panel's own query of the whole-anagram engine, on the shared
// index: the look-ahead asks it whether what a word leaves of the residue
// can still be used up, and the completion rows ask it for the best ways to
// use up the whole residue. Preparing a query on a residue costs
// milliseconds on a long one, asking it about a part microseconds, so one
// preparation serves the residues of the keys that follow as long as they
// are parts of the letters prepared (letters taken and given back), and not
// so much smaller that the questions would wade through words that no
// longer fit; the completion rows use the same preparation.
#pragma once

#include <memory>

#include "words/AnagramEngine.h"
#include "words/AnagramSearch.h"
#include "words/LetterCounts.h"

class PartsEngine {
 public:
  // A query of its own on index; the look-ahead's words are those filters
  // allow.
  PartsEngine(std::shared_ptr<const AnagramIndex> index, AnagramFilters filters);

  // Whether part, a part of residue, can be used up, within steps.
  UseUp CanUseUp(const LetterCounts& residue, const LetterCounts& part, long long steps);

  // The best count anagrams of residue under filters (BestAnagramsHere) on
  // this query; the look-ahead's walk starts afresh at its next question.
  AnagramSnapshot Best(const LetterCounts& residue, const AnagramFilters& filters,
                       const AnagramLimits& limits, int count);

  // The letters the look-ahead is prepared on (for tests).
  const LetterCounts& PreparedOn() const { return preparedOn_; }

 private:
  // Prepares the look-ahead unless its preparation serves residue.
  void Serve(const LetterCounts& residue);

  AnagramEngine engine_;
  AnagramFilters filters_;
  bool prepared_ = false;  // for the look-ahead's questions
  LetterCounts preparedOn_;
};
