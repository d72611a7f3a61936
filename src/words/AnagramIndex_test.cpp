// SPDX-License-Identifier: MIT
#include "words/AnagramIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/WordFixture.h"

namespace {

// The words of g in index order, each followed by a space, the last one too: hence "A " in the
// expected list.
std::string GroupWords(const AnagramIndex& index, const AnagramIndex::Group& g) {
  std::string out;
  for (std::uint32_t k = g.firstWord; k < g.firstWord + g.wordCount; ++k) {
    out += std::string(index.Store().Word(index.Words()[k])) + " ";
  }
  return out;
}

// The groups in the order of their hashes, each of the words with its
// letters in alphabetical order, and each word in one group.
TEST(AnagramIndex, GroupsAreInHashOrderAndTheirWordsAlphabetical) {
  std::vector<StoreEntry> entries;
  for (const char* w :
       {"ROMA", "AMOR", "MORA", "RAMO", "ORMA", "CANE", "CENA", "ACNE", "NE", "EN", "ZERO", "A"}) {
    entries.push_back({w, kSystemWord});
  }
  const WordStore store(std::move(entries));
  const AnagramIndex index(store);
  std::vector<std::string> groups;
  std::size_t words = 0;
  for (std::size_t k = 0; k < index.Groups().size(); ++k) {
    const AnagramIndex::Group& g = index.Groups()[k];
    if (k > 0) {
      // Strictly less: two neighbours with one hash would mean that a set of letters was split or
      // that two sets collided.
      EXPECT_LT(index.Groups()[k - 1].hash, g.hash);
    }
    EXPECT_EQ(g.hash, LetterHash(LetterCounts::Of(store.Word(index.FirstWordOf(g)))));
    groups.push_back(GroupWords(index, g));
    words += g.wordCount;
  }
  // The five groups hold 1 + 3 + 5 + 2 + 1 = 12 words, as many as were entered.
  EXPECT_EQ(words, store.size());
  // Hash order says nothing about spelling, so the groups are sorted as text before the
  // comparison; the words inside each string keep the index's order, which is thus checked as
  // well.
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, (std::vector<std::string>{"A ", "ACNE CANE CENA ", "AMOR MORA ORMA RAMO ROMA ",
                                              "EN NE ", "ZERO "}));
}

}  // namespace
