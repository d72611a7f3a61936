// SPDX-License-Identifier: MIT
#include "words/PartsEngine.h"

#include <algorithm>

PartsEngine::PartsEngine(std::shared_ptr<const AnagramIndex> index, AnagramFilters filters)
    : engine_(std::move(index)), filters_(std::move(filters)) {}

void PartsEngine::Serve(const LetterCounts& residue) {
  if (prepared_ && PreparationServes(preparedOn_, residue)) return;
  // A residue that grew back (letters given back) is prepared together
  // with the letters prepared before, so that taking and giving back the
  // same letters prepares once.
  LetterCounts letters = residue;
  if (prepared_) {
    LetterCounts both;
    for (int l = 0; l < 26; ++l) {
      const int n = std::max(residue.n[l], preparedOn_.n[l]);
      for (int k = 0; k < n; ++k) both.Add(l);
    }
    if (PreparationServes(both, residue)) letters = both;
  }
  engine_.PrepareParts(letters, filters_);
  preparedOn_ = letters;
  prepared_ = true;
}

UseUp PartsEngine::CanUseUp(const LetterCounts& residue, const LetterCounts& part,
                            long long steps) {
  if (part.total == 0) return UseUp::Yes;
  Serve(residue);
  return engine_.CanUseUp(part, steps);
}

AnagramSnapshot PartsEngine::Best(const LetterCounts& residue, const AnagramFilters& filters,
                                  const AnagramLimits& limits, int count) {
  // The search takes the query's walk: the look-ahead is prepared again
  // (from the candidates, when they still serve).
  prepared_ = false;
  return BestAnagramsHere(engine_, residue, filters, limits, count);
}
