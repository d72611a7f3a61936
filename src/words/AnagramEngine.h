// SPDX-License-Identifier: MIT
// Every way to use up a residue with words of the store: the whole
// multi-word anagrams, each set of words once. The engine is in three
// parts: the index of the word list (AnagramIndex: the words grouped by
// their letters, built once and read by every query side by side), one
// query's candidates (AnagramPreparation: the groups that fit the residue,
// in the order the search takes them), and the walks through them
// (AnagramWalk). An AnagramEngine is one query on a shared index, owned by
// whoever asks (the F3 view's search, the word panel): its candidates and
// walks are its own. The search works on groups, expanding them into words
// only on output. The counts of words grow one at a time (1 word, then
// 2 ...), so that the anagrams with the fewest words are all out before any
// longer one; or one deep-first walk covers every count, the quickest way
// through them all. Asked for the best few only, it also leaves out every branch whose
// words already cost more than the worst of the best kept so far (the sink
// says which key that is). From 20 letters on, several walks on threads of
// their own share out the first words. And it tells whether parts of a
// residue can be used up at all, in any count of words, for the word
// panel's look-ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "words/AnagramIndex.h"
#include "words/AnagramPreparation.h"
#include "words/LetterCounts.h"
#include "words/RankWeights.h"
#include "words/WordStore.h"

struct AnagramFilters {
  int maxWords = 0;   // at most this many words; 0: as many as the letters allow
  int minLength = 2;  // each word at least this long
  bool names = true;  // names may be used
  // Words never used (capitals A-Z): the phrase's own words, hidden words.
  std::vector<std::string> leftOut;
};

// Where the search stops on its own: after this many steps (a step is one
// group tried against a residue) for each walk side by side, or this many
// anagrams.
struct AnagramLimits {
  long long steps = 400'000'000;
  long long anagrams = 20'000'000;
  // Search only for anagrams the sink can still keep (AnagramSink::Bound):
  // the kept ones are then the best, but the count is not every anagram.
  bool onlyKept = false;
  // Any count of words in one walk, each branch followed to its end first:
  // the first anagrams come at once, and every one comes sooner (the memo
  // serves all counts at once), but not the ones of the fewest words first.
  bool deepFirst = false;
  // Threads that walk the search side by side (each its own share of the
  // first words); 1: the calling thread alone. The anagrams reach the sink
  // one thread at a time, in no fixed order.
  int threads = 1;
};

// The ranking key of an anagram of `words` words whose words cost `cost` in
// all (WordCosts): one cost for the whole anagram, each word its share
// (RankWeights.h). Lower ranks first; it grows with both, so a branch
// whose words so far cost more than a bound can give no anagram within it.
constexpr std::uint64_t RankKey(std::size_t words, std::uint64_t cost) {
  return static_cast<std::uint64_t>(words) * rank::whole::kPerWord + cost;
}

enum class AnagramEnd {
  Finished,   // every anagram was found
  Capped,     // a limit stopped it: the count is what it found so far
  Cancelled,  // asked to stop
};

// Takes the anagrams as they are found: word numbers of the store, in
// ascending order (so alphabetical).
class AnagramSink {
 public:
  virtual ~AnagramSink() = default;
  virtual void Take(std::span<const std::uint32_t> words) = 0;
  // Called now and then while the search runs (every few thousand steps of
  // a walk), by one walk at a time, while the other walks may go on
  // handing anagrams over under taking: what the sink reads of its takes
  // it reads under that lock (uncontended when one walk runs alone).
  virtual void Tick(std::mutex& taking) { static_cast<void>(taking); }
  // An anagram whose RankKey is above this one would not be kept
  // (AnagramLimits::onlyKept searches no further for such ones).
  virtual std::uint64_t Bound() const { return UINT64_MAX; }
  // So many anagrams found that would not be kept (their RankKey is above
  // Bound): counted, never taken one by one.
  virtual void TakeUnseen(long long) {}
};

// What the look-ahead found out about a part of a residue.
enum class UseUp {
  Yes,      // some words use it up
  No,       // no words can
  Unknown,  // the steps ran out first
};

struct AnagramOutcome {
  AnagramEnd end = AnagramEnd::Finished;
  long long anagrams = 0;
  long long steps = 0;
};

class AnagramWalk;
struct AnagramRunShare;

class AnagramEngine {
 public:
  // A query on index, which it keeps alive.
  explicit AnagramEngine(std::shared_ptr<const AnagramIndex> index);
  // A query on an index of its own of store (which must outlive the engine)
  // and costs (AnagramIndex).
  explicit AnagramEngine(const WordStore& store, std::span<const std::uint8_t> costs = {});
  ~AnagramEngine();
  AnagramEngine(const AnagramEngine&) = delete;
  AnagramEngine& operator=(const AnagramEngine&) = delete;

  const AnagramIndex& Index() const { return *index_; }

  // Enumerates the anagrams of residue under filters into sink.
  AnagramOutcome Run(const LetterCounts& residue, const AnagramFilters& filters,
                     const AnagramLimits& limits, std::stop_token stop, AnagramSink& sink);

  // Looks at parts of residue: Prepare once, then ask CanUseUp for parts of
  // it (what is left after a word is taken out, say). What one question
  // learns of the dead ends helps the next ones.
  void PrepareParts(const LetterCounts& residue, const AnagramFilters& filters);
  // Whether part (of the prepared residue) can be used up by words under the
  // filters, in any count of them, found out within steps; Unknown too when
  // a Run came after PrepareParts.
  UseUp CanUseUp(const LetterCounts& part, long long steps);

  // The next query prepares its candidates anew even for the residue and
  // filters of the last one (benchmarks time the set-up too).
  void ForgetPreparation() { prepared_ = false; }

 private:
  // The candidates for residue under filters, unless the last ones serve
  // it; false when stop was asked for first (nothing is prepared then).
  bool Prepare(const LetterCounts& residue, const AnagramFilters& filters,
               const std::stop_token& stop);
  bool PreparedFor(const LetterCounts& residue, const AnagramFilters& filters) const;
  // The walks for threads threads (at least the calling thread's).
  void EnsureWalks(int threads);
  // The walks of share side by side, every count of words from fewest to
  // most in turn.
  void WalkCounts(AnagramRunShare& share, const LetterCounts& residue, int fewest, int most,
                  int threads);

  std::shared_ptr<const AnagramIndex> index_;

  // What the candidates were last prepared for.
  bool prepared_ = false;
  LetterCounts preparedFor_;
  AnagramFilters preparedFilters_;
  AnagramCandidates candidates_;

  // The walks of the last query; walks_[0] is the calling thread's.
  std::vector<std::unique_ptr<AnagramWalk>> walks_;
  std::unique_ptr<AnagramRunShare> partsShare_;  // of PrepareParts
};
