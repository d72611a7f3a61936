// SPDX-License-Identifier: MIT
#include "words/AnagramSearch.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// The worker publishes at most this often while it finds new anagrams.
constexpr auto kPublishEvery = std::chrono::milliseconds(20);

SearchState StateOf(AnagramEnd end) {
  return end == AnagramEnd::Finished ? SearchState::Finished : SearchState::Capped;
}

// The anagrams [first, first + count) of best as shown, their words in the
// order they read.
AnagramSnapshot SnapshotOf(const AnagramIndex& index, const std::vector<RankedAnagram>& best,
                           int first, int count) {
  const WordStore& store = index.Store();
  AnagramSnapshot s;
  s.kept = static_cast<int>(best.size());
  for (int k = std::max(first, 0); k < std::min(first + count, s.kept); ++k) {
    std::vector<std::string> words;
    for (const std::uint32_t w : ReadingOrder(best[static_cast<std::size_t>(k)].words, index.Forms())) {
      words.push_back(store.Shown(w));
    }
    s.anagrams.push_back(std::move(words));
  }
  return s;
}

// What the first page's search found.
struct FirstPage {
  std::vector<RankedAnagram> best;  // best first
  long long count = 0;
  AnagramEnd end = AnagramEnd::Finished;  // Cancelled: nothing to publish
  bool final = false;                     // no better anagram is left to find
};

// The best keep anagrams of residue: deep first leaving out what cannot
// beat the best found so far, then (unless that ended) by counts of words
// seeded with them, each within its steps; makeSink(keep) gives each
// phase its sink.
template <typename MakeSink>
FirstPage SearchFirstPage(AnagramEngine& engine, const LetterCounts& residue,
                          const AnagramFilters& filters, const AnagramLimits& limits,
                          const std::stop_token& stop, std::size_t keep, MakeSink makeSink) {
  FirstPage page;
  AnagramLimits quick = limits;
  quick.onlyKept = true;
  quick.deepFirst = true;
  quick.steps = std::min(limits.steps, kQuickSteps);
  const auto head = makeSink(keep);
  page.end = engine.Run(residue, filters, quick, stop, *head).end;
  page.best = head->Best();
  page.count = head->Count();
  if (page.end != AnagramEnd::Capped) {
    page.final = page.end == AnagramEnd::Finished;
    return page;
  }
  const auto proof = makeSink(keep);
  proof->Seed(page.best);
  AnagramLimits byCounts = limits;
  byCounts.onlyKept = true;
  byCounts.deepFirst = false;
  byCounts.steps = std::min(limits.steps, kProofSteps);
  page.end = engine.Run(residue, filters, byCounts, stop, *proof).end;
  if (page.end == AnagramEnd::Cancelled) return page;
  page.best = proof->Best();
  page.count = std::max(page.count, proof->Count());
  page.final = page.end == AnagramEnd::Finished;
  return page;
}

}  // namespace

class AnagramSearch::Sink : public RankedAnagrams {
 public:
  // final: the first page it publishes can no longer change.
  Sink(AnagramSearch& search, std::size_t keep, bool final)
      : RankedAnagrams(search.index_->Costs(), keep, search.index_->Forms()),
        search_(search),
        final_(final) {}

  // What changed is copied under the lock of the takes, then sorted and
  // published outside it: the other walks wait for the copy only.
  void Tick(std::mutex& taking) override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kPublishEvery) return;
    last_ = now;
    std::vector<RankedAnagram> kept;
    long long count = 0;
    {
      const std::lock_guard lock(taking);
      const bool changed = TakeChanged();
      count = Count();
      if (!changed && count <= search_.PublishedCount()) return;
      kept = Kept();
    }
    std::sort(kept.begin(), kept.end(), RanksBefore);
    search_.Publish(std::move(kept), count, SearchState::Running, final_);
  }

 private:
  AnagramSearch& search_;
  bool final_ = false;
  std::chrono::steady_clock::time_point last_{};
};

int SearchThreads() {
  static const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostSearchThreads);
  return threads;
}

AnagramSearch::AnagramSearch(std::shared_ptr<const AnagramIndex> index)
    : index_(std::move(index)), engine_(index_) {}

AnagramSearch::AnagramSearch(const WordStore& store, std::vector<std::uint8_t> costs)
    : AnagramSearch(std::make_shared<const AnagramIndex>(store, costs)) {}

AnagramSearch::~AnagramSearch() {
  Stop();
}

void AnagramSearch::Stop() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

void AnagramSearch::Wait() {
  if (worker_.joinable()) worker_.join();
}

void AnagramSearch::Start(const LetterCounts& residue, const AnagramFilters& filters,
                          const AnagramLimits& limits) {
  Stop();
  {
    const std::lock_guard lock(mutex_);
    published_ = Published{};
    published_.state = SearchState::Running;
    ++version_;
  }
  AnagramLimits shared = limits;
  shared.threads = SearchThreads();
  worker_ = std::jthread([this, residue, filters, limits = shared](std::stop_token stop) {
    Work(std::move(stop), residue, filters, limits);
  });
}

void AnagramSearch::Work(std::stop_token stop, LetterCounts residue, AnagramFilters filters,
                         AnagramLimits limits) {
  // The best page first, alone; the best so far shown while it is sought.
  const FirstPage page = SearchFirstPage(
      engine_, residue, filters, limits, stop, kFirstPool,
      [this](std::size_t keep) { return std::make_unique<Sink>(*this, keep, false); });
  // A cancelled search publishes nothing more: a new one follows.
  if (page.end == AnagramEnd::Cancelled) return;
  // Fewer than the page, all found: the search left nothing out.
  if (page.end == AnagramEnd::Finished && page.best.size() < kFirstPool) {
    Publish(page.best, page.count, SearchState::Finished, true);
    return;
  }
  Publish(page.best, page.count, SearchState::Running, page.final);
  // Then the anagrams counted, the first page kept as it was found: in any
  // order, as the sink ranks them, on few walks and only so far.
  Sink sink(*this, kKeptAnagrams, page.final);
  sink.Seed(page.best);
  AnagramLimits count = limits;
  count.deepFirst = true;
  count.onlyKept = false;
  count.threads = std::min(limits.threads, kCountThreads);
  count.anagrams = std::min(limits.anagrams, kCountedAnagrams);
  count.steps = std::min(limits.steps, kCountSteps);
  const AnagramOutcome outcome = engine_.Run(residue, filters, count, stop, sink);
  if (outcome.end == AnagramEnd::Cancelled) return;
  SearchState state = StateOf(outcome.end);
  if (state == SearchState::Capped && count.anagrams == kCountedAnagrams &&
      outcome.anagrams >= kCountedAnagrams)
    state = SearchState::Beyond;
  Publish(sink, state, page.final || outcome.end == AnagramEnd::Finished);
}

void AnagramSearch::Publish(const RankedAnagrams& ranked, SearchState state, bool final) {
  Publish(ranked.Best(), ranked.Count(), state, final);
}

void AnagramSearch::Publish(std::vector<RankedAnagram> best, long long count, SearchState state,
                            bool final) {
  // A first page once final stays as it was shown; the rest is arranged
  // behind it. Only the publishing walk or the worker writes published_.
  std::vector<RankedAnagram> firstPage;
  {
    const std::lock_guard lock(mutex_);
    if (published_.firstPageFinal) {
      const std::size_t n = std::min(published_.best.size(), kFirstAnagrams);
      firstPage.assign(published_.best.begin(), published_.best.begin() + n);
    }
  }
  if (firstPage.empty()) {
    ArrangePages(best, index_->Store(), kFirstAnagrams);
  } else {
    std::erase_if(best, [&firstPage](const RankedAnagram& a) {
      return std::any_of(firstPage.begin(), firstPage.end(),
                         [&a](const RankedAnagram& b) { return a.words == b.words; });
    });
    ArrangePages(best, index_->Store(), kFirstAnagrams);
    best.insert(best.begin(), firstPage.begin(), firstPage.end());
    final = true;
  }
  const std::lock_guard lock(mutex_);
  published_.firstPageFinal = final;
  published_.best = std::move(best);
  // While it runs, the count never goes back: the whole count starts again
  // after the first page's search.
  published_.count = state == SearchState::Running ? std::max(published_.count, count) : count;
  published_.state = state;
  ++version_;
}

long long AnagramSearch::PublishedCount() const {
  const std::lock_guard lock(mutex_);
  return published_.count;
}

SearchState AnagramSearch::State() const {
  const std::lock_guard lock(mutex_);
  return published_.state;
}

AnagramSnapshot AnagramSearch::Snapshot(int first, int count) const {
  const std::lock_guard lock(mutex_);
  AnagramSnapshot s = SnapshotOf(*index_, published_.best, first, count);
  s.state = published_.state;
  s.count = published_.count;
  s.firstPageFinal = published_.firstPageFinal;
  return s;
}

AnagramSnapshot BestAnagramsHere(AnagramEngine& engine, const LetterCounts& residue,
                                 const AnagramFilters& filters, const AnagramLimits& limits,
                                 int count) {
  // Deep first, what cannot beat the best found left out: good ones at
  // once, the best when it ends within the steps.
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
  RankedAnagrams ranked(engine.Index().Costs(), wanted, engine.Index().Forms());
  AnagramLimits best = limits;
  best.onlyKept = true;
  best.deepFirst = true;
  const AnagramOutcome outcome = engine.Run(residue, filters, best, {}, ranked);
  AnagramSnapshot s = SnapshotOf(engine.Index(), ranked.Best(), 0, count);
  s.state = StateOf(outcome.end);
  s.firstPageFinal = outcome.end == AnagramEnd::Finished;
  s.count = outcome.end == AnagramEnd::Finished ? ranked.Count()
                                                : static_cast<long long>(s.anagrams.size());
  return s;
}

AnagramSnapshot ViewBestAnagrams(std::shared_ptr<const AnagramIndex> index,
                                 const LetterCounts& residue, const AnagramFilters& filters,
                                 int count) {
  AnagramEngine engine(std::move(index));
  AnagramLimits limits;
  limits.threads = SearchThreads();
  const std::size_t keep = std::max(static_cast<std::size_t>(std::max(count, 0)), kFirstPool);
  const FirstPage page =
      SearchFirstPage(engine, residue, filters, limits, {}, keep, [&engine](std::size_t k) {
        return std::make_unique<RankedAnagrams>(engine.Index().Costs(), k, engine.Index().Forms());
      });
  std::vector<RankedAnagram> best = page.best;
  ArrangePages(best, engine.Index().Store(), kFirstAnagrams);
  AnagramSnapshot s = SnapshotOf(engine.Index(), best, 0, count);
  s.state = StateOf(page.end);
  s.firstPageFinal = page.final;
  s.count = page.count;
  return s;
}
