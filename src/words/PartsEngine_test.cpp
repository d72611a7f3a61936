// SPDX-License-Identifier: MIT
#include "words/PartsEngine.h"

#include <gtest/gtest.h>

#include <string>

#include "support/WordFixture.h"

namespace {

std::string Letters(const LetterCounts& counts) {
  std::string out;
  for (int l = 0; l < 26; ++l) out.append(counts.n[l], static_cast<char>('A' + l));
  return out;
}

TEST(PartsEngine, OnePreparationServesTheResiduesOfTheKeysThatFollow) {
  // The residues of a few keys, and the letters the engine is then
  // prepared on (sorted).
  const struct {
    const char* residue;
    bool forget;  // the query searched for whole anagrams before this key
    const char* preparedOn;
  } keys[] = {
      {"MARECITATOCANE", false, "AAACCEEIMNORTT"},
      {"MARECITATOCAN", false, "AAACCEEIMNORTT"},     // a letter taken
      {"MARECITATOCANE", false, "AAACCEEIMNORTT"},    // ... and given back
      {"MARECITATOCANEZ", false, "AAACCEEIMNORTTZ"},  // a new letter: both together
      {"MARECITATO", false, "AAACCEEIMNORTTZ"},       // five fewer: still served
      {"MARE", false, "AEMR"},                        // far fewer: prepared again
      {"MARE", true, "AEMR"},
      {"CANE", true, "ACEN"},  // not a part, and the old preparation is gone
  };
  const WordStore store = WordFixtureStore();
  AnagramEngine fresh(store);
  AnagramFilters filters;
  filters.minLength = 1;
  const std::vector<std::uint8_t> costs(store.size(), 0);
  PartsEngine parts(std::make_shared<const AnagramIndex>(store, costs), filters);
  for (const auto& k : keys) {
    SCOPED_TRACE(k.residue);
    const LetterCounts residue = LetterCounts::Of(k.residue);
    if (k.forget) parts.Best(LetterCounts::Of("ZERO"), filters, AnagramLimits{}, 2);
    // Every part of the residue that leaves out one or two of its letters,
    // and the residue itself: the answers of a fresh preparation.
    fresh.PrepareParts(residue, filters);
    for (int a = -1; a < 26; ++a) {
      for (int b = a; b < 26; ++b) {
        LetterCounts part = residue;
        if (a >= 0 && part.n[a] == 0) continue;
        if (a >= 0) part.Remove(a);
        if (b >= 0 && b != a && part.n[b] == 0) continue;
        if (b >= 0 && b != a) part.Remove(b);
        EXPECT_EQ(parts.CanUseUp(residue, part, 1'000'000), fresh.CanUseUp(part, 1'000'000))
            << Letters(part);
      }
    }
    EXPECT_EQ(Letters(parts.PreparedOn()), k.preparedOn);
  }
}

TEST(PartsEngine, NothingLeftIsUsedUpWithoutAskingTheEngine) {
  const WordStore store = WordFixtureStore();
  PartsEngine parts(std::make_shared<const AnagramIndex>(store), AnagramFilters{});
  EXPECT_EQ(parts.CanUseUp(LetterCounts::Of("CANE"), LetterCounts{}, 10), UseUp::Yes);
  EXPECT_EQ(parts.PreparedOn().total, 0);  // not prepared
}

}  // namespace
