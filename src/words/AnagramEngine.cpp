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
// A memo slot: 32 bits of the key, then a candidate position (24 bits)
// and a cost (8 bits).
constexpr int kCostBits = 8;
constexpr std::uint64_t kCostMask = (std::uint64_t{1} << kCostBits) - 1;
constexpr std::uint64_t kFromMask = (std::uint64_t{1} << 24) - 1;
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

AnagramEngine::AnagramEngine(const WordStore& store, std::span<const std::uint8_t> costs)
    : store_(store), costs_(costs) {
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
    }
    words_.push_back(word);
    ++groups_.back().wordCount;
  }
  groups_.shrink_to_fit();
}

std::int32_t AnagramEngine::CandidateOfHash(std::uint64_t hash) const {
  const std::size_t mask = lastHash_.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(Mix(hash)) & mask;; slot = (slot + 1) & mask) {
    if (lastHash_[slot] == hash) return static_cast<std::int32_t>(lastPos_[slot]);
    if (lastHash_[slot] == 0) return -1;
  }
}

std::size_t AnagramEngine::MemoryBytes() const {
  return groups_.capacity() * sizeof(Group) + words_.capacity() * 4 +
         candidates_.capacity() * sizeof(Candidate) + fits_.capacity() * sizeof(Fit) +
         allowed_.capacity() * 4 + lastHash_.capacity() * 8 + lastPos_.capacity() * 4 +
         notLonger_.capacity() * 4 + memo_.capacity() * 8;
}

void AnagramEngine::Prepare(const LetterCounts& residue, const AnagramFilters& filters) {
  // The same question again (the panel's second search): nothing changes.
  if (prepared_ && preparedFor_.n == residue.n && preparedFilters_.minLength == filters.minLength &&
      preparedFilters_.names == filters.names && preparedFilters_.leftOut == filters.leftOut)
    return;
  prepared_ = true;
  preparedFor_ = residue;
  preparedFilters_ = filters;
  preparedFilters_.maxWords = 0;
  minLength_ = std::max(filters.minLength, 1);
  std::unordered_set<std::uint32_t> leftOut;
  for (const std::string& w : filters.leftOut) {
    const auto [first, last] = store_.PrefixRange(w);
    if (first < last && store_.Word(first) == w) leftOut.insert(first);
  }
  candidates_.clear();
  allowed_.clear();
  const LetterShape shape = residue.ResidueShape();
  int holding[26] = {};
  for (std::uint32_t gi = 0; gi < groups_.size(); ++gi) {
    const Group& g = groups_[gi];
    if (g.length < minLength_ || g.length > residue.total) continue;
    const std::uint32_t misses = ShapeMisses(g.shape, shape);
    if (misses != 0 && (misses != kManyBit || !store_.Fits(words_[g.firstWord], residue, shape)))
      continue;
    Candidate c{gi, static_cast<std::uint32_t>(allowed_.size()), 0, UINT32_MAX};
    for (std::uint32_t k = g.firstWord; k < g.firstWord + g.wordCount; ++k) {
      const std::uint32_t word = words_[k];
      if (!filters.names && store_.IsName(word)) continue;
      if (leftOut.count(word)) continue;
      allowed_.push_back(word);
      ++c.wordCount;
      c.cost = std::min<std::uint32_t>(c.cost, costs_.empty() ? 0 : costs_[word]);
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
  // A counting sort by bucket, then longest first; equal ones stay in the
  // order of their groups.
  int longestCandidate = 0;
  for (const Candidate& c : candidates_)
    longestCandidate = std::max<int>(longestCandidate, groups_[c.group].length);
  const std::size_t lengths = static_cast<std::size_t>(longestCandidate) + 1;
  const auto keyOf = [&](const Candidate& c) {
    return static_cast<std::size_t>(bucketOf(c)) * lengths +
           static_cast<std::size_t>(longestCandidate - groups_[c.group].length);
  };
  // The cheapest first among equal ones: the best-only search finds its
  // bound sooner.
  std::stable_sort(candidates_.begin(), candidates_.end(),
                   [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  std::vector<std::uint32_t> next(26 * lengths + 1, 0);
  for (const Candidate& c : candidates_) ++next[keyOf(c) + 1];
  for (std::size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
  std::vector<std::pair<int, Candidate>> sorted(candidates_.size());
  for (const Candidate& c : candidates_) {
    const std::size_t key = keyOf(c);
    sorted[next[key]++] = {static_cast<int>(key / lengths), c};
  }
  std::fill(std::begin(bucketStart_), std::end(bucketStart_), 0u);
  fits_.resize(sorted.size());
  // The last word's table: at most a quarter full, so a probe seldom reads
  // a second slot.
  std::size_t slots = 16;
  while (slots < 4 * sorted.size()) slots *= 2;
  lastHash_.assign(slots, 0);
  lastPos_.assign(slots, 0);
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    candidates_[k] = sorted[k].second;
    const Group& g = groups_[candidates_[k].group];
    fits_[k] = Fit{g.shape, g.length};
    ++bucketStart_[sorted[k].first + 1];
    std::size_t slot = static_cast<std::size_t>(Mix(g.hash)) & (slots - 1);
    // Two groups of one hash would be a collision: the first stays, and the
    // look-up checks the letters anyway.
    while (lastHash_[slot] != 0 && lastHash_[slot] != g.hash) slot = (slot + 1) & (slots - 1);
    if (lastHash_[slot] == 0) {
      lastHash_[slot] = g.hash;
      lastPos_[slot] = static_cast<std::uint32_t>(k);
    }
  }
  for (int r = 1; r <= 26; ++r) bucketStart_[r] += bucketStart_[r - 1];
  longestFrom_[26] = 0;
  for (int r = 25; r >= 0; --r) {
    longestFrom_[r] = longestFrom_[r + 1];
    if (bucketStart_[r] < bucketStart_[r + 1]) {
      longestFrom_[r] = std::max<int>(longestFrom_[r], fits_[bucketStart_[r]].length);
    }
  }
  maxLength_ = longestFrom_[0];
  // Where each length begins in each bucket (the buckets go longest first).
  const std::size_t stride = static_cast<std::size_t>(maxLength_) + 1;
  notLonger_.assign(static_cast<std::size_t>(letterCount_) * stride, 0);
  for (int r = 0; r < letterCount_; ++r) {
    std::uint32_t pos = bucketStart_[r];
    for (int n = maxLength_; n >= 0; --n) {
      while (pos < bucketStart_[r + 1] && fits_[pos].length > n) ++pos;
      notLonger_[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(n)] = pos;
    }
  }
}

std::size_t AnagramEngine::FirstNotLonger(int place, int longest) const {
  if (longest >= maxLength_) return bucketStart_[place];
  if (longest < 0) return bucketStart_[place + 1];
  return notLonger_[static_cast<std::size_t>(place) * (static_cast<std::size_t>(maxLength_) + 1) +
                    static_cast<std::size_t>(longest)];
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

std::uint64_t AnagramEngine::MemoSlotKey(std::uint64_t hash, int wordsLeft) const {
  const std::uint64_t mode = exact_ ? 0 : 0x80;
  return Mix(hash + (static_cast<std::uint64_t>(wordsLeft) | mode) * 0x9E3779B97F4A7C15ull);
}

bool AnagramEngine::Dead(std::uint64_t hash, int wordsLeft, std::size_t from,
                         std::uint32_t cost) const {
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  const std::uint64_t slot = memo_[key & (kMemoSlots - 1)];
  return slot != 0 && (slot >> 32) == (key >> 32) && ((slot >> kCostBits) & kFromMask) <= from &&
         (slot & kCostMask) <= cost;
}

void AnagramEngine::MarkDead(std::uint64_t hash, int wordsLeft, std::size_t from,
                             std::uint32_t cost) {
  if (from > kFromMask || cost > kCostMask) return;
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  std::uint64_t& slot = memo_[key & (kMemoSlots - 1)];
  if (Dead(hash, wordsLeft, from, cost)) return;
  slot = ((key >> 32) << 32) | (static_cast<std::uint64_t>(from) << kCostBits) | cost;
}

void AnagramEngine::LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start) {
  ++outcome_.steps;
  const std::int32_t pos = CandidateOfHash(hash);
  if (pos < 0 || static_cast<std::size_t>(pos) < start) return;
  const Candidate& c = candidates_[static_cast<std::size_t>(pos)];
  if (!Affordable(c.cost, 0)) {
    ++pruned_;
    return;
  }
  const Group& g = groups_[c.group];
  if (g.length != residue.total ||
      LetterCounts::Of(store_.Word(words_[g.firstWord])).n != residue.n)
    return;
  chosen_.push_back(static_cast<std::size_t>(pos));
  Emit();
  chosen_.pop_back();
}

void AnagramEngine::Search(LetterCounts& residue, std::uint64_t hash, std::size_t start,
                           int wordsLeft) {
  if (ShouldStop()) return;
  if (residue.total > wordsLeft * maxLength_) return;
  if (exact_ && residue.total < wordsLeft * minLength_) return;
  if (wordsLeft == 1) {
    LastWord(residue, hash, start);
    return;
  }
  int place = 0;
  while (residue.n[letterAt_[place]] == 0) ++place;
  if (residue.total > wordsLeft * longestFrom_[place]) return;
  // What the other words can hold at most and must hold at least; without
  // an exact count, this word may also be the last one.
  const int longest = exact_ ? residue.total - (wordsLeft - 1) * minLength_ : residue.total;
  const int shortest = residue.total - (wordsLeft - 1) * longestFrom_[place];
  const std::size_t to = bucketStart_[place + 1];
  const std::size_t from =
      std::max({start, std::size_t{bucketStart_[place]}, FirstNotLonger(place, longest)});
  if (from >= to || Dead(hash, wordsLeft, from, cost_)) return;
  const long long found = found_, pruned = pruned_;
  const LetterShape shape = residue.ResidueShape();
  // Longest first: the groups past end are too short.
  const std::size_t end = std::min<std::size_t>(to, FirstNotLonger(place, shortest - 1));
  outcome_.steps += static_cast<long long>(end > from ? end - from : 0);
  for (std::size_t pos = from; pos < end; ++pos) {
    const Fit& fit = fits_[pos];
    if (!exact_ && residue.total > fit.length && residue.total - fit.length < minLength_) continue;
    const std::uint32_t misses = ShapeMisses(fit.shape, shape);
    if (misses != 0 && misses != kManyBit) continue;
    const Candidate& c = candidates_[pos];
    const Group& g = groups_[c.group];
    if (misses != 0 && !store_.Fits(words_[g.firstWord], residue, shape)) continue;
    if (!Affordable(c.cost, residue.total - fit.length)) {
      ++pruned_;
      continue;
    }
    const std::string_view word = store_.Word(words_[g.firstWord]);
    for (const char ch : word) residue.Remove(ch - 'A');
    chosen_.push_back(pos);
    cost_ += c.cost;
    if (residue.total == 0) {
      Emit();
    } else {
      Search(residue, hash - g.hash, pos, wordsLeft - 1);
    }
    cost_ -= c.cost;
    chosen_.pop_back();
    for (const char ch : word) residue.Add(ch - 'A');
    if (ShouldStop()) return;
  }
  // Nothing found: nothing to find here from this position on, or (when
  // some were left out for their cost) nothing the sink would keep at this
  // cost or more, as its bound only ever falls.
  if (found_ == found) MarkDead(hash, wordsLeft, from, pruned_ == pruned ? 0 : cost_);
}

void AnagramEngine::Emit() {
  ++found_;
  output_.clear();
  if (pick_.size() < chosen_.size()) pick_.resize(chosen_.size());
  Expand(0);
  if (onlyKept_) bound_ = sink_->Bound();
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
  std::uint32_t* pick = pick_.data() + chosenAt;
  std::fill(pick, pick + times, 0u);
  for (;;) {
    for (std::size_t j = 0; j < times; ++j) output_.push_back(allowed_[c.firstWord + pick[j]]);
    Expand(runEnd);
    output_.resize(output_.size() - times);
    std::size_t k = times;
    while (k > 0 && pick[k - 1] + 1 == c.wordCount) --k;
    if (k == 0) return;
    const std::uint32_t next = pick[k - 1] + 1;
    for (std::size_t j = k - 1; j < times; ++j) pick[j] = next;
  }
}

void AnagramEngine::ClearMemo() {
  if (memo_.size() != kMemoSlots) {
    memo_.assign(kMemoSlots, 0);
  } else {
    std::fill(memo_.begin(), memo_.end(), 0);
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
  found_ = pruned_ = 0;
  cost_ = 0;
  exact_ = true;
  onlyKept_ = limits.onlyKept;
  bound_ = onlyKept_ ? sink.Bound() : UINT64_MAX;
  chosen_.clear();
  if (residue.total == 0) return outcome_;
  Prepare(residue, filters);
  if (candidates_.empty()) return outcome_;
  ClearMemo();
  int most = residue.total / minLength_;
  if (filters.maxWords > 0) most = std::min(most, filters.maxWords);
  const int fewest = (residue.total + maxLength_ - 1) / maxLength_;
  const std::uint64_t hash = LetterHash(residue);
  LetterCounts left = residue;
  if (limits.deepFirst) {
    exact_ = false;
    onlyKept_ = false;
    bound_ = UINT64_MAX;
    Search(left, hash, 0, most);
    return outcome_;
  }
  for (int words = fewest; words <= most && !ShouldStop(); ++words) {
    // The sink keeps nothing of this many words any more.
    if (onlyKept_ && RankKey(static_cast<std::size_t>(words), 0) > bound_) break;
    wordsInAll_ = static_cast<std::size_t>(words);
    Search(left, hash, 0, words);
  }
  // Stopped exactly as the last count of words ended: still every anagram.
  return outcome_;
}

namespace {

// Takes nothing: the look-ahead only asks whether there is an anagram.
class NoSink : public AnagramSink {
 public:
  void Take(std::span<const std::uint32_t>) override {}
};

}  // namespace

void AnagramEngine::PrepareParts(const LetterCounts& residue, const AnagramFilters& filters) {
  chosen_.clear();
  if (residue.total == 0) {
    candidates_.clear();
    return;
  }
  Prepare(residue, filters);
  ClearMemo();
}

UseUp AnagramEngine::CanUseUp(const LetterCounts& part, long long steps) {
  if (part.total == 0) return UseUp::Yes;
  if (candidates_.empty()) return UseUp::No;
  // A letter the prepared residue lacks: no candidate holds it.
  for (int l = 0; l < 26; ++l) {
    if (part.n[l] > 0 && (rankOf_[l] >= letterCount_ || letterAt_[rankOf_[l]] != l))
      return UseUp::No;
  }
  NoSink none;
  sink_ = &none;
  stop_ = {};
  limits_ = AnagramLimits{};
  limits_.steps = steps;
  limits_.anagrams = 1;
  outcome_ = AnagramOutcome{};
  nextTick_ = steps;  // no stop token to look at
  found_ = pruned_ = 0;
  cost_ = 0;
  exact_ = false;
  onlyKept_ = false;
  bound_ = UINT64_MAX;
  chosen_.clear();
  LetterCounts left = part;
  Search(left, LetterHash(part), 0, part.total / minLength_);
  if (outcome_.anagrams > 0) return UseUp::Yes;
  return outcome_.end == AnagramEnd::Finished ? UseUp::No : UseUp::Unknown;
}
