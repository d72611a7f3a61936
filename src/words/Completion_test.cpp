// SPDX-License-Identifier: MIT
#include "words/Completion.h"

#include <gtest/gtest.h>

#include <set>

#include "support/WordFixture.h"

namespace {

std::string Joined(const WordStore& store, const std::vector<std::uint32_t>& way) {
  std::string out;
  for (const std::uint32_t i : way) out += (out.empty() ? "" : " ") + std::string(store.Word(i));
  return out;
}

// The letters of a way, sorted, to compare with the residue's.
std::string Letters(const WordStore& store, const std::vector<std::uint32_t>& way) {
  std::string out;
  for (const std::uint32_t i : way) out += store.Word(i);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(CompletionSearch, FindsMaRecitato) {
  const WordStore store = WordFixtureStore();
  CompletionSearch search;
  const auto ways = search.Find(store, LetterCounts::Of("MARECITATO"), CompletionLimits{});
  ASSERT_FALSE(ways.empty());
  EXPECT_EQ(Joined(store, ways[0]), "MA RECITATO");
  EXPECT_LE(ways.size(), 2u);
}

TEST(CompletionSearch, EveryWayUsesUpTheResidueAndNoneComesTwice) {
  const WordStore store = WordFixtureStore();
  CompletionSearch search;
  for (const char* residue : {"CANECENA", "MARECITATOCANE", "ROMAMORA", "AEIO", "CANE"}) {
    std::string sorted = residue;
    std::sort(sorted.begin(), sorted.end());
    const auto ways =
        search.Find(store, LetterCounts::Of(residue), CompletionLimits{1000, 10'000'000});
    std::set<std::vector<std::uint32_t>> seen;
    for (const auto& way : ways) {
      EXPECT_EQ(Letters(store, way), sorted) << residue << ": " << Joined(store, way);
      EXPECT_TRUE(std::is_sorted(way.begin(), way.end()));
      EXPECT_TRUE(seen.insert(way).second) << residue << ": twice " << Joined(store, way);
    }
    EXPECT_FALSE(ways.empty()) << residue;
  }
  // CANE is used up by one word of four letters or by nothing else (A and E
  // leave C and N, which no shorter word holds).
  const auto cane =
      search.Find(store, LetterCounts::Of("CANE"), CompletionLimits{1000, 10'000'000});
  std::set<std::string> texts;
  for (const auto& way : cane) texts.insert(Joined(store, way));
  EXPECT_EQ(texts, (std::set<std::string>{"ACNE", "CANE", "CENA"}));
}

TEST(CompletionSearch, StopsAtItsCountOfChecksAndIsReproducible) {
  const WordStore store = WordFixtureStore();
  CompletionSearch search;
  const LetterCounts residue = LetterCounts::Of("MARECITATOCANECENAROMAMORA");
  const auto unbounded = search.Find(store, residue, CompletionLimits{1000, 10'000'000});
  const long long needed = search.ChecksMade();
  ASSERT_GT(unbounded.size(), 3u);
  // A small count of checks: fewer ways, and never much past the count (the
  // candidates of one step at most).
  const CompletionLimits small{1000, needed / 4};
  const auto cut = search.Find(store, residue, small);
  EXPECT_LT(cut.size(), unbounded.size());
  EXPECT_LE(search.ChecksMade(), small.checks + store.size());
  // The same limits give the same ways.
  EXPECT_EQ(search.Find(store, residue, small), cut);
  // And the count of results stops it too.
  EXPECT_EQ(search.Find(store, residue, CompletionLimits{2, 10'000'000}).size(), 2u);
}

TEST(CompletionSearch, NoWayWhenALetterCannotBeTaken) {
  const WordStore store = WordFixtureStore();
  CompletionSearch search;
  EXPECT_TRUE(search.Find(store, LetterCounts::Of("CANEX"), CompletionLimits{}).empty());
  EXPECT_TRUE(search.Find(store, LetterCounts::Of(""), CompletionLimits{}).empty());
}

}  // namespace
