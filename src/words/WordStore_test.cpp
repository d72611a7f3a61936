// SPDX-License-Identifier: MIT
#include "words/WordStore.h"

#include <gtest/gtest.h>

#include "screen/Cp850Text.h"
#include "support/WordFixture.h"

using namespace cp850::literals;

namespace {

std::string Words(const WordStore& store, std::uint32_t first, std::uint32_t last) {
  std::string out;
  for (std::uint32_t i = first; i < last; ++i) out += std::string(store.Word(i)) + " ";
  return out;
}

TEST(WordStore, TheFixtureSortedWithoutDuplicates) {
  const WordStore store = WordFixtureStore();
  EXPECT_EQ(Words(store, 0, store.size()),
            "A ABBAGLIO ACNE AMARO ANCONA CANE CASA CENA CITTA E I MA MARE MORA NE NICCOLO O ORMA "
            "PERCHE QUA QUADRO RAMO RECITA RECITATO RIMA ROMA STRETTO TU ZERO ");
}

TEST(WordStore, PrefixRanges) {
  const WordStore store = WordFixtureStore();
  struct Case {
    const char* prefix;
    const char* words;
  };
  const Case cases[] = {
      {"CA", "CANE CASA "},
      {"C", "CANE CASA CENA CITTA "},
      {"RECITA", "RECITA RECITATO "},
      {"RECITATO", "RECITATO "},
      {"A", "A ABBAGLIO ACNE AMARO ANCONA "},
      {"ZERO", "ZERO "},
      {"ZEROS", ""},
      {"B", ""},
      {"ZZ", ""},
      {"AA", ""},
  };
  for (const Case& c : cases) {
    const auto [first, last] = store.PrefixRange(c.prefix);
    EXPECT_EQ(Words(store, first, last), c.words) << c.prefix;
  }
  const auto [first, last] = store.PrefixRange("");
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(last, store.size());
}

TEST(WordStore, SpellingsMergeTheirListsAndNames) {
  // ROMA: a name in the system list and a word in the user's: no name.
  // MILANO: a name in both. CANE: a word of the system list only.
  const WordStore store({{"ROMA", kSystemWord | kSystemName},
                         {"ROMA", kUserWord},
                         {"MILANO", kUserWord | kUserName},
                         {"MILANO", kSystemWord | kSystemName},
                         {"CANE", kSystemWord},
                         {"CANE", kSystemWord | kSystemName}});
  ASSERT_EQ(store.size(), 3u);
  EXPECT_EQ(store.Word(0), "CANE");
  EXPECT_FALSE(store.IsName(0));
  EXPECT_FALSE(store.IsUserWord(0));
  EXPECT_EQ(store.Word(1), "MILANO");
  EXPECT_TRUE(store.IsName(1));
  EXPECT_TRUE(store.IsUserWord(1));
  EXPECT_EQ(store.Word(2), "ROMA");
  EXPECT_FALSE(store.IsName(2));
  EXPECT_TRUE(store.IsUserWord(2));
  // Taking the system list back keeps its own name: ROMA is a name there.
  const std::vector<StoreEntry> system = store.EntriesFrom(kSystemWord | kSystemName);
  ASSERT_EQ(system.size(), 3u);
  EXPECT_EQ(system[2].sources, kSystemWord | kSystemName);
  EXPECT_TRUE(store.EntriesFrom(kUserWord | kUserName).size() == 2u);
}

TEST(WordStore, LetterListsAreShortestFirstAndLongestFirstIsAllWords) {
  const WordStore store = WordFixtureStore();
  std::string withQ;
  for (const std::uint32_t i : store.WithLetter('Q' - 'A'))
    withQ += std::string(store.Word(i)) + " ";
  EXPECT_EQ(withQ, "QUA QUADRO ");
  const auto& longest = store.LongestFirst();
  ASSERT_EQ(longest.size(), store.size());
  EXPECT_EQ(store.Word(longest.front()), "ABBAGLIO");  // 8 letters, first alphabetically
  EXPECT_EQ(store.Length(longest.back()), 1);
  EXPECT_EQ(store.MaxLength(), 8);
}

// The sort compares the first eight letters at once and the rest only on a
// tie: words that share eight letters or more, shorter and longer ones,
// and the same word twice.
TEST(WordStore, WordsSharingTheirFirstEightLettersAreInAlphabeticalOrder) {
  std::vector<StoreEntry> entries;
  for (const char* w : {"PRECIPITAZIONE", "PRECIPITA", "PRECIPIT", "PRECIPITARE", "PRECIPITAZIONI",
                        "PRECIPI", "PRECIPITAVA", "PRECIPITA", "PRECIPITATO", "A", "ZZZZZZZZZ",
                        "ZZZZZZZZ", "PRECIPITAZIONE"}) {
    entries.push_back({w, kSystemWord});
  }
  const WordStore store(std::move(entries));
  EXPECT_EQ(Words(store, 0, store.size()),
            "A PRECIPI PRECIPIT PRECIPITA PRECIPITARE PRECIPITATO PRECIPITAVA PRECIPITAZIONE "
            "PRECIPITAZIONI ZZZZZZZZ ZZZZZZZZZ ");
}

}  // namespace

// Accented spellings are kept for showing: a word that every list writes
// with its accents is shown with them, one also written plain is shown plain.
TEST(WordStore, ShowsTheAccentedSpellingOnlyWhereEverySpellingHasIt) {
  const WordStore store = WordFixtureStore();
  const auto shown = [&store](const std::string& word) {
    const auto [first, last] = store.PrefixRange(word);
    EXPECT_LT(first, last) << word;
    return first < last ? store.Shown(first) : std::string();
  };
  EXPECT_EQ(shown("CITTA"), std::string("CITTÀ"_cp850));
  EXPECT_EQ(shown("PERCHE"), std::string("PERCHÉ"_cp850));
  EXPECT_EQ(shown("NICCOLO"), std::string("NICCOLÒ"_cp850));
  EXPECT_EQ(shown("ABBAGLIO"), "ABBAGLIO");  // also written abbagliò
  EXPECT_EQ(shown("CANE"), "CANE");
  // The merge with a user list keeps them.
  std::vector<StoreEntry> entries = store.EntriesFrom(kSystemWord | kSystemName);
  entries.push_back({"ZAINO", kUserWord});
  const WordStore merged(std::move(entries));
  const auto [first, last] = merged.PrefixRange("CITTA");
  ASSERT_LT(first, last);
  EXPECT_EQ(merged.Shown(first), std::string("CITTÀ"_cp850));
}

TEST(WordStore, ShapesAndVowelsAreTheLetterCountsOfEachWord) {
  // Letters once to six times, the first and last letters of the alphabet,
  // and words left out of the store (not A-Z, empty) around them.
  const char* const words[] = {"A",           "ZZZ",   "AZ",      "ABBA",
                               "BAOBAB",      "AAAAA", "ZZZZZZA", "MISSISSIPPI",
                               "ARRAMPICARA", "OOOO",  "QUEUEU",  "ZUZZURELLONE"};
  std::vector<StoreEntry> entries;
  for (const char* w : words) entries.push_back({w, kSystemWord});
  entries.push_back({"", kSystemWord});
  entries.push_back({"CAFE'", kSystemWord});
  const WordStore store(std::move(entries));
  ASSERT_EQ(store.size(), std::size(words));
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    const LetterCounts counts = LetterCounts::Of(store.Word(i));
    const LetterShape want = counts.Shape();
    const LetterShape& got = store.Shape(i);
    EXPECT_EQ(got.once, want.once) << store.Word(i);
    EXPECT_EQ(got.twice, want.twice) << store.Word(i);
    EXPECT_EQ(got.thrice, want.thrice) << store.Word(i);
    EXPECT_EQ(got.four, want.four) << store.Word(i);
    EXPECT_EQ(store.Vowels(i), counts.vowels) << store.Word(i);
    EXPECT_EQ(store.Length(i), counts.total) << store.Word(i);
  }
}
