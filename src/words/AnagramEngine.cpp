// SPDX-License-Identifier: MIT
#include "words/AnagramEngine.h"

#include <algorithm>
#include <barrier>
#include <climits>
#include <functional>
#include <thread>
#ifdef PP_WALK_WAITS
#include <chrono>
#include <cstdio>
#endif

#include "platform/Signals.h"
#include "words/AnagramWalk.h"

namespace {

// The walks of one run beside the calling thread's: each helper waits at
// the barrier for a count of words, walks its share of it and waits
// again; the calling thread's walk leads. The team owns its helpers and
// joins them in Finish, before anything they use goes.
class WalkTeam {
 public:
  // walk(t, words): walk t's share of the anagrams of words words.
  WalkTeam(int threads, std::function<void(int, int)> walk)
      : walk_(std::move(walk)), sync_(threads) {
    const signals::BlockedForNewThreads blocked;  // the signals stay the key reader's
    for (int t = 1; t < threads; ++t) {
      helpers_.emplace_back([this, t] {
        for (;;) {
          sync_.arrive_and_wait();
          if (over_) return;
          walk_(t, words_);
          sync_.arrive_and_wait();
        }
      });
    }
  }
  ~WalkTeam() { Finish(); }
  WalkTeam(const WalkTeam&) = delete;
  WalkTeam& operator=(const WalkTeam&) = delete;

  // Every walk walks its share of the anagrams of words words.
  void Walk(int words) {
    words_ = words;
    sync_.arrive_and_wait();
    walk_(0, words);
    sync_.arrive_and_wait();
  }
  // The helpers end, and are joined.
  void Finish() {
    if (over_) return;
    over_ = true;
    sync_.arrive_and_wait();
    helpers_.clear();
  }

 private:
  std::function<void(int, int)> walk_;
  std::barrier<> sync_;
  int words_ = 0;      // written before the barrier the helpers wait at
  bool over_ = false;  // ditto
  std::vector<std::jthread> helpers_;
};

#ifdef PP_WALK_WAITS
// Where a run's walks spent their time, written to standard error at its
// end (an instrumented build only, -DPP_WALK_WAITS: the benchmarks'
// counting with PP_THREADS=1..6): starting the team, walking, idle at the barrier
// after each count, waiting for and holding the sink's lock, ticking.
class WalkWaits {
 public:
  using Clock = std::chrono::steady_clock;
  explicit WalkWaits(int walks)
      : begun_(static_cast<std::size_t>(walks)),
        walkNs_(static_cast<std::size_t>(walks), 0),
        endNs_(static_cast<std::size_t>(walks), 0) {}
  void Started() { teamNs_ = Since(start_); }
  void WalkBegins(int t) { begun_[static_cast<std::size_t>(t)] = Clock::now(); }
  void WalkEnds(int t) {
    walkNs_[static_cast<std::size_t>(t)] += Since(begun_[static_cast<std::size_t>(t)]);
    endNs_[static_cast<std::size_t>(t)] = Since(start_);
  }
  void CountBegins() {
    countNs_ = Since(start_);
    std::fill(endNs_.begin(), endNs_.end(), 0);
    ++counts_;
  }
  void CountEnds() {
    const long long now = Since(start_);
    for (const long long e : endNs_) idleNs_ += now - (e > 0 ? e : countNs_);
  }
  void Report(const AnagramRunShare& share) const {
    const long long all = Since(start_);
    long long busy = 0;
    for (const long long b : walkNs_) busy += b;
    const auto ms = [](long long n) { return static_cast<double>(n) / 1e6; };
    const long long walks = static_cast<long long>(walkNs_.size());
    std::fprintf(stderr,
                 "walks %lld counts %d: team %.2f ms, run %.2f; walking %.2f of "
                 "%.2f; idle at barriers %.2f; lock wait %.2f held %.2f (%lld flushes); ticks "
                 "%.2f\n",
                 walks, counts_, ms(teamNs_), ms(all), ms(busy), ms(walks * (all - teamNs_)),
                 ms(idleNs_), ms(share.lockWaitNs), ms(share.lockHeldNs), share.flushes.load(),
                 ms(share.tickNs));
  }

 private:
  static long long Since(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t).count();
  }
  Clock::time_point start_ = Clock::now();
  std::vector<Clock::time_point> begun_;
  std::vector<long long> walkNs_, endNs_;
  long long teamNs_ = 0, countNs_ = 0, idleNs_ = 0;
  int counts_ = 0;
};
#else
// The normal build measures nothing.
struct WalkWaits {
  explicit WalkWaits(int) {}
  void Started() {}
  void WalkBegins(int) {}
  void WalkEnds(int) {}
  void CountBegins() {}
  void CountEnds() {}
  void Report(const AnagramRunShare&) const {}
};
#endif

// Takes nothing: the look-ahead only asks whether there is an anagram.
class NoSink : public AnagramSink {
 public:
  void Take(std::span<const std::uint32_t>) override {}
};

}  // namespace

AnagramEngine::AnagramEngine(std::shared_ptr<const AnagramIndex> index)
    : index_(std::move(index)) {}

AnagramEngine::AnagramEngine(const WordStore& store, std::span<const std::uint8_t> costs)
    : index_(std::make_shared<const AnagramIndex>(store, costs)) {}

AnagramEngine::~AnagramEngine() = default;

bool AnagramEngine::PreparedFor(const LetterCounts& residue, const AnagramFilters& filters) const {
  // The candidates of a few letters more serve a part of them as well (the
  // search tries each word against the letters it has): the panel's
  // look-ahead, its completion rows and the next keys' smaller residues
  // share one preparation.
  return prepared_ && PreparationServes(preparedFor_, residue) &&
         preparedFilters_.minLength == filters.minLength &&
         preparedFilters_.names == filters.names && preparedFilters_.leftOut == filters.leftOut;
}

bool AnagramEngine::Prepare(const LetterCounts& residue, const AnagramFilters& filters,
                            const std::stop_token& stop) {
  if (PreparedFor(residue, filters)) return true;
  prepared_ = PrepareCandidates(*index_, residue, filters, stop, candidates_);
  preparedFor_ = residue;
  preparedFilters_ = filters;
  preparedFilters_.maxWords = 0;
  return prepared_;
}

void AnagramEngine::EnsureWalks(int threads) {
  while (static_cast<int>(walks_.size()) < std::max(threads, 1)) {
    walks_.push_back(std::make_unique<AnagramWalk>(*index_, candidates_));
  }
}

void AnagramEngine::WalkCounts(AnagramRunShare& share, const LetterCounts& residue, int fewest,
                               int most, int threads) {
  EnsureWalks(threads);
  for (const auto& w : walks_) w->begun = false;
  walks_[0]->Begin(share);
  const std::uint64_t hash = LetterHash(residue);
  const int walking = share.alone ? 1 : threads;
  WalkWaits waits(walking);
  WalkTeam team(walking, [&](int t, int words) {
    waits.WalkBegins(t);
    AnagramWalk& w = *walks_[static_cast<std::size_t>(t)];
    if (!w.begun) w.Begin(share);
    LetterCounts left = residue;
    w.Search(left, hash, 0, words, !share.alone);
    w.Flush();
    w.Report();
    waits.WalkEnds(t);
  });
  waits.Started();
  for (int words = fewest; words <= most && !share.Ended(); ++words) {
    // The sink keeps nothing of this many words any more.
    if (share.onlyKept && share.exact &&
        RankKey(static_cast<std::size_t>(words), 0) > share.bound.load())
      break;
    share.wordsInAll = static_cast<std::size_t>(words);
    share.nextFirst = 0;
    waits.CountBegins();
    team.Walk(words);
    waits.CountEnds();
  }
  team.Finish();
  waits.Report(share);
}

AnagramOutcome AnagramEngine::Run(const LetterCounts& residue, const AnagramFilters& filters,
                                  const AnagramLimits& limits, std::stop_token stop,
                                  AnagramSink& sink) {
  // The walks are this query's now: the look-ahead must be prepared again.
  partsShare_.reset();
  AnagramRunShare share;
  share.sink = &sink;
  share.stop = std::move(stop);
  share.limits = limits;
  share.onlyKept = limits.onlyKept;
  share.exact = !limits.deepFirst;
  share.letters = residue.total;
  share.bound = sink.Bound();
  if (residue.total == 0) return share.Outcome();
  if (!Prepare(residue, filters, share.stop)) {
    share.End(AnagramEnd::Cancelled);
    return share.Outcome();
  }
  if (candidates_.candidates.empty()) return share.Outcome();
  const int threads = std::max(limits.threads, 1);
  share.alone = threads == 1 || residue.total < kLettersAlone;
  share.buffered = !share.alone && !share.onlyKept;
  if (!share.alone) {
    share.limits.steps = limits.steps > LLONG_MAX / threads ? LLONG_MAX : limits.steps * threads;
  }
  int most = residue.total / candidates_.minLength;
  if (filters.maxWords > 0) most = std::min(most, filters.maxWords);
  // Deep first, every count of words in one walk.
  const int longest = candidates_.maxLength;
  const int fewest = limits.deepFirst ? most : (residue.total + longest - 1) / longest;
  WalkCounts(share, residue, fewest, most, threads);
  // Stopped exactly as the last count of words ended: still every anagram.
  return share.Outcome();
}

void AnagramEngine::PrepareParts(const LetterCounts& residue, const AnagramFilters& filters) {
  if (residue.total == 0) {
    candidates_.candidates.clear();
    prepared_ = false;
    return;
  }
  Prepare(residue, filters, {});
  EnsureWalks(1);
  partsShare_ = std::make_unique<AnagramRunShare>();
  partsShare_->exact = false;
  partsShare_->letters = residue.total;
  walks_[0]->Begin(*partsShare_);
}

UseUp AnagramEngine::CanUseUp(const LetterCounts& part, long long steps) {
  if (part.total == 0) return UseUp::Yes;
  if (!partsShare_) return UseUp::Unknown;  // not prepared, or a query since
  if (candidates_.candidates.empty()) return UseUp::No;
  // A letter the prepared residue lacks: no candidate holds it.
  for (int l = 0; l < 26; ++l) {
    if (part.n[l] > 0 && candidates_.Lacks(l)) return UseUp::No;
  }
  // The walk keeps its memo from one part to the next.
  NoSink none;
  AnagramRunShare& share = *partsShare_;
  share.sink = &none;
  share.limits.steps = steps;
  share.limits.anagrams = 1;
  share.steps = 0;
  share.anagrams = 0;
  share.end = static_cast<int>(AnagramEnd::Finished);
  AnagramWalk& w = *walks_[0];
  w.Resume(share);
  LetterCounts left = part;
  w.Search(left, LetterHash(part), 0, part.total / candidates_.minLength);
  w.Report();
  if (share.anagrams > 0) return UseUp::Yes;
  return share.end == static_cast<int>(AnagramEnd::Finished) ? UseUp::No : UseUp::Unknown;
}
