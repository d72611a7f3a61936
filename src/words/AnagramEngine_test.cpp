// SPDX-License-Identifier: MIT
#include "words/AnagramEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/WordFixture.h"

namespace {

using Anagrams = std::set<std::vector<std::string>>;

class Collect : public AnagramSink {
 public:
  explicit Collect(const WordStore& store) : store_(store) {}
  void Take(std::span<const std::uint32_t> words) override {
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    std::vector<std::string> texts;
    for (const std::uint32_t w : words) texts.emplace_back(store_.Word(w));
    EXPECT_TRUE(found.insert(texts).second) << "twice: " << texts.front();
    sizes.push_back(words.size());
  }
  Anagrams found;
  std::vector<std::size_t> sizes;

 private:
  const WordStore& store_;
};

// Every multiset of allowed words whose letters are exactly the residue's.
void BruteForce(const WordStore& store, const std::vector<std::uint32_t>& allowed, std::size_t from,
                LetterCounts left, int wordsLeft, std::vector<std::string>& chosen, Anagrams& out) {
  if (left.total == 0) {
    out.insert(chosen);
    return;
  }
  if (wordsLeft == 0) return;
  for (std::size_t k = from; k < allowed.size(); ++k) {
    const LetterCounts w = LetterCounts::Of(store.Word(allowed[k]));
    if (!left.Holds(w)) continue;
    LetterCounts next = left;
    for (int l = 0; l < 26; ++l) {
      for (int c = 0; c < w.n[l]; ++c) next.Remove(l);
    }
    chosen.emplace_back(store.Word(allowed[k]));
    BruteForce(store, allowed, k, next, wordsLeft - 1, chosen, out);
    chosen.pop_back();
  }
}

Anagrams Expected(const WordStore& store, const std::string& residue, const AnagramFilters& f) {
  std::vector<std::uint32_t> allowed;
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    if (store.Length(i) < f.minLength) continue;
    if (!f.names && store.IsName(i)) continue;
    if (std::find(f.leftOut.begin(), f.leftOut.end(), store.Word(i)) != f.leftOut.end()) continue;
    allowed.push_back(i);
  }
  Anagrams out;
  std::vector<std::string> chosen;
  const LetterCounts counts = LetterCounts::Of(residue);
  if (counts.total > 0) {
    BruteForce(store, allowed, 0, counts, f.maxWords > 0 ? f.maxWords : 1000, chosen, out);
  }
  return out;
}

struct EngineCase {
  const char* name;
  const char* residue;
  AnagramFilters filters;
  std::size_t count;  // the brute force's, so that no case is empty by mistake
};

class EngineEqualsBruteForce : public testing::TestWithParam<EngineCase> {};

// Alone, and with walks side by side (a residue of 20 letters or more is
// shared out among them), by counts of words or deep first: the same
// anagrams, each once.
TEST_P(EngineEqualsBruteForce, SameAnagrams) {
  const WordStore store = WordFixtureStore();
  AnagramEngine engine(store);
  const EngineCase& c = GetParam();
  const Anagrams expected = Expected(store, c.residue, c.filters);
  EXPECT_EQ(expected.size(), c.count);
  for (const bool deepFirst : {false, true}) {
    for (const int threads : {1, 4}) {
      const std::string how = (deepFirst ? "deep first, " : "") + std::to_string(threads);
      Collect sink(store);
      AnagramLimits limits;
      limits.threads = threads;
      limits.deepFirst = deepFirst;
      const AnagramOutcome outcome =
          engine.Run(LetterCounts::Of(c.residue), c.filters, limits, {}, sink);
      EXPECT_EQ(outcome.end, AnagramEnd::Finished) << how;
      EXPECT_EQ(sink.found, expected) << how;
      EXPECT_EQ(outcome.anagrams, static_cast<long long>(sink.found.size())) << how;
      // Otherwise the fewest words come out first.
      if (!deepFirst) {
        EXPECT_TRUE(std::is_sorted(sink.sizes.begin(), sink.sizes.end())) << how;
      }
    }
  }
}

AnagramFilters Words(int maxWords, int minLength = 2) {
  AnagramFilters f;
  f.maxWords = maxWords;
  f.minLength = minLength;
  return f;
}
AnagramFilters NoNames() {
  AnagramFilters f;
  f.names = false;
  return f;
}
AnagramFilters LeavingOut(std::vector<std::string> words) {
  AnagramFilters f;
  f.leftOut = std::move(words);
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Residues, EngineEqualsBruteForce,
    testing::Values(EngineCase{"OneWordGroup", "CANE", {}, 3},
                    EngineCase{"TwoWords", "MARECITATO", {}, 1},
                    EngineCase{"GroupTwice", "ROMAROMA", {}, 10},
                    EngineCase{"GroupThrice", "ROMAMORAORMA", {}, 20},
                    EngineCase{"OneLetterWords", "CANEAE", Words(0, 1), 3},
                    EngineCase{"OneLetterWordsAtMostThree", "CANEAI", Words(3, 1), 3},
                    EngineCase{"AtMostTwo", "ROMACANE", Words(2), 12},
                    EngineCase{"AtMostThree", "ROMAROMACANE", Words(3), 30},
                    EngineCase{"Longer", "ROMACANEMAREZERO", {}, 12},
                    EngineCase{"MinLengthFour", "ROMACANEMARE", Words(0, 4), 12},
                    EngineCase{"NoNames", "ROMAROMA", NoNames(), 6},
                    EngineCase{"LeftOut", "ROMAROMACANE", LeavingOut({"ROMA", "CANE"}), 12},
                    EngineCase{"NoWordHoldsTheLetter", "CANEX", {}, 0},
                    EngineCase{"Nothing", "QQQ", {}, 0}, EngineCase{"Empty", "", {}, 0},
                    EngineCase{"ManyOfOneLetter", "CASACASAMARE", {}, 1},
                    EngineCase{"TwentyLetters", "ROMAROMACANEMAREZERO", {}, 30},
                    EngineCase{"TwentyFourLetters", "ROMAROMAROMACANEMARECASA", Words(6), 60}),
    [](const testing::TestParamInfo<EngineCase>& param) { return std::string(param.param.name); });

// The look-ahead asks of every part left after one word of a residue
// whether words can use it up: the same answer as the brute force, also
// when earlier questions filled the memo, and under the filters.
TEST(AnagramEngine, TellsWhichPartsCanBeUsedUp) {
  const WordStore store = WordFixtureStore();
  AnagramEngine engine(store);
  const struct {
    const char* residue;
    AnagramFilters filters;
  } cases[] = {{"ROMACANEMAREZERO", {}},
               {"ROMAROMACANE", Words(0, 4)},
               {"CASACASAMARE", NoNames()},
               {"ROMAROMACANEX", {}},
               {"MARECITATOROMA", LeavingOut({"ROMA"})}};
  for (const auto& c : cases) {
    const LetterCounts residue = LetterCounts::Of(c.residue);
    engine.PrepareParts(residue, c.filters);
    int yes = 0, no = 0;
    for (std::uint32_t w = 0; w < store.size(); ++w) {
      const LetterCounts word = LetterCounts::Of(store.Word(w));
      if (!residue.Holds(word)) continue;
      LetterCounts part = residue;
      for (int l = 0; l < 26; ++l) {
        for (int k = 0; k < word.n[l]; ++k) part.Remove(l);
      }
      std::string letters;
      for (int l = 0; l < 26; ++l) letters.append(part.n[l], static_cast<char>('A' + l));
      const bool can = letters.empty() || !Expected(store, letters, c.filters).empty();
      EXPECT_EQ(engine.CanUseUp(part, 1'000'000), can ? UseUp::Yes : UseUp::No)
          << c.residue << " less " << store.Word(w);
      (can ? yes : no) += 1;
    }
    EXPECT_GT(no, 0) << c.residue;
  }
  // A letter no word takes: the parts without it can still be used up.
  engine.PrepareParts(LetterCounts::Of("CANEXROMA"), {});
  EXPECT_EQ(engine.CanUseUp(LetterCounts::Of("CANEROMA"), 1'000'000), UseUp::Yes);
  EXPECT_EQ(engine.CanUseUp(LetterCounts::Of("CANEX"), 1'000'000), UseUp::No);
  // A query in between: the look-ahead is no longer prepared.
  engine.PrepareParts(LetterCounts::Of("ROMACANE"), {});
  Collect sink(store);
  engine.Run(LetterCounts::Of("MARECITATO"), {}, AnagramLimits{}, {}, sink);
  EXPECT_EQ(engine.CanUseUp(LetterCounts::Of("CANE"), 1'000'000), UseUp::Unknown);
  // Too few steps to tell.
  engine.PrepareParts(LetterCounts::Of("ROMAROMAROMAROMA"), {});
  EXPECT_EQ(engine.CanUseUp(LetterCounts::Of("ROMAROMAROMAROMA"), 1), UseUp::Unknown);
}

// A query on a part of the letters last prepared keeps that preparation
// (a few letters more): the anagrams are those of the part, not more.
TEST(AnagramEngine, APreparationOfMoreLettersServesAPart) {
  const WordStore store = WordFixtureStore();
  AnagramEngine engine(store);
  for (const char* part : {"ROMACANEMAREZERO", "ROMAROMACANE", "CANEMARE"}) {
    engine.PrepareParts(LetterCounts::Of("ROMAROMACANEMAREZERO"), {});
    Collect sink(store);
    engine.Run(LetterCounts::Of(part), {}, AnagramLimits{}, {}, sink);
    EXPECT_EQ(sink.found, Expected(store, part, {})) << part;
  }
}

TEST(AnagramEngine, StopsAtItsLimitsAndSaysSo) {
  const WordStore store = WordFixtureStore();
  AnagramEngine engine(store);
  Collect sink(store);
  AnagramLimits limits;
  limits.anagrams = 3;
  const AnagramOutcome outcome = engine.Run(LetterCounts::Of("ROMAROMA"), {}, limits, {}, sink);
  EXPECT_EQ(outcome.end, AnagramEnd::Capped);
  EXPECT_EQ(outcome.anagrams, 3);
  EXPECT_EQ(sink.found.size(), 3u);
}

TEST(AnagramEngine, AStopRequestCancels) {
  const WordStore store = WordFixtureStore();
  AnagramEngine engine(store);
  Collect sink(store);
  std::stop_source source;
  source.request_stop();
  // Looked at every few thousand steps: a long residue is cut short.
  const AnagramOutcome outcome = engine.Run(LetterCounts::Of("ROMAROMAROMAROMAROMAROMAROMAROMA"),
                                            Words(0, 1), AnagramLimits{}, source.get_token(), sink);
  EXPECT_EQ(outcome.end, AnagramEnd::Cancelled);
}

// Queries on one shared index, two of them at once on two threads, find
// what a query on an index of its own finds: the index is only read, and
// every query's candidates and walks are its own.
TEST(AnagramIndex, QueriesSharingOneIndexFindWhatAQueryAloneFinds) {
  const WordStore store = WordFixtureStore();
  const auto index = std::make_shared<const AnagramIndex>(store);
  AnagramLimits sideBySide;
  sideBySide.threads = 3;
  AnagramLimits deep;
  deep.deepFirst = true;
  const struct {
    const char* residue;
    AnagramLimits limits;
  } cases[] = {
      {"CANEROMA", {}},
      {"ROMAROMAROMAROMAROMACANECANE", sideBySide},
      {"ROMAROMAROMAROMAROMACANECANE", deep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residue);
    const LetterCounts residue = LetterCounts::Of(c.residue);
    AnagramEngine alone(store);
    Collect expected(store);
    alone.Run(residue, {}, c.limits, {}, expected);
    ASSERT_FALSE(expected.found.empty());
    AnagramEngine first(index), second(index);
    Collect foundFirst(store), foundSecond(store);
    std::jthread beside([&] { first.Run(residue, {}, c.limits, {}, foundFirst); });
    second.Run(residue, {}, c.limits, {}, foundSecond);
    beside.join();
    EXPECT_EQ(foundFirst.found, expected.found);
    EXPECT_EQ(foundSecond.found, expected.found);
  }
}

// The panel's look-ahead keeps its preparation and its answers while
// another query on the same index runs a search: nothing is lent.
TEST(AnagramIndex, AnotherQuerysSearchLeavesTheLookAheadPrepared) {
  const WordStore store = WordFixtureStore();
  const auto index = std::make_shared<const AnagramIndex>(store);
  AnagramEngine panel(index), view(index), fresh(store);
  const LetterCounts residue = LetterCounts::Of("MARECITATOCANE");
  panel.PrepareParts(residue, {});
  Collect other(store);
  view.Run(LetterCounts::Of("ROMACANE"), {}, AnagramLimits{}, {}, other);
  fresh.PrepareParts(residue, {});
  for (const char* part : {"MARECITATOCANE", "CANE", "MARE", "CITATO", "MACE"}) {
    const LetterCounts counts = LetterCounts::Of(part);
    EXPECT_EQ(panel.CanUseUp(counts, 1'000'000), fresh.CanUseUp(counts, 1'000'000)) << part;
    EXPECT_NE(panel.CanUseUp(counts, 1'000'000), UseUp::Unknown) << part;
  }
}

}  // namespace
