// SPDX-License-Identifier: MIT
// Every way to use up a residue with words of the store: the whole
// multi-word anagrams, each set of words once. The words are grouped by
// their letters (the words of one group are anagrams of each other) and the
// search works on groups, expanding them into words only on output. The
// residue's letters get one order per query, the rarest among the fitting
// groups first; each step tries only the groups whose rarest letter is the
// rarest letter left, in a fixed order, so no set of words comes twice. A
// memo remembers residues that lead nowhere, and the last word is one hash
// look-up. The counts of words grow one at a time (1 word, then 2 ...), so
// that the anagrams with the fewest words are all out before any longer one;
// or one deep-first walk covers every count, the quickest way through them
// all. Asked for the best few only, it also leaves out every branch whose
// words already cost more than the worst of the best kept so far (the sink
// says which key that is). From 20 letters on, several walks on threads of
// their own share out the first words. And it tells whether parts of a
// residue can be used up at all, in any count of words, for the word
// panel's look-ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "words/LetterCounts.h"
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
// all (WordCosts): the fewest words first, then the cheapest. Lower ranks first.
constexpr std::uint64_t RankKey(std::size_t words, std::uint64_t cost) {
  return (static_cast<std::uint64_t>(words) << 32) | cost;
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
  // Called now and then while the search runs (every few thousand steps).
  virtual void Tick() {}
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

struct AnagramRunShare;

class AnagramEngine {
 public:
  // Groups the words of store by their letters; store must outlive the
  // engine, and so must costs (one per word of store, WordCosts), which
  // only AnagramLimits::onlyKept needs: without them every word costs 0.
  explicit AnagramEngine(const WordStore& store, std::span<const std::uint8_t> costs = {});
  ~AnagramEngine();
  AnagramEngine(const AnagramEngine&) = delete;
  AnagramEngine& operator=(const AnagramEngine&) = delete;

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

  // Bytes the engine holds beyond the store (groups, hash, the buffers of
  // the last query), for the memory figures.
  std::size_t MemoryBytes() const;

 private:
  struct Group {
    LetterShape shape;
    std::uint64_t hash = 0;       // of its letters (LetterHash)
    std::uint32_t firstWord = 0;  // in words_
    std::uint16_t wordCount = 0;
    std::uint8_t length = 0;
  };
  // One group usable in this query, with its allowed words.
  struct Candidate {
    std::uint32_t group = 0;
    std::uint32_t firstWord = 0;  // in allowed_
    std::uint32_t wordCount = 0;
    std::uint32_t cost = 0;     // of its cheapest allowed word
    std::uint32_t letters = 0;  // in letters_
    std::uint64_t hash = 0;     // of its letters
  };
  // What the search looks at of every candidate it passes, side by side.
  struct Fit {
    LetterShape shape;
    std::uint8_t length = 0;
  };

  struct Walk;  // one thread's walk through the search (AnagramEngine.cpp)
  friend struct Walk;

  // The candidates for residue under filters; false when stop was asked
  // for first (nothing is prepared then).
  bool Prepare(const LetterCounts& residue, const AnagramFilters& filters,
               const std::stop_token& stop);
  // The walks for threads threads (at least the calling thread's).
  void EnsureWalks(int threads);
  // The candidate whose letters hash to hash, or -1 (a flat table: one probe).
  std::int32_t CandidateOfHash(std::uint64_t hash) const;
  // The first position of the bucket at place with a group at most
  // `longest` letters long.
  std::size_t FirstNotLonger(int place, int longest) const;
  // The letters of the candidate at pos.
  std::string_view Letters(std::size_t pos) const {
    return {letters_.data() + candidates_[pos].letters, fits_[pos].length};
  }

  const WordStore& store_;
  std::span<const std::uint8_t> costs_;
  std::vector<Group> groups_;
  std::vector<std::uint32_t> words_;  // the words of each group, alphabetical

  // What the candidates were last prepared for.
  bool prepared_ = false;
  LetterCounts preparedFor_;
  AnagramFilters preparedFilters_;

  // The walks of the last query; walks_[0] is the calling thread's.
  std::vector<std::unique_ptr<Walk>> walks_;
  std::unique_ptr<AnagramRunShare> partsShare_;  // of PrepareParts

  // The prepared candidates, shared by the walks.
  int minLength_ = 2;
  int maxLength_ = 0;                  // of the longest candidate
  std::vector<Candidate> candidates_;  // by bucket, then longest first
  std::vector<std::uint32_t> allowed_;
  std::vector<Fit> fits_;                // of candidates_, in their order
  std::string letters_;                  // the candidates' letters, one after the other
  std::vector<std::uint32_t> sortKeys_;  // Prepare's, kept for its room
  // The candidates by their hash: open addressing, a power of two of slots.
  std::vector<std::uint64_t> lastHash_;  // 0: empty
  std::vector<std::uint32_t> lastPos_;
  std::uint8_t rankOf_[26] = {};    // the letter's place in the rarest-first order
  std::uint8_t letterAt_[26] = {};  // ... and the letter at each place
  int letterCount_ = 0;
  std::uint32_t bucketStart_[27] = {};  // by place
  // notLonger_[place * (maxLength_ + 1) + n]: the first position of the
  // bucket at place whose group has at most n letters.
  std::vector<std::uint32_t> notLonger_;
  // The longest candidate in the buckets from each place on: every word
  // still to come is in one of them.
  int longestFrom_[27] = {};
};

// The candidates prepared for the letters of prepared serve residue too:
// it is a part of them, with at most a quarter more and four letters
// beside (more, and the words that fit prepared but not residue would take
// too much of the search).
bool PreparationServes(const LetterCounts& prepared, const LetterCounts& residue);

// The hash the engine gives a multiset of letters: a sum over the letters,
// so that taking a word away subtracts its hash.
std::uint64_t LetterHash(const LetterCounts& counts);
