// SPDX-License-Identifier: MIT
#include "words/AnagramEngine.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace {

// One random 64-bit number per letter (splitmix64 of the letter).
constexpr std::uint64_t LetterKey(int letter) {
  std::uint64_t z = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(letter + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return x;
}

// Slots of the memo of residues that lead nowhere: 4 MiB.
constexpr std::size_t kMemoSlots = std::size_t{1} << 19;
// Steps between two looks at the stop token and the sink's tick.
constexpr long long kStepsPerTick = 4096;

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LetterCounts::Of(a).n == LetterCounts::Of(b).n;
}

}  // namespace

std::uint64_t LetterHash(const LetterCounts& counts) {
  std::uint64_t hash = 0;
  for (int l = 0; l < 26; ++l) hash += counts.n[l] * LetterKey(l);
  return hash;
}

AnagramEngine::AnagramEngine(const WordStore& store) : store_(store) {
  struct Keyed {
    std::uint64_t hash;
    std::uint32_t word;
  };
  std::vector<Keyed> keyed(store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    keyed[i] = {LetterHash(LetterCounts::Of(store.Word(i))), i};
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.word < b.word;
  });
  words_.reserve(keyed.size());
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    const std::uint32_t word = keyed[k].word;
    const bool joins = k > 0 && keyed[k - 1].hash == keyed[k].hash && !groups_.empty() &&
                       groups_.back().wordCount < UINT16_MAX &&
                       SameLetters(store.Word(words_[groups_.back().firstWord]), store.Word(word));
    if (!joins) {
      Group g;
      g.shape = store.Shape(word);
      g.hash = keyed[k].hash;
      g.firstWord = static_cast<std::uint32_t>(words_.size());
      g.length = static_cast<std::uint8_t>(store.Length(word));
      groups_.push_back(g);
      byHash_.emplace(g.hash, static_cast<std::uint32_t>(groups_.size() - 1));
    }
    words_.push_back(word);
    ++groups_.back().wordCount;
  }
  groups_.shrink_to_fit();
}

std::size_t AnagramEngine::MemoryBytes() const {
  return groups_.capacity() * sizeof(Group) + words_.capacity() * 4 +
         byHash_.size() * (sizeof(void*) * 2 + 16) + byHash_.bucket_count() * sizeof(void*) +
         candidates_.capacity() * sizeof(Candidate) + allowed_.capacity() * 4 +
         candidateOf_.capacity() * 4 + memo_.capacity() * 8;
}

void AnagramEngine::Prepare(const LetterCounts& residue, const AnagramFilters& filters) {
  minLength_ = std::max(filters.minLength, 1);
  std::unordered_set<std::uint32_t> leftOut;
  for (const std::string& w : filters.leftOut) {
    const auto [first, last] = store_.PrefixRange(w);
    if (first < last && store_.Word(first) == w) leftOut.insert(first);
  }
  candidates_.clear();
  allowed_.clear();
  candidateOf_.assign(groups_.size(), -1);
  const LetterShape shape = residue.ResidueShape();
  int holding[26] = {};
  for (std::uint32_t gi = 0; gi < groups_.size(); ++gi) {
    const Group& g = groups_[gi];
    if (g.length < minLength_ || g.length > residue.total) continue;
    const std::uint32_t misses = ShapeMisses(g.shape, shape);
    if (misses != 0 && (misses != kManyBit || !store_.Fits(words_[g.firstWord], residue, shape)))
      continue;
    Candidate c{gi, static_cast<std::uint32_t>(allowed_.size()), 0};
    for (std::uint32_t k = g.firstWord; k < g.firstWord + g.wordCount; ++k) {
      const std::uint32_t word = words_[k];
      if (!filters.names && store_.IsName(word)) continue;
      if (leftOut.count(word)) continue;
      allowed_.push_back(word);
      ++c.wordCount;
    }
    if (c.wordCount == 0) continue;
    candidates_.push_back(c);
    for (std::uint32_t letters = g.shape.once; letters; letters &= letters - 1) {
      ++holding[std::countr_zero(letters)];
    }
  }
  // The residue's letters, those the fewest groups hold first.
  letterCount_ = 0;
  for (int l = 0; l < 26; ++l) {
    if (residue.n[l] > 0) letterAt_[letterCount_++] = static_cast<std::uint8_t>(l);
  }
  std::stable_sort(letterAt_, letterAt_ + letterCount_,
                   [&holding](std::uint8_t a, std::uint8_t b) { return holding[a] < holding[b]; });
  for (int r = 0; r < letterCount_; ++r) rankOf_[letterAt_[r]] = static_cast<std::uint8_t>(r);
  if (letterCount_ > 0 && holding[letterAt_[0]] == 0) {
    candidates_.clear();  // a letter no word can take: no anagram at all
    return;
  }
  // Each group in the bucket of its rarest letter, longest first there.
  const auto bucketOf = [this](const Candidate& c) {
    int best = 26;
    for (std::uint32_t letters = groups_[c.group].shape.once; letters; letters &= letters - 1) {
      best = std::min<int>(best, rankOf_[std::countr_zero(letters)]);
    }
    return best;
  };
  std::vector<std::pair<int, Candidate>> sorted;
  sorted.reserve(candidates_.size());
  for (const Candidate& c : candidates_) sorted.emplace_back(bucketOf(c), c);
  std::sort(sorted.begin(), sorted.end(), [this](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const int la = groups_[a.second.group].length, lb = groups_[b.second.group].length;
    if (la != lb) return la > lb;
    return a.second.group < b.second.group;
  });
  std::fill(std::begin(bucketStart_), std::end(bucketStart_), 0u);
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    candidates_[k] = sorted[k].second;
    candidateOf_[candidates_[k].group] = static_cast<std::int32_t>(k);
    ++bucketStart_[sorted[k].first + 1];
  }
  for (int r = 1; r <= 26; ++r) bucketStart_[r] += bucketStart_[r - 1];
  longestFrom_[26] = 0;
  for (int r = 25; r >= 0; --r) {
    longestFrom_[r] = longestFrom_[r + 1];
    if (bucketStart_[r] < bucketStart_[r + 1]) {
      longestFrom_[r] =
          std::max<int>(longestFrom_[r], groups_[candidates_[bucketStart_[r]].group].length);
    }
  }
}

bool AnagramEngine::ShouldStop() {
  if (outcome_.end != AnagramEnd::Finished) return true;
  if (outcome_.steps >= limits_.steps || outcome_.anagrams >= limits_.anagrams) {
    outcome_.end = AnagramEnd::Capped;
    return true;
  }
  if (outcome_.steps >= nextTick_) {
    nextTick_ = outcome_.steps + kStepsPerTick;
    if (stop_.stop_requested()) {
      outcome_.end = AnagramEnd::Cancelled;
      return true;
    }
    sink_->Tick();
  }
  return false;
}

bool AnagramEngine::Dead(std::uint64_t key, int wordsLeft) const {
  const std::uint64_t k = Mix(key + static_cast<std::uint64_t>(wordsLeft)) | 1;
  return memo_[k & (kMemoSlots - 1)] == k;
}

void AnagramEngine::MarkDead(std::uint64_t key, int wordsLeft) {
  const std::uint64_t k = Mix(key + static_cast<std::uint64_t>(wordsLeft)) | 1;
  memo_[k & (kMemoSlots - 1)] = k;
}

bool AnagramEngine::LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start) {
  ++outcome_.steps;
  const auto it = byHash_.find(hash);
  if (it == byHash_.end()) return false;
  const std::int32_t pos = candidateOf_[it->second];
  if (pos < 0 || static_cast<std::size_t>(pos) < start) return false;
  const Group& g = groups_[it->second];
  if (g.length != residue.total ||
      LetterCounts::Of(store_.Word(words_[g.firstWord])).n != residue.n)
    return false;
  chosen_.push_back(static_cast<std::size_t>(pos));
  Emit();
  chosen_.pop_back();
  return true;
}

void AnagramEngine::Search(LetterCounts& residue, std::uint64_t hash, std::size_t start,
                           int wordsLeft) {
  if (ShouldStop()) return;
  if (residue.total < wordsLeft * minLength_ || residue.total > wordsLeft * maxLength_) return;
  if (wordsLeft == 1) {
    LastWord(residue, hash, start);
    return;
  }
  int place = 0;
  while (residue.n[letterAt_[place]] == 0) ++place;
  if (residue.total > wordsLeft * longestFrom_[place]) return;
  const std::size_t from = std::max<std::size_t>(start, bucketStart_[place]);
  const std::size_t to = bucketStart_[place + 1];
  const std::uint64_t key = hash ^ Mix(from + 0x51ED27u);
  if (Dead(key, wordsLeft)) return;
  const long long before = found_;
  const LetterShape shape = residue.ResidueShape();
  // What the other words can hold at most and must hold at least.
  const int longest = residue.total - (wordsLeft - 1) * minLength_;
  const int shortest = residue.total - (wordsLeft - 1) * longestFrom_[place];
  for (std::size_t pos = from; pos < to; ++pos) {
    const Group& g = groups_[candidates_[pos].group];
    ++outcome_.steps;
    if (g.length > longest) continue;
    if (g.length < shortest) break;  // longest first: the rest are shorter still
    const std::uint32_t misses = ShapeMisses(g.shape, shape);
    if (misses != 0 && (misses != kManyBit || !store_.Fits(words_[g.firstWord], residue, shape)))
      continue;
    const std::string_view word = store_.Word(words_[g.firstWord]);
    for (const char c : word) residue.Remove(c - 'A');
    chosen_.push_back(pos);
    Search(residue, hash - g.hash, pos, wordsLeft - 1);
    chosen_.pop_back();
    for (const char c : word) residue.Add(c - 'A');
    if (ShouldStop()) return;
  }
  if (found_ == before) MarkDead(key, wordsLeft);
}

void AnagramEngine::Emit() {
  ++found_;
  output_.clear();
  Expand(0);
}

// The words of the groups chosen from chosenAt on: a group chosen m times
// gives every multiset of m of its words.
void AnagramEngine::Expand(std::size_t chosenAt) {
  if (chosenAt == chosen_.size()) {
    if (outcome_.anagrams >= limits_.anagrams) return;
    ++outcome_.anagrams;
    sorted_ = output_;
    std::sort(sorted_.begin(), sorted_.end());
    sink_->Take(sorted_);
    return;
  }
  const std::size_t pos = chosen_[chosenAt];
  std::size_t runEnd = chosenAt;
  while (runEnd < chosen_.size() && chosen_[runEnd] == pos) ++runEnd;
  const Candidate& c = candidates_[pos];
  const std::size_t times = runEnd - chosenAt;
  // Indices into the group's words, not decreasing.
  std::vector<std::uint32_t> pick(times, 0);
  for (;;) {
    for (const std::uint32_t k : pick) output_.push_back(allowed_[c.firstWord + k]);
    Expand(runEnd);
    output_.resize(output_.size() - times);
    std::size_t k = times;
    while (k > 0 && pick[k - 1] + 1 == c.wordCount) --k;
    if (k == 0) return;
    const std::uint32_t next = pick[k - 1] + 1;
    for (std::size_t j = k - 1; j < times; ++j) pick[j] = next;
  }
}

AnagramOutcome AnagramEngine::Run(const LetterCounts& residue, const AnagramFilters& filters,
                                  const AnagramLimits& limits, std::stop_token stop,
                                  AnagramSink& sink) {
  sink_ = &sink;
  stop_ = std::move(stop);
  limits_ = limits;
  outcome_ = AnagramOutcome{};
  nextTick_ = 0;  // a stop asked before the start is seen at once
  found_ = 0;
  chosen_.clear();
  if (residue.total == 0) return outcome_;
  Prepare(residue, filters);
  if (candidates_.empty()) return outcome_;
  if (memo_.size() != kMemoSlots) {
    memo_.assign(kMemoSlots, 0);
  } else {
    std::fill(memo_.begin(), memo_.end(), 0);
  }
  maxLength_ = 0;
  for (const Candidate& c : candidates_)
    maxLength_ = std::max<int>(maxLength_, groups_[c.group].length);
  int most = residue.total / minLength_;
  if (filters.maxWords > 0) most = std::min(most, filters.maxWords);
  const int fewest = (residue.total + maxLength_ - 1) / maxLength_;
  const std::uint64_t hash = LetterHash(residue);
  LetterCounts left = residue;
  for (int words = fewest; words <= most && !ShouldStop(); ++words) {
    Search(left, hash, 0, words);
    if (limits.enoughAnagrams > 0 && outcome_.anagrams >= limits.enoughAnagrams) break;
  }
  // Stopped exactly as the last count of words ended: still every anagram.
  return outcome_;
}
