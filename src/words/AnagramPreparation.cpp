// SPDX-License-Identifier: MIT
#include "words/AnagramPreparation.h"

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <utility>

#include "words/AnagramEngine.h"

namespace {

// Groups looked at between two looks at the stop token.
constexpr std::uint32_t kGroupsPerStopLook = 8192;

using Holding = int[26];  // of each letter, the candidates that hold it

// The store numbers of the words left out.
std::unordered_set<std::uint32_t> LeftOutWords(const WordStore& store,
                                               const std::vector<std::string>& leftOut) {
  std::unordered_set<std::uint32_t> words;
  for (const std::string& w : leftOut) {
    const auto [first, last] = store.PrefixRange(w);
    if (first < last && store.Word(first) == w) words.insert(first);
  }
  return words;
}

// The allowed words of group gi into out.allowed, as a candidate with no
// word when none is allowed.
AnagramCandidate AllowedWords(const AnagramIndex& index, std::uint32_t gi,
                              const AnagramFilters& filters,
                              const std::unordered_set<std::uint32_t>& leftOut,
                              AnagramCandidates& out) {
  const AnagramIndex::Group& g = index.Groups()[gi];
  AnagramCandidate c{gi, static_cast<std::uint32_t>(out.allowed.size()), 0, UINT32_MAX};
  for (std::uint32_t k = g.firstWord; k < g.firstWord + g.wordCount; ++k) {
    const std::uint32_t word = index.Words()[k];
    if (!filters.names && index.Store().IsName(word)) continue;
    if (leftOut.count(word)) continue;
    out.allowed.push_back(word);
    ++c.wordCount;
    c.cost = std::min<std::uint32_t>(c.cost, index.CostOf(word));
  }
  return c;
}

// The groups that fit residue and have an allowed word, and how many of
// them hold each letter; false when stop was asked for first.
bool FilterCandidates(const AnagramIndex& index, const LetterCounts& residue,
                      const AnagramFilters& filters, const std::stop_token& stop, Holding& holding,
                      AnagramCandidates& out) {
  const std::unordered_set<std::uint32_t> leftOut = LeftOutWords(index.Store(), filters.leftOut);
  const LetterShape shape = residue.ResidueShape();
  const std::vector<AnagramIndex::Group>& groups = index.Groups();
  for (std::uint32_t gi = 0; gi < groups.size(); ++gi) {
    // A key that stops the search does not wait for a long residue's set-up.
    if (gi % kGroupsPerStopLook == 0 && stop.stop_requested()) return false;
    const AnagramIndex::Group& g = groups[gi];
    if (g.length < out.minLength || g.length > residue.total) continue;
    const std::uint32_t misses = ShapeMisses(g.shape, shape);
    if (misses != 0 &&
        (misses != kManyBit || !index.Store().Fits(index.FirstWordOf(g), residue, shape)))
      continue;
    const AnagramCandidate c = AllowedWords(index, gi, filters, leftOut, out);
    if (c.wordCount == 0) continue;
    out.candidates.push_back(c);
    for (std::uint32_t letters = g.shape.once; letters; letters &= letters - 1) {
      ++holding[std::countr_zero(letters)];
    }
  }
  return true;
}

// The residue's letters, those the fewest candidates hold first.
void OrderLetters(const LetterCounts& residue, const Holding& holding, AnagramCandidates& out) {
  out.letterCount = 0;
  for (int l = 0; l < 26; ++l) {
    if (residue.n[l] > 0) out.letterAt[out.letterCount++] = static_cast<std::uint8_t>(l);
  }
  std::stable_sort(out.letterAt, out.letterAt + out.letterCount,
                   [&holding](std::uint8_t a, std::uint8_t b) { return holding[a] < holding[b]; });
  for (int r = 0; r < out.letterCount; ++r) {
    out.rankOf[out.letterAt[r]] = static_cast<std::uint8_t>(r);
  }
}

// The place of the candidate's rarest letter. A letter no word can take
// comes first, with no group in its bucket: a residue that holds it has no
// anagram, a part without it may have.
int BucketOf(const AnagramIndex& index, const AnagramCandidates& out, const AnagramCandidate& c) {
  int best = 26;
  for (std::uint32_t letters = index.Groups()[c.group].shape.once; letters;
       letters &= letters - 1) {
    best = std::min<int>(best, out.rankOf[std::countr_zero(letters)]);
  }
  return best;
}

// The candidates with their buckets, by bucket, then longest first, then
// the cheapest first (the best-only search finds its bound sooner): a
// counting sort, equal ones in the order of their groups.
std::vector<std::pair<int, AnagramCandidate>> SortCandidates(const AnagramIndex& index,
                                                             AnagramCandidates& out) {
  int longest = 0;
  std::uint32_t dearest = 0;
  for (const AnagramCandidate& c : out.candidates) {
    longest = std::max<int>(longest, index.Groups()[c.group].length);
    dearest = std::max(dearest, c.cost);
  }
  const std::size_t lengths = static_cast<std::size_t>(longest) + 1;
  const std::size_t costs = static_cast<std::size_t>(dearest) + 1;
  std::vector<std::uint32_t>& keys = out.sortKeys;
  keys.resize(out.candidates.size());
  std::vector<std::uint32_t> next(26 * lengths * costs + 1, 0);
  for (std::size_t k = 0; k < out.candidates.size(); ++k) {
    const AnagramCandidate& c = out.candidates[k];
    const std::size_t length = static_cast<std::size_t>(longest - index.Groups()[c.group].length);
    const std::size_t key =
        (static_cast<std::size_t>(BucketOf(index, out, c)) * lengths + length) * costs + c.cost;
    keys[k] = static_cast<std::uint32_t>(key);
    ++next[key + 1];
  }
  for (std::size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
  std::vector<std::pair<int, AnagramCandidate>> sorted(out.candidates.size());
  for (std::size_t k = 0; k < out.candidates.size(); ++k) {
    sorted[next[keys[k]]++] = {static_cast<int>(keys[k] / (lengths * costs)), out.candidates[k]};
  }
  return sorted;
}

// The candidate at pos in the last word's table.
void EnterLastWord(std::uint64_t hash, std::size_t pos, AnagramCandidates& out) {
  const std::size_t mask = out.lastHash.size() - 1;
  std::size_t slot = static_cast<std::size_t>(MixHash(hash)) & mask;
  // Two groups of one hash would be a collision: the first stays, and the
  // look-up checks the letters anyway.
  while (out.lastHash[slot] != 0 && out.lastHash[slot] != hash) slot = (slot + 1) & mask;
  if (out.lastHash[slot] == 0) {
    out.lastHash[slot] = hash;
    out.lastPos[slot] = static_cast<std::uint32_t>(pos);
  }
}

// The sorted candidates in place, with their fits, letters and buckets,
// and the last word's table.
void LayOut(const AnagramIndex& index, const std::vector<std::pair<int, AnagramCandidate>>& sorted,
            AnagramCandidates& out) {
  std::fill(std::begin(out.bucketStart), std::end(out.bucketStart), 0u);
  out.fits.resize(sorted.size());
  // The last word's table: at most half full, so a probe seldom reads more
  // than a second slot.
  std::size_t slots = 16;
  while (slots < 2 * sorted.size()) slots *= 2;
  out.lastHash.assign(slots, 0);
  out.lastPos.assign(slots, 0);
  out.letters.clear();
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    AnagramCandidate& c = out.candidates[k];
    c = sorted[k].second;
    const AnagramIndex::Group& g = index.Groups()[c.group];
    out.fits[k] = AnagramFit{g.shape, g.length};
    c.hash = g.hash;
    c.letters = static_cast<std::uint32_t>(out.letters.size());
    out.letters += index.Store().Word(index.FirstWordOf(g));
    ++out.bucketStart[sorted[k].first + 1];
    EnterLastWord(g.hash, k, out);
  }
  for (int r = 1; r <= 26; ++r) out.bucketStart[r] += out.bucketStart[r - 1];
}

// The longest candidate from each bucket on, and where each length begins
// in each bucket (the buckets go longest first).
void IndexLengths(AnagramCandidates& out) {
  out.longestFrom[26] = 0;
  for (int r = 25; r >= 0; --r) {
    out.longestFrom[r] = out.longestFrom[r + 1];
    if (out.bucketStart[r] < out.bucketStart[r + 1]) {
      out.longestFrom[r] = std::max<int>(out.longestFrom[r], out.fits[out.bucketStart[r]].length);
    }
  }
  out.maxLength = out.longestFrom[0];
  out.cheapestFrom[26] = 0;
  std::uint32_t cheapest = UINT32_MAX;
  for (int r = 25; r >= 0; --r) {
    for (std::uint32_t pos = out.bucketStart[r]; pos < out.bucketStart[r + 1]; ++pos) {
      cheapest = std::min(cheapest, out.candidates[pos].cost);
    }
    out.cheapestFrom[r] = cheapest == UINT32_MAX ? 0 : cheapest;
  }
  const std::size_t stride = static_cast<std::size_t>(out.maxLength) + 1;
  out.notLonger.assign(static_cast<std::size_t>(out.letterCount) * stride, 0);
  for (int r = 0; r < out.letterCount; ++r) {
    std::uint32_t pos = out.bucketStart[r];
    for (int n = out.maxLength; n >= 0; --n) {
      while (pos < out.bucketStart[r + 1] && out.fits[pos].length > n) ++pos;
      out.notLonger[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(n)] = pos;
    }
  }
}

}  // namespace

bool PreparationServes(const LetterCounts& prepared, const LetterCounts& residue) {
  if (!prepared.Holds(residue)) return false;
  return prepared.total <= residue.total + 4 + residue.total / 4;
}

bool PrepareCandidates(const AnagramIndex& index, const LetterCounts& residue,
                       const AnagramFilters& filters, const std::stop_token& stop,
                       AnagramCandidates& out) {
  out.minLength = std::max(filters.minLength, 1);
  out.candidates.clear();
  out.allowed.clear();
  Holding holding = {};
  if (!FilterCandidates(index, residue, filters, stop, holding, out)) {
    out.candidates.clear();
    return false;
  }
  OrderLetters(residue, holding, out);
  LayOut(index, SortCandidates(index, out), out);
  IndexLengths(out);
  return true;
}
