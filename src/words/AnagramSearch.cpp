// SPDX-License-Identifier: MIT
#include "words/AnagramSearch.h"

#include <algorithm>
#include <chrono>

#include "platform/Signals.h"

namespace {

// The worker publishes at most this often while it finds new anagrams.
constexpr auto kPublishEvery = std::chrono::milliseconds(20);

SearchState StateOf(AnagramEnd end) {
  return end == AnagramEnd::Finished ? SearchState::Finished : SearchState::Capped;
}

// The anagrams [first, first + count) of best as shown.
AnagramSnapshot SnapshotOf(const WordStore& store, const std::vector<RankedAnagram>& best,
                           int first, int count) {
  AnagramSnapshot s;
  s.kept = static_cast<int>(best.size());
  for (int k = std::max(first, 0); k < std::min(first + count, s.kept); ++k) {
    std::vector<std::string> words;
    for (const std::uint32_t w : best[static_cast<std::size_t>(k)].words) {
      words.push_back(store.Shown(w));
    }
    s.anagrams.push_back(std::move(words));
  }
  return s;
}

}  // namespace

class AnagramSearch::Sink : public RankedAnagrams {
 public:
  Sink(AnagramSearch& search, std::size_t keep)
      : RankedAnagrams(search.index_->Costs(), keep), search_(search) {}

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
    search_.Publish(std::move(kept), count, SearchState::Running);
  }

 private:
  AnagramSearch& search_;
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
  // The program's signals reach only the thread that reads the keys.
  const signals::BlockedForNewThreads blocked;
  worker_ = std::jthread([this, residue, filters, limits = shared](std::stop_token stop) {
    Work(std::move(stop), residue, filters, limits);
  });
}

void AnagramSearch::Work(std::stop_token stop, LetterCounts residue, AnagramFilters filters,
                         AnagramLimits limits) {
  // The best page first, alone; the best so far shown while it is sought.
  Sink head(*this, kFirstAnagrams);
  AnagramLimits headLimits = limits;
  headLimits.onlyKept = true;
  const AnagramOutcome first = engine_.Run(residue, filters, headLimits, stop, head);
  // A cancelled search publishes nothing more: a new one follows.
  if (first.end == AnagramEnd::Cancelled) return;
  // Fewer than the page, all found: the search left nothing out.
  if (first.end == AnagramEnd::Finished && head.Count() < static_cast<long long>(kFirstAnagrams)) {
    Publish(head, SearchState::Finished);
    return;
  }
  const std::vector<RankedAnagram> best = head.Best();
  Publish(best, head.Count(), SearchState::Running);
  // Then every anagram, counted, the first page kept as it was found: in
  // any order, as the sink ranks them.
  Sink sink(*this, kKeptAnagrams);
  sink.Seed(best);
  AnagramLimits everyLimits = limits;
  everyLimits.deepFirst = true;
  const AnagramOutcome outcome = engine_.Run(residue, filters, everyLimits, stop, sink);
  if (outcome.end == AnagramEnd::Cancelled) return;
  Publish(sink, StateOf(outcome.end));
}

void AnagramSearch::Publish(const RankedAnagrams& ranked, SearchState state) {
  Publish(ranked.Best(), ranked.Count(), state);
}

void AnagramSearch::Publish(std::vector<RankedAnagram> best, long long count, SearchState state) {
  const std::lock_guard lock(mutex_);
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
  AnagramSnapshot s = SnapshotOf(index_->Store(), published_.best, first, count);
  s.state = published_.state;
  s.count = published_.count;
  return s;
}

AnagramSnapshot BestAnagramsHere(AnagramEngine& engine, const LetterCounts& residue,
                                 const AnagramFilters& filters, const AnagramLimits& limits,
                                 int count) {
  const std::vector<std::uint8_t>& costs = engine.Index().Costs();
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
  RankedAnagrams ranked(costs, wanted);
  AnagramLimits best = limits;
  best.onlyKept = true;
  const AnagramOutcome outcome = engine.Run(residue, filters, best, {}, ranked);
  const std::vector<RankedAnagram> found = ranked.Best();
  if (outcome.end == AnagramEnd::Capped && found.size() < wanted) {
    // Out of steps among the fewest words: any that use it up will do.
    RankedAnagrams deep(costs, wanted);
    deep.Seed(found);
    AnagramLimits deepLimits = limits;
    deepLimits.deepFirst = true;
    deepLimits.anagrams = count + static_cast<long long>(found.size());
    engine.Run(residue, filters, deepLimits, {}, deep);
    AnagramSnapshot s = SnapshotOf(engine.Index().Store(), deep.Best(), 0, count);
    s.state = SearchState::Capped;
    s.count = static_cast<long long>(s.anagrams.size());
    return s;
  }
  AnagramSnapshot s = SnapshotOf(engine.Index().Store(), found, 0, count);
  s.state = StateOf(outcome.end);
  s.count = ranked.Count();
  return s;
}
