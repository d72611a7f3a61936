// SPDX-License-Identifier: MIT
#include "words/AnagramSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TextOps.h"
#include "support/WordFixture.h"
#include "words/AnagramRanking.h"

namespace {

// Costs that are not all alike, so that the ranking has something to order.
std::vector<std::uint8_t> MixedCosts(const WordStore& store) {
  std::vector<std::uint8_t> costs(store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i) costs[i] = static_cast<std::uint8_t>(i % 7);
  return costs;
}

std::vector<std::vector<std::string>> Texts(const WordStore& store,
                                            const std::vector<RankedAnagram>& ranked) {
  std::vector<std::vector<std::string>> out;
  for (const RankedAnagram& a : ranked) {
    std::vector<std::string> words;
    for (const std::uint32_t w : a.words) words.push_back(store.Shown(w));
    out.push_back(words);
  }
  return out;
}

// The background search finds the first page alone, then counts every
// anagram: what it ends with is the whole ranking, each anagram once, and
// the count is every anagram, not the first page's twice.
TEST(AnagramSearch, TheFirstPageThenEveryAnagramEachOnce) {
  const WordStore store = WordFixtureStore();
  const std::vector<std::uint8_t> costs = MixedCosts(store);
  for (const char* residue : {"ROMAROMACANE", "ROMACANEMAREZERO", "CANE", "QQQ"}) {
    AnagramEngine engine(store, costs);
    RankedAnagrams all(costs, kKeptAnagrams);
    const AnagramOutcome whole =
        engine.Run(LetterCounts::Of(residue), {}, AnagramLimits{}, {}, all);

    AnagramSearch search(store, costs);
    search.Start(LetterCounts::Of(residue), {});
    search.Wait();
    const AnagramSnapshot got = search.Snapshot(0, static_cast<int>(kKeptAnagrams));
    EXPECT_EQ(got.state, SearchState::Finished) << residue;
    EXPECT_EQ(got.count, whole.anagrams) << residue;
    std::vector<RankedAnagram> pages = all.Best();
    ArrangePages(pages, store, kFirstAnagrams);
    EXPECT_EQ(got.anagrams, Texts(store, pages)) << residue;
    const std::set<std::vector<std::string>> once(got.anagrams.begin(), got.anagrams.end());
    EXPECT_EQ(once.size(), got.anagrams.size()) << residue;
  }
}

// A sink that keeps a few counts the rest without taking them one by one:
// the count is still every anagram, and the kept ones the best, alone and
// side by side, by counts of words and deep first.
TEST(AnagramSearch, AnagramsThatCannotBeKeptAreCountedAllTheSame) {
  const WordStore store = WordFixtureStore();
  const std::vector<std::uint8_t> costs = MixedCosts(store);
  AnagramEngine engine(store, costs);
  AnagramFilters oneLetter;
  oneLetter.minLength = 1;
  for (const char* residue :
       {"MARECITATOCANEMA", "RECITATOMARECANEAMARO", "CASAMAREAMARORAMOCANE"}) {
    RankedAnagrams all(costs, 1'000'000);
    engine.Run(LetterCounts::Of(residue), oneLetter, AnagramLimits{}, {}, all);
    ASSERT_GT(all.Count(), 3) << residue;
    const std::vector<RankedAnagram> every = all.Best();
    const std::vector<RankedAnagram> best(every.begin(), every.begin() + 3);
    for (const bool deepFirst : {false, true}) {
      for (const int threads : {1, 4}) {
        RankedAnagrams few(costs, 3);
        AnagramLimits limits;
        limits.deepFirst = deepFirst;
        limits.threads = threads;
        const AnagramOutcome outcome =
            engine.Run(LetterCounts::Of(residue), oneLetter, limits, {}, few);
        EXPECT_EQ(few.Count(), all.Count()) << residue << " " << threads;
        EXPECT_EQ(outcome.anagrams, all.Count()) << residue << " " << threads;
        EXPECT_EQ(Texts(store, few.Best()), Texts(store, best)) << residue << " " << threads;
        // Stopped at a count of anagrams: that count, never more.
        RankedAnagrams capped(costs, 3);
        limits.anagrams = all.Count() / 2;
        const AnagramOutcome stopped =
            engine.Run(LetterCounts::Of(residue), oneLetter, limits, {}, capped);
        EXPECT_EQ(stopped.end, AnagramEnd::Capped) << residue << " " << threads;
        EXPECT_EQ(stopped.anagrams, all.Count() / 2) << residue << " " << threads;
        EXPECT_EQ(capped.Count(), all.Count() / 2) << residue << " " << threads;
      }
    }
  }
}

// The panel's short search: the best two when its steps suffice; when they
// run out first, only whole ways, and it says it stopped; from some budget
// on, always the best two.
TEST(AnagramSearch, ThePanelsSearchFindsWaysWhenItsStepsRunOut) {
  const WordStore store = WordFixtureStore();
  const std::vector<std::uint8_t> costs = MixedCosts(store);
  AnagramEngine panel(store, costs);
  const LetterCounts residue = LetterCounts::Of("ROMAROMAROMAROMAROMACANECANE");
  AnagramLimits plenty;
  const AnagramSnapshot best = BestAnagramsHere(panel, residue, {}, plenty, 2);
  EXPECT_EQ(best.state, SearchState::Finished);
  EXPECT_TRUE(best.firstPageFinal);
  AnagramEngine engine(store, costs);
  RankedAnagrams all(costs, 2);
  engine.Run(residue, {}, AnagramLimits{}, {}, all);
  EXPECT_EQ(best.anagrams, Texts(store, all.Best()));

  int stopped = 0;
  bool finishedBefore = false;
  for (long long steps = 1; steps <= 300; steps += 7) {
    AnagramLimits few;
    few.steps = steps;
    const AnagramSnapshot some = BestAnagramsHere(panel, residue, {}, few, 2);
    if (some.state == SearchState::Finished) {
      EXPECT_EQ(some.anagrams, best.anagrams) << steps;
      finishedBefore = true;
      continue;
    }
    // More steps never do worse than fewer.
    EXPECT_FALSE(finishedBefore) << steps;
    EXPECT_EQ(some.state, SearchState::Capped) << steps;
    EXPECT_FALSE(some.firstPageFinal) << steps;
    ++stopped;
    for (const std::vector<std::string>& way : some.anagrams) {
      std::string letters;
      for (const std::string& w : way) letters += w;
      EXPECT_EQ(LetterCounts::Of(letters).n, residue.n) << steps;
    }
  }
  EXPECT_GT(stopped, 0);
  EXPECT_TRUE(finishedBefore);
}

// A snapshot takes the state, the count and the anagrams published
// together: read again and again while the walks publish, one that says
// the search finished has the final count and anagrams, never older ones.
TEST(AnagramSearch, ASnapshotPairsItsStateWithItsCountAndAnagrams) {
  const WordStore store = WordFixtureStore();
  AnagramSearch search(store, MixedCosts(store));
  const LetterCounts residue = LetterCounts::Of("ROMAROMAROMAROMAROMACANECANE");
  search.Start(residue, {});
  search.Wait();
  const AnagramSnapshot last = search.Snapshot(0, static_cast<int>(kKeptAnagrams));
  ASSERT_EQ(last.state, SearchState::Finished);
  ASSERT_GT(last.count, static_cast<long long>(kFirstAnagrams));
  for (int round = 0; round < 10; ++round) {
    search.Start(residue, {});
    for (;;) {
      const AnagramSnapshot s = search.Snapshot(0, static_cast<int>(kKeptAnagrams));
      ASSERT_EQ(static_cast<std::size_t>(s.kept), s.anagrams.size());
      if (s.state == SearchState::Running) {
        EXPECT_LE(s.count, last.count);
        continue;
      }
      EXPECT_EQ(s.state, SearchState::Finished);
      EXPECT_EQ(s.count, last.count);
      EXPECT_EQ(s.anagrams, last.anagrams);
      break;
    }
  }
}

}  // namespace

// Snapshots read while the walks side by side publish: each one is whole
// (never more kept anagrams than the count, the page as asked, every
// anagram of the residue's letters), the count never goes back while the
// search runs, and the last one is the finished search's. Under the thread
// sanitizer this is also the test of the publishing's locks.
TEST(AnagramSearch, SnapshotsReadWhileTheWalksPublishAreWhole) {
  const WordStore store = WordFixtureStore();
  const std::vector<std::uint8_t> costs = MixedCosts(store);
  const std::string residue = "ROMAROMAMAREMAREMAREAMAROAMARO";
  std::string letters = residue;
  std::sort(letters.begin(), letters.end());
  AnagramSearch search(store, costs);
  search.Start(LetterCounts::Of(residue), {});
  long long lastCount = 0;
  for (;;) {
    const SearchState before = search.State();
    const AnagramSnapshot s = search.Snapshot(0, 10);
    EXPECT_LE(static_cast<long long>(s.kept), std::max<long long>(s.count, 0));
    EXPECT_LE(s.anagrams.size(), 10u);
    EXPECT_LE(s.anagrams.size(), static_cast<std::size_t>(s.kept));
    for (const std::vector<std::string>& anagram : s.anagrams) {
      std::string used;
      for (const std::string& w : anagram)
        used += ToUpperAscii(w);  // none of these words has an accent
      std::sort(used.begin(), used.end());
      EXPECT_EQ(used, letters);
    }
    if (s.state == SearchState::Running) {
      EXPECT_GE(s.count, lastCount);
      lastCount = s.count;
    }
    if (before != SearchState::Running) break;
  }
  search.Wait();
  EXPECT_NE(search.Snapshot(0, 10).state, SearchState::Running);
}

namespace {

// The view's first page: once the search says it is final it no longer
// changes, and at the end it is the best of every anagram; the command
// line's synchronous search gives the same page.
TEST(AnagramSearch, AFinalFirstPageIsTheBestAndStays) {
  const WordStore store = WordFixtureStore();
  const std::vector<std::uint8_t> costs = MixedCosts(store);
  const LetterCounts residue = LetterCounts::Of("ROMAROMAROMAROMAROMACANECANE");
  AnagramEngine engine(store, costs);
  // The page: the most varied ten among the best kFirstPool of them all.
  RankedAnagrams all(costs, kFirstPool);
  engine.Run(residue, {}, AnagramLimits{}, {}, all);
  std::vector<RankedAnagram> pool = all.Best();
  ArrangePages(pool, store, kFirstAnagrams);
  pool.resize(kFirstAnagrams);
  const std::vector<std::vector<std::string>> best = Texts(store, pool);

  const auto index = std::make_shared<const AnagramIndex>(store, costs);
  AnagramSearch search(index);
  search.Start(residue, {});
  std::vector<std::vector<std::string>> finalPage;
  for (;;) {
    const AnagramSnapshot s = search.Snapshot(0, static_cast<int>(kFirstAnagrams));
    if (!finalPage.empty()) {
      EXPECT_TRUE(s.firstPageFinal);
      EXPECT_EQ(s.anagrams, finalPage);
    } else if (s.firstPageFinal) {
      finalPage = s.anagrams;
    }
    if (s.state != SearchState::Running) break;
  }
  const AnagramSnapshot last = search.Snapshot(0, static_cast<int>(kFirstAnagrams));
  EXPECT_TRUE(last.firstPageFinal);
  EXPECT_EQ(last.anagrams, best);

  const AnagramSnapshot here =
      ViewBestAnagrams(index, residue, {}, static_cast<int>(kFirstAnagrams));
  EXPECT_EQ(here.state, SearchState::Finished);
  EXPECT_TRUE(here.firstPageFinal);
  EXPECT_EQ(here.anagrams, best);
  EXPECT_EQ(ViewBestAnagrams(index, residue, {}, 3).anagrams,
            std::vector<std::vector<std::string>>(best.begin(), best.begin() + 3));
}

}  // namespace
