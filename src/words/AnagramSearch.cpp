// SPDX-License-Identifier: MIT
#include "words/AnagramSearch.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// The worker publishes at most this often while it finds new anagrams.
constexpr auto kPublishEvery = std::chrono::milliseconds(20);

// Ranks what the engine finds and publishes it now and then.
class PublishingSink : public RankedAnagrams {
 public:
  PublishingSink(const std::vector<std::uint8_t>& costs, std::size_t keep,
                 std::function<void()> publish)
      : RankedAnagrams(costs, keep), publish_(std::move(publish)) {}
  void Tick() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kPublishEvery) return;
    last_ = now;
    publish_();
  }

 private:
  std::function<void()> publish_;
  std::chrono::steady_clock::time_point last_{};
};

SearchState StateOf(AnagramEnd end) {
  return end == AnagramEnd::Finished ? SearchState::Finished : SearchState::Capped;
}

}  // namespace

int SearchThreads() {
  static const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostSearchThreads);
  return threads;
}

AnagramSearch::AnagramSearch(const WordStore& store, std::vector<std::uint8_t> costs)
    : store_(store), costs_(std::move(costs)), engine_(store, costs_) {}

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
    published_.clear();
  }
  count_ = 0;
  state_ = static_cast<int>(SearchState::Running);
  ++version_;
  AnagramLimits shared = limits;
  shared.threads = SearchThreads();
  worker_ = std::jthread([this, residue, filters, limits = shared](std::stop_token stop) {
    Work(std::move(stop), residue, filters, limits);
  });
}

void AnagramSearch::Work(std::stop_token stop, LetterCounts residue, AnagramFilters filters,
                         AnagramLimits limits) {
  // The best page first, alone; the best so far shown while it is sought.
  const auto publisher = [this](PublishingSink*& self) {
    return [this, &self] {
      if (self->TakeChanged() || count_ < self->Count()) Publish(*self, SearchState::Running);
    };
  };
  PublishingSink* headSelf = nullptr;
  PublishingSink head(costs_, kFirstAnagrams, publisher(headSelf));
  headSelf = &head;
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
  PublishingSink* self = nullptr;
  PublishingSink sink(costs_, kKeptAnagrams, publisher(self));
  self = &sink;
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
  {
    const std::lock_guard lock(mutex_);
    published_ = std::move(best);
  }
  // While it runs, the count never goes back: the whole count starts again
  // after the first page's search.
  count_ = state == SearchState::Running ? std::max<long long>(count_, count) : count;
  state_ = static_cast<int>(state);
  ++version_;
}

AnagramSnapshot AnagramSearch::SnapshotOf(const std::vector<RankedAnagram>& best, int first,
                                          int count) const {
  AnagramSnapshot s;
  s.kept = static_cast<int>(best.size());
  for (int k = std::max(first, 0); k < std::min(first + count, s.kept); ++k) {
    std::vector<std::string> words;
    for (const std::uint32_t w : best[static_cast<std::size_t>(k)].words) {
      words.push_back(store_.Shown(w));
    }
    s.anagrams.push_back(std::move(words));
  }
  return s;
}

AnagramSnapshot AnagramSearch::Snapshot(int first, int count) const {
  AnagramSnapshot s;
  {
    const std::lock_guard lock(mutex_);
    s = SnapshotOf(published_, first, count);
  }
  s.state = State();
  s.count = count_;
  return s;
}

AnagramSnapshot AnagramSearch::RunHere(const LetterCounts& residue, const AnagramFilters& filters,
                                       const AnagramLimits& limits, int count) {
  Stop();
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
  RankedAnagrams ranked(costs_, wanted);
  AnagramLimits best = limits;
  best.onlyKept = true;
  const AnagramOutcome outcome = engine_.Run(residue, filters, best, {}, ranked);
  const std::vector<RankedAnagram> found = ranked.Best();
  if (outcome.end == AnagramEnd::Capped && found.size() < wanted) {
    // Out of steps among the fewest words: any that use it up will do.
    RankedAnagrams deep(costs_, wanted);
    deep.Seed(found);
    AnagramLimits deepLimits = limits;
    deepLimits.deepFirst = true;
    deepLimits.anagrams = count + static_cast<long long>(found.size());
    engine_.Run(residue, filters, deepLimits, {}, deep);
    AnagramSnapshot s = SnapshotOf(deep.Best(), 0, count);
    s.state = SearchState::Capped;
    s.count = static_cast<long long>(s.anagrams.size());
    return s;
  }
  AnagramSnapshot s = SnapshotOf(found, 0, count);
  s.state = StateOf(outcome.end);
  s.count = ranked.Count();
  return s;
}

std::size_t AnagramSearch::MemoryBytes() const {
  const std::lock_guard lock(mutex_);
  std::size_t bytes = engine_.MemoryBytes() + costs_.capacity();
  // The worker's kept set and the published copy.
  bytes += 2 * kKeptAnagrams * (sizeof(RankedAnagram) + 8 * sizeof(std::uint32_t));
  return bytes;
}
