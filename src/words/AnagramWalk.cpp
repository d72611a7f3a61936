// SPDX-License-Identifier: MIT
#include "words/AnagramWalk.h"

#include <algorithm>
#include <climits>
#ifdef PP_WALK_WAITS
#include <chrono>
#endif

namespace {

// Slots of a walk's memo of residues that lead nowhere: 1 MiB.
constexpr std::size_t kMemoSlots = std::size_t{1} << 17;
// ... and for a residue shorter than kLettersAlone, whose few dead ends fit
// a memo that stays in the cache: 512 KiB.
constexpr std::size_t kShortMemoSlots = std::size_t{1} << 16;
// A memo slot: 32 bits of the key, then a candidate position (24 bits)
// and a cost (8 bits).
constexpr int kCostBits = 8;
constexpr std::uint64_t kCostMask = (std::uint64_t{1} << kCostBits) - 1;
constexpr std::uint64_t kFromMask = (std::uint64_t{1} << 24) - 1;
// Steps between two looks at the stop token and the sink's tick.
constexpr long long kStepsPerTick = 4096;
// Anagrams a walk beside others hands over at once.
constexpr std::size_t kPendingAnagrams = 256;
// ... and at most, when the sink's lock was busy at each try.
constexpr std::size_t kMostPendingAnagrams = 4 * kPendingAnagrams;

}  // namespace

AnagramOutcome AnagramRunShare::Outcome() const {
  AnagramOutcome outcome;
  outcome.end = static_cast<AnagramEnd>(end.load());
  outcome.steps = steps.load();
  outcome.anagrams = anagrams.load();
  // The count reached its limit as the walks ended: some may be missing.
  if (outcome.end == AnagramEnd::Finished && outcome.anagrams >= limits.anagrams) {
    outcome.end = AnagramEnd::Capped;
  }
  return outcome;
}

void AnagramWalk::Begin(AnagramRunShare& share) {
  run_ = &share;
  begun = true;
  pending_.clear();
  pendingEnds_.clear();
  pendingUnseen_ = 0;
  steps_ = reported_ = 0;
  nextTick_ = 0;  // a stop asked before the start is seen at once
  found_ = pruned_ = 0;
  cost_ = 0;
  bound_ = share.bound.load();
  chosen_.clear();
  const std::size_t slots = share.letters < kLettersAlone ? kShortMemoSlots : kMemoSlots;
  memo_.resize(slots);
  std::fill(memo_.begin(), memo_.end(), 0);
  memoMask_ = slots - 1;
}

void AnagramWalk::Resume(AnagramRunShare& share) {
  run_ = &share;
  steps_ = reported_ = 0;
  nextTick_ = 0;
  chosen_.clear();
}

void AnagramWalk::Report() {
  run_->steps.fetch_add(steps_ - reported_, std::memory_order_relaxed);
  reported_ = steps_;
}

bool AnagramWalk::ShouldStop() {
  if (run_->Ended()) return true;
  if (run_->anagrams.load(std::memory_order_relaxed) >= run_->limits.anagrams) {
    run_->End(AnagramEnd::Capped);
    return true;
  }
  if (run_->steps.load(std::memory_order_relaxed) + (steps_ - reported_) >= run_->limits.steps) {
    Report();
    run_->End(AnagramEnd::Capped);
    return true;
  }
  if (steps_ < nextTick_) return false;
  nextTick_ = steps_ + kStepsPerTick;
  Report();
  if (run_->stop.stop_requested()) {
    run_->End(AnagramEnd::Cancelled);
    return true;
  }
  if (!run_->alone) FlushUnlessBusy();
#ifdef PP_WALK_WAITS
  const auto t0 = std::chrono::steady_clock::now();
  run_->TickSink();
  run_->tickNs +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0)
          .count();
#else
  run_->TickSink();
#endif
  if (run_->onlyKept) bound_ = std::min(bound_, run_->bound.load());
  return false;
}

std::uint64_t AnagramWalk::MemoSlotKey(std::uint64_t hash, int wordsLeft) const {
  const std::uint64_t mode = run_->exact ? 0 : 0x80;
  return MixHash(hash + (static_cast<std::uint64_t>(wordsLeft) | mode) * 0x9E3779B97F4A7C15ull);
}

bool AnagramWalk::Dead(std::uint64_t hash, int wordsLeft, std::size_t from,
                       std::uint32_t wordsCost) const {
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  const std::uint64_t slot = memo_[key & memoMask_];
  return slot != 0 && (slot >> 32) == (key >> 32) && ((slot >> kCostBits) & kFromMask) <= from &&
         (slot & kCostMask) <= wordsCost;
}

void AnagramWalk::MarkDead(std::uint64_t hash, int wordsLeft, std::size_t from,
                           std::uint32_t wordsCost) {
  if (from > kFromMask || wordsCost > kCostMask) return;
  if (Dead(hash, wordsLeft, from, wordsCost)) return;
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  memo_[key & memoMask_] =
      ((key >> 32) << 32) | (static_cast<std::uint64_t>(from) << kCostBits) | wordsCost;
}

void AnagramWalk::LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start) {
  ++steps_;
  const std::int32_t pos = c_.OfHash(hash);
  if (pos < 0 || static_cast<std::size_t>(pos) < start) return;
  const AnagramCandidate& c = c_.candidates[static_cast<std::size_t>(pos)];
  if (!Affordable(c.cost, 0, 0)) {
    ++pruned_;
    return;
  }
  const std::string_view word = c_.Letters(static_cast<std::size_t>(pos));
  if (static_cast<int>(word.size()) != residue.total || LetterCounts::Of(word).n != residue.n)
    return;
  chosen_.push_back(static_cast<std::size_t>(pos));
  cost_ += c.cost;
  Emit();
  cost_ -= c.cost;
  chosen_.pop_back();
}

void AnagramWalk::Search(LetterCounts& residue, std::uint64_t hash, std::size_t start,
                         int wordsLeft, bool first) {
  if (ShouldStop()) return;
  const bool exact = run_->exact;
  if (residue.total > wordsLeft * c_.maxLength) return;
  if (exact && residue.total < wordsLeft * c_.minLength) return;
  if (wordsLeft == 1) {
    if (!first || run_->nextFirst.fetch_add(1) == 0) LastWord(residue, hash, start);
    return;
  }
  int place = 0;
  while (residue.n[c_.letterAt[place]] == 0) ++place;
  if (residue.total > wordsLeft * c_.longestFrom[place]) return;
  // What the other words can hold at most and must hold at least; without
  // an exact count, this word may also be the last one.
  const int longest = exact ? residue.total - (wordsLeft - 1) * c_.minLength : residue.total;
  const int shortest = residue.total - (wordsLeft - 1) * c_.longestFrom[place];
  const std::size_t to = c_.bucketStart[place + 1];
  const std::size_t from =
      std::max({start, std::size_t{c_.bucketStart[place]}, c_.FirstNotLonger(place, longest)});
  if (from >= to || Dead(hash, wordsLeft, from, cost_)) return;
  const long long foundBefore = found_, prunedBefore = pruned_;
  const LetterShape shape = residue.ResidueShape();
  // Longest first: the groups past end are too short.
  const std::size_t end = std::min<std::size_t>(to, c_.FirstNotLonger(place, shortest - 1));
  if (!first) steps_ += static_cast<long long>(end > from ? end - from : 0);
  for (std::size_t pos = from; pos < end; ++pos) {
    if (first) {
      // The first words go to the walks one at a time.
      pos = from + run_->nextFirst.fetch_add(1);
      if (pos >= end) break;
      ++steps_;
    }
    const AnagramFit& fit = c_.fits[pos];
    // Too dear, with the cheapest words that could follow: so is the rest
    // of its length (the cheapest come first), which is left out at once.
    if (!Affordable(fit.cost, residue.total - fit.length, place)) {
      ++pruned_;
      if (first) continue;
      // (Still counted as steps: a limit of steps keeps its time.)
      pos = std::min(end, c_.FirstNotLonger(place, fit.length - 1)) - 1;
      continue;
    }
    // Most candidates fail here: the test stays in the loop.
    if (!exact && residue.total > fit.length && residue.total - fit.length < c_.minLength) continue;
    const std::uint32_t misses = ShapeMisses(fit.shape, shape);
    if (misses != 0 && misses != kManyBit) continue;
    if (Try(pos, misses != 0, residue, hash, shape, wordsLeft) && ShouldStop()) return;
  }
  // Nothing found: nothing to find here from this position on, or (when
  // some were left out for their cost) nothing the sink would keep at this
  // cost or more, as its bound only ever falls. A walk that had only its
  // share of the first words knows nothing of the rest.
  if (!first && found_ == foundBefore)
    MarkDead(hash, wordsLeft, from, pruned_ == prunedBefore ? 0 : cost_);
}

bool AnagramWalk::Try(std::size_t pos, bool countLetters, LetterCounts& residue, std::uint64_t hash,
                      const LetterShape& shape, int wordsLeft) {
  const AnagramCandidate& c = c_.candidates[pos];
  if (countLetters &&
      !index_.Store().Fits(index_.FirstWordOf(index_.Groups()[c.group]), residue, shape))
    return false;
  const std::string_view word = c_.Letters(pos);
  for (const char ch : word) residue.Remove(ch - 'A');
  chosen_.push_back(pos);
  cost_ += c.cost;
  if (residue.total == 0) {
    Emit();
  } else {
    Search(residue, hash - c.hash, pos, wordsLeft - 1);
  }
  cost_ -= c.cost;
  chosen_.pop_back();
  for (const char ch : word) residue.Add(ch - 'A');
  return true;
}

void AnagramWalk::Flush() {
  if (pendingEnds_.empty() && pendingUnseen_ == 0) return;
#ifdef PP_WALK_WAITS
  const auto t0 = std::chrono::steady_clock::now();
#endif
  std::unique_lock<std::mutex> lock;
  if (!run_->alone) lock = std::unique_lock(run_->sinkMutex);
#ifdef PP_WALK_WAITS
  run_->lockWaitNs +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0)
          .count();
#endif
  HandOver();
}

void AnagramWalk::FlushUnlessBusy() {
  if (pendingEnds_.empty() && pendingUnseen_ == 0) return;
  if (pendingEnds_.size() >= kMostPendingAnagrams) {
    Flush();
    return;
  }
  const std::unique_lock lock(run_->sinkMutex, std::try_to_lock);
  if (lock.owns_lock()) HandOver();
}

void AnagramWalk::HandOver() {
#ifdef PP_WALK_WAITS
  const auto t1 = std::chrono::steady_clock::now();
  ++run_->flushes;
#endif
  // Only the walk that holds the lock counts: never past the limit,
  // whatever the other walks counted before.
  long long room =
      std::max(run_->limits.anagrams - run_->anagrams.load(std::memory_order_relaxed), 0LL);
  long long counted = 0;
  if (pendingUnseen_ > 0) {
    counted = std::min(pendingUnseen_, room);
    run_->sink->TakeUnseen(counted);
    room -= counted;
    pendingUnseen_ = 0;
  }
  std::uint32_t at = 0;
  for (const std::uint32_t end : pendingEnds_) {
    if (room == 0) break;
    --room;
    ++counted;
    run_->sink->Take(std::span<const std::uint32_t>(pending_.data() + at, end - at));
    at = end;
  }
  run_->anagrams.fetch_add(counted, std::memory_order_relaxed);
  pending_.clear();
  pendingEnds_.clear();
  run_->LowerBound(run_->sink->Bound());
#ifdef PP_WALK_WAITS
  run_->lockHeldNs +=
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t1)
          .count();
#endif
}

// How many anagrams the chosen groups give: for a group chosen m times
// out of its n words, the multisets of m of them; 0 when too many to count.
long long AnagramWalk::Expansions() const {
  long long all = 1;
  for (std::size_t at = 0; at < chosen_.size();) {
    std::size_t end = at;
    while (end < chosen_.size() && chosen_[end] == chosen_[at]) ++end;
    const long long n = c_.candidates[chosen_[at]].wordCount;
    // C(n + m - 1, m), one factor at a time.
    long long ways = 1;
    for (long long k = 1; k <= static_cast<long long>(end - at); ++k) {
      if (ways > (LLONG_MAX / 4) / (n + k)) return 0;
      ways = ways * (n + k - 1) / k;
    }
    if (all > (LLONG_MAX / 4) / ways) return 0;
    all *= ways;
    at = end;
  }
  return all;
}

bool AnagramWalk::CountUnseen() {
  // Not one of them could be kept (the cheapest words of each group cost
  // too much already): they are counted, not written out.
  if (RankKey(chosen_.size(), cost_) <= run_->bound.load(std::memory_order_relaxed)) return false;
  const long long ways = Expansions();
  if (ways <= 0 || run_->anagrams.load(std::memory_order_relaxed) + pendingUnseen_ + ways >=
                       run_->limits.anagrams)
    return false;
  pendingUnseen_ += ways;
  if (!run_->buffered) Flush();
  return true;
}

void AnagramWalk::Emit() {
  ++found_;
  if (CountUnseen()) return;
  output_.clear();
  if (pick_.size() < chosen_.size()) pick_.resize(chosen_.size());
  if (run_->buffered) {
    Expand(0);
    if (pendingEnds_.size() >= kPendingAnagrams) FlushUnlessBusy();
    return;
  }
  std::unique_lock<std::mutex> lock;
  if (!run_->alone) lock = std::unique_lock(run_->sinkMutex);
  Expand(0);
  run_->LowerBound(run_->sink->Bound());
  bound_ = std::min(bound_, run_->bound.load());
}

// The words of the groups chosen from chosenAt on: a group chosen m times
// gives every multiset of m of its words.
void AnagramWalk::Expand(std::size_t chosenAt) {
  if (chosenAt == chosen_.size()) {
    sorted_ = output_;
    std::sort(sorted_.begin(), sorted_.end());
    if (run_->buffered) {
      pending_.insert(pending_.end(), sorted_.begin(), sorted_.end());
      pendingEnds_.push_back(static_cast<std::uint32_t>(pending_.size()));
      return;
    }
    if (run_->anagrams.load(std::memory_order_relaxed) >= run_->limits.anagrams) return;
    run_->anagrams.fetch_add(1, std::memory_order_relaxed);
    run_->sink->Take(sorted_);
    return;
  }
  const std::size_t pos = chosen_[chosenAt];
  std::size_t runEnd = chosenAt;
  while (runEnd < chosen_.size() && chosen_[runEnd] == pos) ++runEnd;
  const AnagramCandidate& c = c_.candidates[pos];
  const std::size_t times = runEnd - chosenAt;
  // Indices into the group's words, not decreasing.
  std::uint32_t* picked = pick_.data() + chosenAt;
  std::fill(picked, picked + times, 0u);
  for (;;) {
    for (std::size_t j = 0; j < times; ++j) output_.push_back(c_.allowed[c.firstWord + picked[j]]);
    Expand(runEnd);
    output_.resize(output_.size() - times);
    std::size_t k = times;
    while (k > 0 && picked[k - 1] + 1 == c.wordCount) --k;
    if (k == 0) return;
    const std::uint32_t next = picked[k - 1] + 1;
    for (std::size_t j = k - 1; j < times; ++j) picked[j] = next;
  }
}
