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
// that the anagrams with the fewest words are all out before any longer one.
#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <unordered_map>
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
// group tried against a residue) or this many anagrams.
struct AnagramLimits {
  long long steps = 400'000'000;
  long long anagrams = 20'000'000;
  // Above 0: stop once a count of words has given this many anagrams (the
  // best ones by the ranking are then among them); that ends as Finished.
  long long enoughAnagrams = 0;
};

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
};

struct AnagramOutcome {
  AnagramEnd end = AnagramEnd::Finished;
  long long anagrams = 0;
  long long steps = 0;
};

class AnagramEngine {
 public:
  // Groups the words of store by their letters; store must outlive the engine.
  explicit AnagramEngine(const WordStore& store);

  // Enumerates the anagrams of residue under filters into sink.
  AnagramOutcome Run(const LetterCounts& residue, const AnagramFilters& filters,
                     const AnagramLimits& limits, std::stop_token stop, AnagramSink& sink);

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
  };

  void Prepare(const LetterCounts& residue, const AnagramFilters& filters);
  void Search(LetterCounts& residue, std::uint64_t hash, std::size_t start, int wordsLeft);
  bool LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start);
  void Emit();
  void Expand(std::size_t chosenAt);
  bool Dead(std::uint64_t key, int wordsLeft) const;
  void MarkDead(std::uint64_t key, int wordsLeft);
  bool ShouldStop();

  const WordStore& store_;
  std::vector<Group> groups_;
  std::vector<std::uint32_t> words_;  // the words of each group, alphabetical
  std::unordered_map<std::uint64_t, std::uint32_t> byHash_;

  // The query's state.
  AnagramSink* sink_ = nullptr;
  std::stop_token stop_;
  AnagramLimits limits_;
  AnagramOutcome outcome_;
  int minLength_ = 2;
  int maxLength_ = 0;                  // of the longest candidate
  long long nextTick_ = 0;             // the step of the next look at the stop token
  long long found_ = 0;                // sets of groups found (for the memo)
  std::vector<Candidate> candidates_;  // by bucket, then longest first
  std::vector<std::uint32_t> allowed_;
  std::vector<std::int32_t> candidateOf_;  // group -> its position in candidates_, or -1
  std::uint8_t rankOf_[26] = {};           // the letter's place in the rarest-first order
  std::uint8_t letterAt_[26] = {};         // ... and the letter at each place
  int letterCount_ = 0;
  std::uint32_t bucketStart_[27] = {};  // by place
  // The longest candidate in the buckets from each place on: every word
  // still to come is in one of them.
  int longestFrom_[27] = {};
  std::vector<std::size_t> chosen_;  // candidate positions, ascending
  std::vector<std::uint32_t> output_, sorted_;
  std::vector<std::uint64_t> memo_;  // a lossy table: key bits above, words left in the low byte
};

// The hash the engine gives a multiset of letters: a sum over the letters,
// so that taking a word away subtracts its hash.
std::uint64_t LetterHash(const LetterCounts& counts);
