// SPDX-License-Identifier: MIT
// The whole-anagram engine as the word panel's look-ahead asks it: whether
// what a word leaves of the residue can still be used up. Preparing the
// engine on a residue costs milliseconds on a long one, asking it about a
// part microseconds, so one preparation serves the residues of the keys
// that follow as long as they are parts of the letters prepared (letters
// taken and given back), and not so much smaller that the questions would
// wade through words that no longer fit.
#pragma once

#include "words/AnagramEngine.h"
#include "words/LetterCounts.h"

class PartsEngine {
 public:
  // The engine for the next questions, and the filters of the words they
  // may use; both must outlive those questions. The engine stays prepared
  // as it was unless Forget is called.
  void Lend(AnagramEngine& engine, const AnagramFilters& filters) {
    engine_ = &engine;
    filters_ = &filters;
  }
  // The engine was used for something else, or the filters changed: it is
  // prepared again at the next question.
  void Forget() { prepared_ = false; }

  // Whether part, a part of residue, can be used up, within steps.
  UseUp CanUseUp(const LetterCounts& residue, const LetterCounts& part, long long steps);

  // The letters the engine is prepared on (for tests).
  const LetterCounts& PreparedOn() const { return preparedOn_; }

 private:
  // Prepares the engine unless its preparation serves residue.
  void Serve(const LetterCounts& residue);

  AnagramEngine* engine_ = nullptr;
  const AnagramFilters* filters_ = nullptr;
  bool prepared_ = false;
  LetterCounts preparedOn_;
};
