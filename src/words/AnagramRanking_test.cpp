// SPDX-License-Identifier: MIT
#include "words/AnagramRanking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "words/AnagramEngine.h"
#include "words/Frequency.h"
#include "words/WordStore.h"

namespace {

// Words that make the same twelve letters in many ways (TABELLAVIALE), a
// name among them, with the frequency file of the program.
WordStore RankingStore() {
  std::vector<StoreEntry> entries;
  for (const char* w : {"TABELLA", "VIALE", "BALLAI", "LEVATE", "ABATE", "VALLE", "IL",  "LA",
                        "VITA",    "BELLA", "ALE",    "E",      "A",     "I",     "LEI", "TELA",
                        "BALLA",   "VELA",  "ALI",    "BALLE",  "VIA",   "TALE"}) {
    entries.push_back({w, kSystemWord});
  }
  // The one entry that is a name as well as a word, for the row that sets ELVA against VELA: same
  // letters, so the rest of the anagram stays the same.
  entries.push_back({"ELVA", static_cast<std::uint8_t>(kSystemWord | kSystemName)});
  return WordStore(std::move(entries));
}

std::vector<std::string> Ranked(const WordStore& store, const std::vector<std::uint8_t>& costs,
                                const std::string& residue, int minLength) {
  // Room for 1000, because an anagram ranked past that would be missing from the result and look
  // as if it had never been found.
  RankedAnagrams ranked(costs, 1000);
  AnagramEngine engine(store);
  AnagramFilters filters;
  filters.minLength = minLength;
  engine.Run(LetterCounts::Of(residue), filters, AnagramLimits{}, {}, ranked);
  std::vector<std::string> out;
  for (const RankedAnagram& a : ranked.Best()) {
    std::string text;
    // Words are joined in the order of their numbers, not by cost, so the expected texts below
    // must list them that way: "ELVA I TABELLA", not "TABELLA ELVA I".
    for (const std::uint32_t w : a.words)
      text += (text.empty() ? "" : " ") + std::string(store.Word(w));
    out.push_back(text);
  }
  return out;
}

// What must come before what, not the weights themselves.
TEST(AnagramRanking, WhatComesBeforeWhat) {
  const WordStore store = RankingStore();
  const std::vector<std::uint8_t> costs =
      WordCosts(store, FrequencyTable::FromFile(PP_DATA_FILES_DIR "/frequenze.txt"));
  const struct {
    const char* why;
    int minLength;
    const char* before;
    const char* after;
  } cases[] = {
      {"common words before rare ones of the same count", 2, "TABELLA VIALE", "BALLAI LEVATE"},
      {"fewer words before more, however common", 2, "BALLAI LEVATE", "ABATE IL VALLE"},
      {"a name ranks lower", 1, "I TABELLA VELA", "ELVA I TABELLA"},
      {"a one-letter word ranks lower", 1, "BELLA TELA VIA", "BALLA I LEVATE"},
      {"no one-letter word below the shortest asked for", 2, "TABELLA VIALE", ""},
  };
  // Two words beat three whatever they cost, as the word count fills the key's upper half: BALLAI
  // LEVATE comes before ABATE IL VALLE. In the other rows that compare two anagrams the counts are
  // equal, so the costs decide.
  for (const auto& c : cases) {
    const std::vector<std::string> ranked = Ranked(store, costs, "TABELLAVIALE", c.minLength);
    const auto before = std::find(ranked.begin(), ranked.end(), c.before);
    const auto after = std::find(ranked.begin(), ranked.end(), c.after);
    // Both must be found before their places are compared: a missing one would stand at the end
    // and could pass for a low rank.
    ASSERT_NE(before, ranked.end()) << c.why << ": " << c.before;
    // A row with no second anagram checks the length of each word in the whole ranking instead.
    if (std::string(c.after).empty()) {
      for (const std::string& a : ranked) {
        for (std::size_t at = 0; at < a.size();) {
          // After the last space find gives npos, which min cuts to the text's size; otherwise end
          // + 1 would wrap to 0 and the loop would never end. For "TABELLA VIALE" the words span 0
          // to 7 and 8 to 13, then at is 14 and the loop stops.
          const std::size_t end = std::min(a.find(' ', at), a.size());
          EXPECT_GE(end - at, 2u) << c.why << ": " << a;
          at = end + 1;
        }
      }
      continue;
    }
    ASSERT_NE(after, ranked.end()) << c.why << ": " << c.after;
    EXPECT_LT(before - ranked.begin(), after - ranked.begin()) << c.why;
  }
}

TEST(AnagramRanking, KeepsTheBestOnlyButCountsAll) {
  const std::vector<std::uint8_t> costs = {3, 1, 2, 0};
  RankedAnagrams ranked(costs, 2);
  // As words and cost these are 2 and 4, 1 and 2, 2 and 1, 1 and 3, 3 and 5. The first two fill
  // the heap, {1, 3} pushes out {0, 1}, {0} pushes out {1, 3}, and the last is turned away.
  const std::vector<std::vector<std::uint32_t>> taken = {{0, 1}, {2}, {1, 3}, {0}, {0, 2, 3}};
  for (const auto& words : taken) ranked.Take(words);
  // Those turned away or pushed out count too.
  EXPECT_EQ(ranked.Count(), 5);
  const std::vector<RankedAnagram> best = ranked.Best();
  ASSERT_EQ(best.size(), 2u);
  // One word first (2 costs less than 0), then nothing else of one word.
  EXPECT_EQ(best[0].words, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(best[1].words, (std::vector<std::uint32_t>{0}));
}

// The best-only search keeps exactly what the whole enumeration ranks
// first, for kept sets smaller and larger than the anagrams there are, and
// under the filters that change which words cost what.
TEST(AnagramRanking, TheBestOnlySearchKeepsTheSameBest) {
  const WordStore store = RankingStore();
  std::vector<std::uint8_t> costs =
      WordCosts(store, FrequencyTable::FromFile(PP_DATA_FILES_DIR "/frequenze.txt"));
  const struct {
    const char* residue;
    int minLength;
    int maxWords;
  } cases[] = {{"TABELLAVIALE", 2, 0},         {"TABELLAVIALE", 1, 0},
               {"TABELLAVIALE", 1, 3},         {"VITABELLA", 1, 0},
               {"TELAVIALEI", 1, 0},           {"BALLAIVELA", 2, 2},
               {"TABELLAVIALEVITABELLA", 2, 0}};
  // Only the last residue, with 21 letters, is long enough for the threads to work side by side.
  for (const auto& c : cases) {
    AnagramFilters filters;
    filters.minLength = c.minLength;
    filters.maxWords = c.maxWords;
    AnagramEngine engine(store, costs);
    // The reference: a plain run with room for far more than the largest keep below, on the same
    // engine as the runs compared with it.
    RankedAnagrams all(costs, 100000);
    engine.Run(LetterCounts::Of(c.residue), filters, AnagramLimits{}, {}, all);
    const std::vector<RankedAnagram> every = all.Best();
    for (const std::size_t keep : {1u, 3u, 10u, 500u}) {
      RankedAnagrams best(costs, keep);
      AnagramLimits limits;
      limits.onlyKept = true;
      limits.threads = 3;  // side by side from 20 letters on
      const AnagramOutcome outcome =
          engine.Run(LetterCounts::Of(c.residue), filters, limits, {}, best);
      EXPECT_EQ(outcome.end, AnagramEnd::Finished);
      const std::vector<RankedAnagram> got = best.Best();
      ASSERT_EQ(got.size(), std::min(keep, every.size())) << c.residue << " keep " << keep;
      // Place by place, so anagrams with equal keys must also come out in the same order, by their
      // words.
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].words, every[k].words) << c.residue << " keep " << keep << " at " << k;
      }
    }
  }
}

}  // namespace
