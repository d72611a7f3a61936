// SPDX-License-Identifier: MIT
#include "words/AnagramEngine.h"

#include <algorithm>
#include <barrier>
#include <climits>
#include <functional>
#include <thread>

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
  WalkTeam team(share.alone ? 1 : threads, [&](int t, int words) {
    AnagramWalk& w = *walks_[static_cast<std::size_t>(t)];
    if (!w.begun) w.Begin(share);
    LetterCounts left = residue;
    w.Search(left, hash, 0, words, !share.alone);
    w.Flush();
    w.Report();
  });
  for (int words = fewest; words <= most && !share.Ended(); ++words) {
    // The sink keeps nothing of this many words any more.
    if (share.onlyKept && share.exact &&
        RankKey(static_cast<std::size_t>(words), 0) > share.bound.load())
      break;
    share.wordsInAll = static_cast<std::size_t>(words);
    share.nextFirst = 0;
    team.Walk(words);
  }
  team.Finish();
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
