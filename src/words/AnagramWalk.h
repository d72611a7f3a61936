// SPDX-License-Identifier: MIT
// The walks through one query's candidates. A step tries the candidates
// whose rarest letter is the rarest letter left, in their fixed order, so
// no set of words comes twice; a memo remembers residues that lead nowhere,
// and the last word is one hash look-up. Several walks side by side share
// out the first words of each count of words and hand what they find to
// one sink, one walk at a time.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <vector>

#include "words/AnagramEngine.h"
#include "words/AnagramIndex.h"
#include "words/AnagramPreparation.h"

// A residue shorter than this is walked alone: its search is over in a
// millisecond or two, before more walks would have cleared their memos.
constexpr int kLettersAlone = 20;

// What the walks of one run share: the sink (one walk at a time), the
// counts against the limits, the first of them to end it, the bound.
// What the walks write often (the counts, the lock) sits on cache lines
// of its own, away from what every step reads (the limits, the end).
struct AnagramRunShare {
  AnagramSink* sink = nullptr;
  bool alone = true;
  // The walks hand their anagrams over a few hundred at a time (side by
  // side, and the sink's bound not needed at once).
  bool buffered = false;
  std::stop_token stop;
  AnagramLimits limits;
  bool exact = true;
  bool onlyKept = false;
  int letters = 0;  // of the residue
  std::size_t wordsInAll = 0;
  std::atomic<int> end{static_cast<int>(AnagramEnd::Finished)};
  std::atomic<std::uint64_t> bound{UINT64_MAX};
  alignas(64) std::atomic<long long> steps{0};
  alignas(64) std::atomic<long long> anagrams{0};
  alignas(64) std::atomic<std::size_t> nextFirst{0};  // the next first word's place in its range
  alignas(64) std::mutex sinkMutex;  // held while a walk beside others hands anagrams over
  std::atomic_flag ticking;          // a walk is calling the sink's Tick
#ifdef PP_WALK_WAITS
  // Where the walks wait, in nanoseconds of all walks (an instrumented
  // build only: -DPP_WALK_WAITS).
  std::atomic<long long> lockWaitNs{0}, lockHeldNs{0}, tickNs{0}, flushes{0};
#endif

  void End(AnagramEnd why) {
    int finished = static_cast<int>(AnagramEnd::Finished);
    end.compare_exchange_strong(finished, static_cast<int>(why));
  }
  bool Ended() const {
    return end.load(std::memory_order_relaxed) != 0;
  }
  void LowerBound(std::uint64_t b) {
    std::uint64_t now = bound.load();
    while (b < now && !bound.compare_exchange_weak(now, b)) {
    }
  }
  // The sink's Tick, outside the lock of its takes and by one walk at a
  // time: a walk that finds another ticking goes on.
  void TickSink() {
    if (ticking.test_and_set(std::memory_order_acquire)) return;
    sink->Tick(sinkMutex);
    ticking.clear(std::memory_order_release);
  }
  // How the run ended, with its counts.
  AnagramOutcome Outcome() const;
};

class AnagramWalk {
 public:
  AnagramWalk(const AnagramIndex& index, const AnagramCandidates& candidates)
      : index_(index), c_(candidates) {}

  // Starts a run of share: counts, memo and bound afresh.
  void Begin(AnagramRunShare& share);
  // Starts one question of share keeping the memo (the look-ahead's parts).
  void Resume(AnagramRunShare& share);
  // Walks the words that use up residue (of hash) in wordsLeft words from
  // candidate position start on; first: the first words' range is shared
  // out among the walks.
  void Search(LetterCounts& residue, std::uint64_t hash, std::size_t start, int wordsLeft,
              bool first = false);
  // Hands the anagrams kept back (AnagramRunShare::buffered) to the sink.
  void Flush();
  // Flush, unless another walk holds the sink's lock and few are kept
  // back: the walk goes on rather than wait for it.
  void FlushUnlessBusy();
  // Tells the share the steps taken since the last report.
  void Report();
  bool begun = false;  // Begin was called for this run

 private:
  // Whether the candidate at pos, whose shape fits residue's, was taken
  // (the walk went down from it); countLetters: the shapes leave it open,
  // the letters are counted.
  [[gnu::always_inline]] inline bool Try(std::size_t pos, bool countLetters, LetterCounts& residue,
                                         std::uint64_t hash, const LetterShape& shape,
                                         int wordsLeft);
  void LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start);
  bool ShouldStop();
  // Whether a word of wordCost, rest letters left after it, can still give
  // an anagram the sink keeps: the rest takes the words still to count
  // (without an exact count of words, the fewest that can be so long
  // together), from the buckets from place on, at their cheapest.
  bool Affordable(std::uint32_t wordCost, int rest, int place) const {
    if (!run_->onlyKept) return true;
    std::size_t after = 0;
    std::uint32_t restCost = 0;
    if (rest > 0) {
      if (run_->exact) {
        if (run_->wordsInAll <= chosen_.size() + 1) return false;
        after = run_->wordsInAll - chosen_.size() - 1;
      } else {
        after = c_.FewestWords(place, rest);
      }
      restCost = c_.CheapestWords(place, after, rest);
      if (restCost == AnagramCandidates::kNoWords) return false;
    }
    return RankKey(chosen_.size() + 1 + after, cost_ + wordCost + restCost) <= bound_;
  }
  void Emit();
  // Hands the anagrams kept back over, the sink's lock held (or no other
  // walk beside).
  void HandOver();
  // Counts the anagrams the chosen groups give when none could be kept;
  // false when they are written out instead.
  [[gnu::always_inline]] inline bool CountUnseen();
  long long Expansions() const;
  void Expand(std::size_t chosenAt);
  std::uint64_t MemoSlotKey(std::uint64_t hash, int wordsLeft) const;
  // The residue of hash leads nowhere with wordsLeft words from candidate
  // position from on, the words so far costing wordsCost.
  bool Dead(std::uint64_t hash, int wordsLeft, std::size_t from, std::uint32_t wordsCost) const;
  void MarkDead(std::uint64_t hash, int wordsLeft, std::size_t from, std::uint32_t wordsCost);

  const AnagramIndex& index_;
  const AnagramCandidates& c_;
  AnagramRunShare* run_ = nullptr;
  long long steps_ = 0, reported_ = 0;  // taken, and of them told the share
  long long nextTick_ = 0;              // the step of the next look at the share
  long long found_ = 0;                 // sets of groups found (for the memo)
  long long pruned_ = 0;                // branches left out for their cost
  std::uint32_t cost_ = 0;              // of the groups chosen
  std::uint64_t bound_ = UINT64_MAX;    // the sink's Bound as last seen
  std::vector<std::size_t> chosen_;     // candidate positions, ascending
  std::vector<std::uint32_t> pick_;     // Expand's word of each chosen group
  std::vector<std::uint32_t> output_, sorted_;
  // Anagrams not yet handed to the sink, one after the other, and where
  // each ends.
  std::vector<std::uint32_t> pending_, pendingEnds_;
  long long pendingUnseen_ = 0;  // anagrams only counted, not yet told the sink
  // A lossy table of residues that lead nowhere: 32 bits of the key, then
  // the first candidate position they were searched from and the cost of
  // the words before (a residue dead from there on is dead from any later
  // position, and at any higher cost).
  std::vector<std::uint64_t> memo_;
  std::size_t memoMask_ = 0;  // memo's slots less one
};
