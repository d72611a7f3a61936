// SPDX-License-Identifier: MIT
#include "words/PartsEngine.h"

#include <algorithm>

namespace {

bool IsPartOf(const LetterCounts& part, const LetterCounts& whole) {
  for (int l = 0; l < 26; ++l) {
    if (part.n[l] > whole.n[l]) return false;
  }
  return true;
}

// Letters a preparation may hold beyond the residue's and still serve it:
// a quarter more, and a few. Beyond that the words that fit the prepared
// letters but not the residue take much of a question's steps.
int Slack(const LetterCounts& residue) {
  return 4 + residue.total / 4;
}

}  // namespace

void PartsEngine::Serve(const LetterCounts& residue) {
  if (prepared_ && IsPartOf(residue, preparedOn_) &&
      preparedOn_.total <= residue.total + Slack(residue)) {
    return;
  }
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
    if (both.total <= residue.total + Slack(residue)) letters = both;
  }
  engine_->PrepareParts(letters, *filters_);
  preparedOn_ = letters;
  prepared_ = true;
}

UseUp PartsEngine::CanUseUp(const LetterCounts& residue, const LetterCounts& part,
                            long long steps) {
  if (part.total == 0) return UseUp::Yes;
  Serve(residue);
  return engine_->CanUseUp(part, steps);
}
