// SPDX-License-Identifier: MIT
#include "words/Frequency.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lines out of alphabetical order, spellings that fold to the same
// capitals (the best class wins, whichever comes first), words that are
// prefixes of others, and lines that give no word.
const char* const kText =
    "casa 3\n"
    "cane 5\n"
    "città 4\n"
    "CITTA 2\n"
    "perché 7\n"
    "perche 6\n"
    "ca 9\n"
    "casale 1\n"
    "z 0\n"
    "l'uomo 2\n"
    "senza\n"
    "rara 16\n"
    "meno -1\n"
    "ABACO 15\n";

TEST(FrequencyTable, ClassesOfTheFileAndOfTheStoreAgree) {
  const FrequencyTable table = FrequencyTable::FromText(kText);
  EXPECT_EQ(table.size(), 8u);
  struct Case {
    const char* word;
    int cls;
  };
  const Case cases[] = {
      {"CASA", 3},
      {"CANE", 5},
      {"CITTA", 2},
      {"PERCHE", 6},
      {"CA", 9},
      {"CASALE", 1},
      {"Z", 0},
      {"ABACO", 15},
      {"C", kRareClass},
      {"CAS", kRareClass},
      {"CASAL", kRareClass},
      {"AAA", kRareClass},
      {"ZZ", kRareClass},
      {"RARA", kRareClass},
      {"MENO", kRareClass},
      {"SENZA", kRareClass},
      {"LUOMO", kRareClass},
      {"casa", kRareClass},
  };
  std::vector<StoreEntry> entries;
  for (const Case& c : cases) {
    EXPECT_EQ(table.ClassOf(c.word), c.cls) << c.word;
    entries.push_back({c.word, kSystemWord});
  }
  // The walk beside the store's words gives what a look-up gives.
  const WordStore store(std::move(entries));
  const std::vector<std::uint8_t> classes = WordClasses(store, table);
  ASSERT_EQ(classes.size(), store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    EXPECT_EQ(classes[i], table.ClassOf(store.Word(i))) << store.Word(i);
  }
}

TEST(FrequencyTable, WithoutAFileEveryWordIsRare) {
  const FrequencyTable empty;
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.ClassOf("CASA"), kRareClass);
  const WordStore store({{"CASA", kSystemWord}, {"CANE", kSystemWord}});
  EXPECT_EQ(WordClasses(store, empty), (std::vector<std::uint8_t>{kRareClass, kRareClass}));
  EXPECT_EQ(WordClasses(store, FrequencyTable::FromText("")),
            (std::vector<std::uint8_t>{kRareClass, kRareClass}));
}

}  // namespace
