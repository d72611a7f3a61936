// SPDX-License-Identifier: MIT
#include "words/WordRanker.h"

#include <gtest/gtest.h>

#include <random>

#include "support/WordFixture.h"
#include "words/Frequency.h"

namespace {

// Every word that fits, by counting letters one by one.
bool FitsByHand(std::string_view word, std::string_view letters) {
  int n[26] = {};
  for (const char c : letters) ++n[c - 'A'];
  for (const char c : word) {
    if (--n[c - 'A'] < 0) return false;
  }
  return true;
}

std::string Ranking(WordRanker& ranker, const WordStore& store, const char* residue,
                    const char* prefix = "", PartsEngine* lookAhead = nullptr) {
  ranker.Scan(LetterCounts::Of(residue));
  const int count = ranker.Rank(prefix, 1000, lookAhead);
  std::string out;
  for (int r = 0; r < count; ++r) out += std::string(store.Word(ranker.Ranked(r))) + " ";
  return out;
}

// A ranker with the look-ahead on the whole-anagram engine of its store,
// under the panel's filters (one-letter words too).
struct LookAheadRig {
  explicit LookAheadRig(const WordStore& store)
      : ranker(store), parts(std::make_shared<const AnagramIndex>(store), PanelFilters()) {}
  static AnagramFilters PanelFilters() {
    AnagramFilters filters;
    filters.minLength = 1;
    return filters;
  }
  WordRanker ranker;
  PartsEngine parts;
};

// Random words over a few letters, some with a letter four times or more,
// so that every branch of the shape test is taken.
WordStore RandomStore(std::mt19937& random, int shortest = 1) {
  const std::string letters = "AAAEEIOUCNRSTLMZQ";
  std::vector<StoreEntry> entries;
  for (int i = 0; i < 3000; ++i) {
    std::string word;
    const int length = shortest + static_cast<int>(random() % (10 - shortest));
    for (int k = 0; k < length; ++k) word += letters[random() % letters.size()];
    if (random() % 20 == 0) word += std::string(4 + random() % 3, word[0]);
    entries.push_back({word, kSystemWord});
  }
  return WordStore(std::move(entries));
}

TEST(WordRanker, FitQueryAgreesWithCountingByHandOnRandomResidues) {
  std::mt19937 random(20261224);
  const WordStore store = RandomStore(random);
  WordRanker ranker(store);
  const std::string letters = "AAEEIOUCNRSTLMZQBD";
  for (int round = 0; round < 300; ++round) {
    std::string residue;
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) residue += letters[random() % letters.size()];
    ranker.Scan(LetterCounts::Of(residue));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < store.size(); ++i) {
      if (FitsByHand(store.Word(i), residue)) expected.push_back(i);
    }
    ASSERT_EQ(ranker.Fitting(), expected) << residue;
    EXPECT_EQ(WordRanker::CountFitting(store, LetterCounts::Of(residue)),
              static_cast<int>(expected.size()));

    // The first ranks asked for alone (the shorter words are then not all
    // scored) are the first ranks of the whole order.
    std::vector<std::uint32_t> whole, first;
    const int all = ranker.Rank("", static_cast<int>(store.size()));
    for (int r = 0; r < all; ++r) whole.push_back(ranker.Ranked(r));
    const int wanted = 1 + static_cast<int>(random() % 30);
    ASSERT_EQ(ranker.Rank("", wanted), all);
    for (int r = 0; r < std::min(wanted, all); ++r) first.push_back(ranker.Ranked(r));
    whole.resize(first.size());
    EXPECT_EQ(first, whole) << residue;

    // With a prefix: words beginning with it, longer than it, whose other
    // letters fit; every one of them exactly once.
    const std::string word(store.Word(static_cast<std::uint32_t>(random() % store.size())));
    const std::string prefix = word.substr(0, 1 + random() % std::min<std::size_t>(3, word.size()));
    std::vector<std::uint32_t> withPrefix;
    for (std::uint32_t i = 0; i < store.size(); ++i) {
      const std::string_view w = store.Word(i);
      if (w.size() > prefix.size() && w.substr(0, prefix.size()) == prefix &&
          FitsByHand(w.substr(prefix.size()), residue)) {
        withPrefix.push_back(i);
      }
    }
    const int count = ranker.Rank(prefix, static_cast<int>(store.size()));
    ASSERT_EQ(count, static_cast<int>(withPrefix.size())) << residue << " " << prefix;
    std::vector<std::uint32_t> ranked;
    for (int r = 0; r < count; ++r) ranked.push_back(ranker.Ranked(r));
    std::sort(ranked.begin(), ranked.end());
    EXPECT_EQ(ranked, withPrefix) << residue << " " << prefix;
  }
}

TEST(WordRanker, TheLookAheadLowersOnlyDeadEndsAndKeepsTheFirstRanksFinal) {
  // Words of two letters or more, so that some letters are left over.
  std::mt19937 random(20261225);
  const WordStore store = RandomStore(random, 2);
  LookAheadRig rig(store);
  WordRanker plain(store);
  AnagramEngine judge(store);  // asked afresh, with all the steps it needs
  const std::string letters = "AAEEIOUCNRSTLMZQ";
  int lowered = 0;
  for (int round = 0; round < 60; ++round) {
    std::string residue;
    const int length = 3 + static_cast<int>(random() % 22);
    for (int k = 0; k < length; ++k) residue += letters[random() % letters.size()];
    const LetterCounts counts = LetterCounts::Of(residue);
    plain.Scan(counts);
    const int count = plain.Rank("", 1000);
    std::vector<int> plainScore(store.size(), 0);
    for (int r = 0; r < std::min(count, 1000); ++r)
      plainScore[plain.Ranked(r)] = plain.RankedScore(r);

    rig.ranker.Scan(counts);
    ASSERT_EQ(rig.ranker.Rank("", 1000, &rig.parts), count);
    std::vector<std::uint32_t> whole;
    judge.PrepareParts(counts, LookAheadRig::PanelFilters());
    for (int r = 0; r < std::min(count, 1000); ++r) {
      const std::uint32_t word = rig.ranker.Ranked(r);
      whole.push_back(word);
      if (rig.ranker.RankedScore(r) == plainScore[word]) continue;
      ++lowered;
      LetterCounts left = counts;
      for (const char c : store.Word(word)) left.Remove(c - 'A');
      EXPECT_EQ(judge.CanUseUp(left, 1'000'000'000), UseUp::No)
          << residue << " " << store.Word(word);
    }
    const int wanted = 1 + static_cast<int>(random() % 30);
    rig.ranker.Scan(counts);
    rig.ranker.Rank("", wanted, &rig.parts);
    for (int r = 0; r < std::min(wanted, count); ++r)
      EXPECT_EQ(rig.ranker.Ranked(r), whole[r]) << residue << " " << wanted << " " << r;
  }
  EXPECT_GT(lowered, 20);  // the residues have dead ends enough
}

TEST(WordRanker, CaneWorkedByHand) {
  // Six words fit CANE; A has 4 of them, C 3, N 4, E 5: rarities of 0.58,
  // 1, 0.58 and 0.26 bits give 7, 12, 7 and 3 points a letter. No classes:
  // every word counts as the commonest.
  // ACNE, CANE, CENA: 4 letters (400) + uses up (300) + 29 = 729, tied,
  //   so alphabetical.
  // NE: 200 + 10, vowel share of CA 50% as before (0): 210; leaves CA,
  //   which no words use up: -2000, so -1790.
  // A: 100 + 7, leaves CNE, 33% instead of 50%: 17 points further from 45%,
  //   -26 (4 a point, 50-117 per mille): 81; a dead end: -1919.
  // E: 100 + 3 - 26 = 77, leaves CAN, a dead end: -1923.
  const WordStore store = WordFixtureStore();
  LookAheadRig rig(store);
  EXPECT_EQ(Ranking(rig.ranker, store, "CANE", "", &rig.parts), "ACNE CANE CENA NE A E ");
  const int expected[] = {729, 729, 729, -1790, -1919, -1923};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(rig.ranker.RankedScore(r), expected[r]) << r;
  // Without the look-ahead the scores are not lowered.
  EXPECT_EQ(Ranking(rig.ranker, store, "CANE"), "ACNE CANE CENA NE A E ");
  EXPECT_EQ(rig.ranker.RankedScore(3), 210);
}

// Where a word stands on the panel among the others (at most 1000 ranks).
int Place(WordRanker& ranker, const WordStore& store, const std::string& residue,
          const std::string& prefix, PartsEngine* lookAhead, std::string_view word) {
  ranker.Scan(LetterCounts::Of(residue));
  const int count = std::min(ranker.Rank(prefix, 1000, lookAhead), 1000);
  for (int r = 0; r < count; ++r) {
    if (store.Word(ranker.Ranked(r)) == word) return r;
  }
  return -1;
}

TEST(WordRanker, WhatComesBeforeWhat) {
  // A small list: system words, a name, and a word of the user's own.
  std::vector<StoreEntry> entries;
  for (const char* w :
       {"A", "E", "O", "MA", "NE", "DI", "ACNE", "CANE", "CENA", "MARE", "RAMO", "MORA", "ORMA",
        "MORTA", "CITTA", "RECITA", "RECITATO", "ABBAGLIO", "CANTARE"}) {
    entries.push_back({w, kSystemWord});
  }
  entries.push_back({"ROMA", kSystemWord | kSystemName});
  entries.push_back({"NACE", kUserWord});
  const WordStore store(std::move(entries));
  struct Case {
    const char* what;
    const char* frequencies;  // the frequency file's "word class" lines
    const char* residue;
    const char* prefix;
    const char* first;
    const char* then;
    // Without classes and look-ahead `then` would come first: the case
    // is the doing of the commonness or the look-ahead.
    bool changed;
  };
  const Case cases[] = {
      {"a common word before a rare one of its length", "cane 9\n", "CANE", "", "CANE", "ACNE",
       true},
      {"a common word before a rare form two letters longer", "recita 9\nabbaglio 15\n",
       "ABBAGLIORECITA", "", "RECITA", "ABBAGLIO", true},
      {"among everyday words length still counts", "mare 9\nrecitato 12\n", "MARECITATO", "",
       "RECITATO", "MARE", false},
      {"a word that keeps the anagram possible before a dead end", "", "MARECITATO", "", "MARE",
       "RECITA", true},  // RECITA leaves MATO, which no words use up
      {"the same with a prefix typed", "", "NTAREMO", "CA", "CANE", "CANTARE", true},
      {"a name after a word as common", "roma 9\nramo 9\n", "ROMA", "", "RAMO", "ROMA", false},
      {"the user's own word counts as common", "cane 9\n", "CANE", "", "NACE", "CANE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LookAheadRig rig(store);
    rig.ranker.SetClasses(WordClasses(store, FrequencyTable::FromText(c.frequencies)));
    const int first = Place(rig.ranker, store, c.residue, c.prefix, &rig.parts, c.first);
    const int then = Place(rig.ranker, store, c.residue, c.prefix, &rig.parts, c.then);
    ASSERT_GE(first, 0);
    ASSERT_GE(then, 0);
    EXPECT_LT(first, then);
    WordRanker plain(store);
    EXPECT_EQ(Place(plain, store, c.residue, c.prefix, nullptr, c.first) >
                  Place(plain, store, c.residue, c.prefix, nullptr, c.then),
              c.changed);
  }
}

TEST(WordRanker, ANameComesAfterTheWordsItTies) {
  // Four anagrams that use up ROMA; the name ROMA goes last.
  const WordStore store = WordFixtureStore();
  WordRanker ranker(store);
  EXPECT_EQ(Ranking(ranker, store, "ROMA").substr(0, 20), "MORA ORMA RAMO ROMA ");
}

TEST(WordRanker, AHardLetterGoesFirstAmongWordsOfItsLength) {
  // Q and U are held by QUA alone of the ten fitting words (3.3 bits, 40
  // points each); A, C and E by six to eight (4 to 9 points). QUA comes
  // before ACE, CAE and ECA, which are alphabetically before it.
  std::vector<StoreEntry> entries;
  for (const char* w : {"ACE", "QUA", "CAE", "ECA", "AC", "CE", "EC", "CA", "A", "E"}) {
    entries.push_back({w, kSystemWord});
  }
  const WordStore store(std::move(entries));
  WordRanker ranker(store);
  EXPECT_EQ(Ranking(ranker, store, "QUAACE").substr(0, 16), "QUA ACE CAE ECA ");
}

TEST(WordRanker, AShortWordOfHardLettersIsFoundWhenOnlyTheFirstRanksAreAskedFor) {
  // Sixty words of five of the letters A E N R, and QAZE: Q and Z, which
  // no other word holds, lift it above all of them (about 70 points each,
  // against a letter's 100 and some 5 for A, E, N or R). Asking for one rank fills the candidates
  // with five-letter words before four-letter ones are looked at; QAZE must still be scored and
  // come first.
  std::mt19937 random(7);
  const std::string common = "AENR";
  std::vector<StoreEntry> entries{{"QAZE", kSystemWord}};
  while (entries.size() < 61) {
    std::string word;
    for (int k = 0; k < 5; ++k) word += common[random() % common.size()];
    entries.push_back({word, kSystemWord});
  }
  const WordStore store(std::move(entries));
  WordRanker ranker(store);
  ranker.Scan(LetterCounts::Of("QZ" + common + common + common + common + common));
  ranker.Rank("", static_cast<int>(store.size()));
  ASSERT_EQ(store.Word(ranker.Ranked(0)), "QAZE");
  const std::uint32_t second = ranker.Ranked(1);
  ranker.Rank("", 1);
  EXPECT_EQ(store.Word(ranker.Ranked(0)), "QAZE");
  ranker.Rank("", 2);
  EXPECT_EQ(ranker.Ranked(1), second);
}

TEST(WordRanker, ThePrefixNarrowsAndTheWordEqualToItIsLeftOut) {
  const WordStore store = WordFixtureStore();
  WordRanker ranker(store);
  // RECITA is on the line already: RECITATO takes T O.
  EXPECT_EQ(Ranking(ranker, store, "TO", "RECITA"), "RECITATO ");
  EXPECT_EQ(Ranking(ranker, store, "NE", "CA"), "CANE ");
  EXPECT_EQ(Ranking(ranker, store, "SA", "CA"), "CASA ");
  EXPECT_EQ(Ranking(ranker, store, "ZZ", "CA"), "");
}

TEST(WordRanker, PagesAreOneOrderWhateverIsAskedFor) {
  // Asking for fewer ranks gives the same first ranks as asking for all,
  // with the look-ahead too (which lowers some of the first candidates).
  const WordStore store = WordFixtureStore();
  LookAheadRig rig(store);
  for (PartsEngine* lookAhead : {static_cast<PartsEngine*>(nullptr), &rig.parts}) {
    for (const char* residue : {"MARECITATOCANEROMAQUADROSTRETTOTU", "MARECITATOCANE"}) {
      WordRanker& ranker = rig.ranker;
      ranker.Scan(LetterCounts::Of(residue));
      const int count = ranker.Rank("", 1000, lookAhead);
      std::vector<std::uint32_t> all;
      for (int r = 0; r < count; ++r) all.push_back(ranker.Ranked(r));
      for (const int wanted : {1, 3, 10, 20}) {
        ranker.Scan(LetterCounts::Of(residue));
        ASSERT_EQ(ranker.Rank("", wanted, lookAhead), count);
        for (int r = 0; r < std::min(wanted, count); ++r)
          EXPECT_EQ(ranker.Ranked(r), all[r]) << residue << " " << wanted << " " << r;
        // The next page of the same residue keeps the first ranks.
        ranker.Rank("", wanted + 10, lookAhead);
        for (int r = 0; r < std::min(wanted, count); ++r)
          EXPECT_EQ(ranker.Ranked(r), all[r]) << residue << " " << wanted << " " << r;
      }
    }
  }
}

TEST(WordRanker, AnEmptyResidueFitsNothing) {
  const WordStore store = WordFixtureStore();
  WordRanker ranker(store);
  EXPECT_EQ(Ranking(ranker, store, ""), "");
  EXPECT_EQ(Ranking(ranker, store, "", "CA"), "");
}

}  // namespace
