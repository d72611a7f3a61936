// SPDX-License-Identifier: MIT
// One query's candidates: the groups of the index that fit a residue under
// the filters, with their allowed words, in the order the walks take them.
// The residue's letters get one order, the rarest among the fitting groups
// first; each group goes in the bucket of its rarest letter, longest first
// there, and the last word of an anagram is one look-up in a hash table.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "words/AnagramIndex.h"
#include "words/LetterCounts.h"

struct AnagramFilters;

// One group usable in this query, with its allowed words.
struct AnagramCandidate {
  std::uint32_t group = 0;
  std::uint32_t firstWord = 0;  // in AnagramCandidates::allowed
  std::uint32_t wordCount = 0;
  std::uint32_t cost = 0;     // of its cheapest allowed word
  std::uint32_t letters = 0;  // in AnagramCandidates::letters
  std::uint64_t hash = 0;     // of its letters
};

// What the search looks at of every candidate it passes, side by side.
struct AnagramFit {
  LetterShape shape;
  std::uint8_t length = 0;
};

struct AnagramCandidates {
  int minLength = 2;
  int maxLength = 0;                         // of the longest candidate
  std::vector<AnagramCandidate> candidates;  // by bucket, then longest first
  std::vector<std::uint32_t> allowed;
  std::vector<AnagramFit> fits;         // of candidates, in their order
  std::string letters;                  // the candidates' letters, one after the other
  std::vector<std::uint32_t> sortKeys;  // the preparation's, kept for its room
  // The candidates by their hash: open addressing, a power of two of slots.
  std::vector<std::uint64_t> lastHash;  // 0: empty
  std::vector<std::uint32_t> lastPos;
  std::uint8_t rankOf[26] = {};    // the letter's place in the rarest-first order
  std::uint8_t letterAt[26] = {};  // ... and the letter at each place
  int letterCount = 0;
  std::uint32_t bucketStart[27] = {};  // by place
  // notLonger[place * (maxLength + 1) + n]: the first position of the
  // bucket at place whose group has at most n letters.
  std::vector<std::uint32_t> notLonger;
  // The longest candidate in the buckets from each place on: every word
  // still to come is in one of them.
  int longestFrom[27] = {};
  // ... and the cost of the cheapest of them: every word still to come
  // costs at least that.
  std::uint32_t cheapestFrom[27] = {};

  // The candidate whose letters hash to hash, or -1 (a flat table: one probe).
  std::int32_t OfHash(std::uint64_t hash) const {
    const std::size_t mask = lastHash.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(MixHash(hash)) & mask;;
         slot = (slot + 1) & mask) {
      if (lastHash[slot] == hash) return static_cast<std::int32_t>(lastPos[slot]);
      if (lastHash[slot] == 0) return -1;
    }
  }
  // The first position of the bucket at place with a group at most
  // `longest` letters long.
  std::size_t FirstNotLonger(int place, int longest) const {
    if (longest >= maxLength) return bucketStart[place];
    if (longest < 0) return bucketStart[place + 1];
    return notLonger[static_cast<std::size_t>(place) * (static_cast<std::size_t>(maxLength) + 1) +
                     static_cast<std::size_t>(longest)];
  }
  // The letters of the candidate at pos.
  std::string_view Letters(std::size_t pos) const {
    return {letters.data() + candidates[pos].letters, fits[pos].length};
  }
  // Whether the residue the candidates were prepared for lacks letter l.
  bool Lacks(int l) const { return rankOf[l] >= letterCount || letterAt[rankOf[l]] != l; }
};

// Prepares into out the candidates of index for residue under filters;
// false when stop was asked for first (out is then empty: a stop waits at
// most for 8,192 groups, a millisecond or two on the longest residues).
bool PrepareCandidates(const AnagramIndex& index, const LetterCounts& residue,
                       const AnagramFilters& filters, const std::stop_token& stop,
                       AnagramCandidates& out);

// The candidates prepared for the letters of prepared serve residue too:
// it is a part of them, with at most a quarter more and four letters
// beside (more, and the words that fit prepared but not residue would take
// too much of the search).
bool PreparationServes(const LetterCounts& prepared, const LetterCounts& residue);
