// SPDX-License-Identifier: MIT
#include "words/ResidueSignal.h"

#include <gtest/gtest.h>

#include "support/WordFixture.h"
#include "words/WordRanker.h"

namespace {

TEST(ResidueSignal, TheMostImportantSignalOfAResidue) {
  const WordStore store = WordFixtureStore();
  WordRanker ranker(store);
  struct Case {
    const char* residue;
    const char* signal;
  };
  const Case cases[] = {
      {"CANE", ""},
      {"", ""},
      // No fitting word holds Q (QUA needs U) nor X.
      {"CANEQX", "Lettere inutilizzabili: QX"},
      {"BCDFGHJKLPQVWXY", "Lettere inutilizzabili: BCDFGHJKLPQ"},  // cut at 35 columns
      // Every letter fits some word, but the words that fit hold at most as
      // many consonants as vowels (CANE, NE ...): 8 consonants, 2 vowels.
      {"CANENNNNCC", "Troppe consonanti"},
      // TU is the only word; no all-vowel word fits: 5 vowels to 1 consonant.
      {"TUUUUU", "Troppe vocali"},
      // Three times STRETTO: 21 letters, 6 vowels: 28.6%, shown rounded.
      {"STRETTOSTRETTOSTRETTO", "Vocali 29%"},
      // 20 letters, 18 vowels.
      {"AEIOAEIOAEIOAEIOCANE", "Vocali 90%"},
      // A low share below 20 letters is no signal.
      {"STRETTOSTRETTO", ""},
      // 20 letters at 35% and at 60% are inside the range.
      {"STRETTOSTRETTOCANENE", ""},
      {"CANECANEAEIOAEIOCCNN", ""},
  };
  for (const Case& c : cases) {
    const LetterCounts residue = LetterCounts::Of(c.residue);
    ranker.Scan(residue);
    EXPECT_EQ(ResidueSignal(residue, ranker.Summary()), c.signal) << c.residue;
  }
}

TEST(ResidueSignal, NoWayToUseUpFollowsTheFirstTwoSignals) {
  const WordStore store = WordFixtureStore();
  WordRanker ranker(store);
  for (const auto& [residue, hopeless] :
       {std::pair{"CANE", false}, std::pair{"CANEQX", true}, std::pair{"CANENNNNCC", true},
        std::pair{"TUUUUU", true}, std::pair{"STRETTOSTRETTOSTRETTO", false},
        std::pair{"", false}}) {
    const LetterCounts counts = LetterCounts::Of(residue);
    ranker.Scan(counts);
    EXPECT_EQ(NoWayToUseUp(counts, ranker.Summary()), hopeless) << residue;
  }
}

}  // namespace
