// SPDX-License-Identifier: MIT
// The whole-anagram search off the key path: a worker thread runs a query
// of its own on the shared index and publishes the best anagrams now and
// then, with their count and the search's state, as one snapshot; the
// screen reads what is published without waiting for the search. A new
// Start, or Stop, ends the running search first: the walks look at their
// stop token every few thousand steps and the preparation every 8,192
// groups, so that takes at most a millisecond or two (on the longest
// residues, during the preparation).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "words/AnagramEngine.h"
#include "words/AnagramRanking.h"

// Anagrams kept, best first, whatever the residue: about 100 bytes each.
constexpr std::size_t kKeptAnagrams = 1000;
// Threads the background search walks with: the machine's cores but one
// (the key loop's), at most kMostSearchThreads.
constexpr int kMostSearchThreads = 6;
int SearchThreads();

// The best ones searched for first, alone (the view's first page): they
// are final long before every anagram is counted.
constexpr std::size_t kFirstAnagrams = 10;
// The first page is chosen for variety (ArrangePages) among the best this
// many, searched for first: it is final when they are.
constexpr std::size_t kFirstPool = 3 * kFirstAnagrams;
// The first page's search: deep first, leaving out what cannot beat the
// best found so far (good anagrams at once, better ones as they come),
// within this many steps of each walk; then, unless that proved the page,
// the search by counts of words from the fewest, seeded with them, within
// kProofSteps of each walk: when it ends, the page can no longer change.
constexpr long long kQuickSteps = 3'000'000;
constexpr long long kProofSteps = 60'000'000;
// Then the count, for a number read once: on at most kCountThreads walks,
// up to kCountedAnagrams ("oltre N" beyond) within kCountSteps of each.
constexpr int kCountThreads = 2;
constexpr long long kCountedAnagrams = 1'000'000;
constexpr long long kCountSteps = 100'000'000;

enum class SearchState : int {
  Idle,      // nothing asked yet
  Running,   // "ricerca in corso"
  Finished,  // "trovate tutte"
  Capped,    // "ricerca fermata a N"
  Beyond,    // "oltre N anagrammi": the count stopped at kCountedAnagrams
};

struct AnagramSnapshot {
  SearchState state = SearchState::Idle;
  long long count = 0;  // anagrams found (all of them when Finished)
  int kept = 0;         // of them, the ones that can be shown (at most kKeptAnagrams)
  // The first kFirstAnagrams of the kept ones can no longer change (no
  // better anagram is left to find).
  bool firstPageFinal = false;
  // The kept anagrams asked for, best first: each its words, alphabetical,
  // as shown (with their accents, WordStore::Shown).
  std::vector<std::vector<std::string>> anagrams;
};

// The best count anagrams of residue on engine, on the calling thread (the
// panel's short bounded search): within the limits' steps, and when those
// run out before count are found, the first ones a deep-first search finds
// within as many steps again.
AnagramSnapshot BestAnagramsHere(AnagramEngine& engine, const LetterCounts& residue,
                                 const AnagramFilters& filters, const AnagramLimits& limits,
                                 int count);

// The F3 view's best count anagrams of residue under filters, with its
// defaults and on as many walks (its first page's search, for count
// anagrams), on the calling thread: for the command line. state is
// Finished when they are proven the best, Capped when the steps ran out.
AnagramSnapshot ViewBestAnagrams(std::shared_ptr<const AnagramIndex> index,
                                 const LetterCounts& residue, const AnagramFilters& filters,
                                 int count);

class AnagramSearch {
 public:
  // A search of its own on index.
  explicit AnagramSearch(std::shared_ptr<const AnagramIndex> index);
  // A search on an index of its own of store (which must outlive the
  // search); costs has one entry per word of store.
  AnagramSearch(const WordStore& store, std::vector<std::uint8_t> costs);
  ~AnagramSearch();
  AnagramSearch(const AnagramSearch&) = delete;
  AnagramSearch& operator=(const AnagramSearch&) = delete;

  // Ends any running search and starts one on residue.
  void Start(const LetterCounts& residue, const AnagramFilters& filters,
             const AnagramLimits& limits = {});
  // Ends the running search (the published anagrams stay).
  void Stop();
  // Waits for the running search to end by itself (tests, benchmarks, and
  // terminals that cannot wait for a key with a timeout).
  void Wait();
  SearchState State() const;
  // The kept anagrams [first, first + count) as published, with the state
  // and the count published with them.
  AnagramSnapshot Snapshot(int first, int count) const;
  // A counter that changes whenever something new is published.
  std::uint64_t Version() const { return version_.load(); }

 private:
  class Sink;  // ranks what the worker finds and publishes it now and then

  // What the worker published last, read and written as one.
  struct Published {
    std::vector<RankedAnagram> best;  // best first
    long long count = 0;
    SearchState state = SearchState::Idle;
    bool firstPageFinal = false;
  };

  void Work(std::stop_token stop, LetterCounts residue, AnagramFilters filters,
            AnagramLimits limits);
  void Publish(const RankedAnagrams& ranked, SearchState state, bool final);
  void Publish(std::vector<RankedAnagram> best, long long count, SearchState state, bool final);
  long long PublishedCount() const;

  std::shared_ptr<const AnagramIndex> index_;
  AnagramEngine engine_;  // the worker's query
  std::atomic<std::uint64_t> version_{0};
  mutable std::mutex mutex_;
  Published published_;  // under mutex_
  std::jthread worker_;  // last: it goes first
};
