// SPDX-License-Identifier: MIT
#include "words/AnagramEngine.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <bit>
#include <climits>
#include <mutex>
#include <thread>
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
// A residue shorter than this is walked alone: its search is over in a
// millisecond or two, before more walks would have cleared their memos.
constexpr int kLettersAlone = 20;

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LetterCounts::Of(a).n == LetterCounts::Of(b).n;
}

}  // namespace

bool PreparationServes(const LetterCounts& prepared, const LetterCounts& residue) {
  if (!prepared.Holds(residue)) return false;
  return prepared.total <= residue.total + 4 + residue.total / 4;
}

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
         allowed_.capacity() * 4 + letters_.capacity() + lastHash_.capacity() * 8 +
         lastPos_.capacity() * 4 + notLonger_.capacity() * 4 +
         walks_.size() * kMemoSlots * 8;  // at most
}

bool AnagramEngine::Prepare(const LetterCounts& residue, const AnagramFilters& filters,
                            const std::stop_token& stop) {
  // The candidates of a few letters more serve a part of them as well (the
  // search tries each word against the letters it has): the panel's
  // look-ahead, its completion rows and the next keys' smaller residues
  // share one preparation.
  if (prepared_ && PreparationServes(preparedFor_, residue) &&
      preparedFilters_.minLength == filters.minLength && preparedFilters_.names == filters.names &&
      preparedFilters_.leftOut == filters.leftOut)
    return true;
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
    // A key that stops the search does not wait for a long residue's set-up.
    if ((gi & 8191) == 0 && stop.stop_requested()) {
      prepared_ = false;
      candidates_.clear();
      return false;
    }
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
  // A letter no word can take comes first, with no group in its bucket: a
  // residue that holds it has no anagram, a part without it may have.
  // Each group in the bucket of its rarest letter, longest first there.
  const auto bucketOf = [this](const Candidate& c) {
    int best = 26;
    for (std::uint32_t letters = groups_[c.group].shape.once; letters; letters &= letters - 1) {
      best = std::min<int>(best, rankOf_[std::countr_zero(letters)]);
    }
    return best;
  };
  // A counting sort by bucket, then longest first, then the cheapest first
  // (the best-only search finds its bound sooner); equal ones stay in the
  // order of their groups.
  int longestCandidate = 0;
  std::uint32_t dearest = 0;
  for (const Candidate& c : candidates_) {
    longestCandidate = std::max<int>(longestCandidate, groups_[c.group].length);
    dearest = std::max(dearest, c.cost);
  }
  const std::size_t lengths = static_cast<std::size_t>(longestCandidate) + 1;
  const std::size_t costs = static_cast<std::size_t>(dearest) + 1;
  std::vector<std::uint32_t>& keys = sortKeys_;
  keys.resize(candidates_.size());
  std::vector<std::uint32_t> next(26 * lengths * costs + 1, 0);
  for (std::size_t k = 0; k < candidates_.size(); ++k) {
    const Candidate& c = candidates_[k];
    const std::size_t key = (static_cast<std::size_t>(bucketOf(c)) * lengths +
                             static_cast<std::size_t>(longestCandidate - groups_[c.group].length)) *
                                costs +
                            c.cost;
    keys[k] = static_cast<std::uint32_t>(key);
    ++next[key + 1];
  }
  for (std::size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
  std::vector<std::pair<int, Candidate>> sorted(candidates_.size());
  for (std::size_t k = 0; k < candidates_.size(); ++k) {
    sorted[next[keys[k]]++] = {static_cast<int>(keys[k] / (lengths * costs)), candidates_[k]};
  }
  std::fill(std::begin(bucketStart_), std::end(bucketStart_), 0u);
  fits_.resize(sorted.size());
  // The last word's table: at most half full, so a probe seldom reads more
  // than a second slot.
  std::size_t slots = 16;
  while (slots < 2 * sorted.size()) slots *= 2;
  lastHash_.assign(slots, 0);
  lastPos_.assign(slots, 0);
  letters_.clear();
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    candidates_[k] = sorted[k].second;
    const Group& g = groups_[candidates_[k].group];
    fits_[k] = Fit{g.shape, g.length};
    candidates_[k].hash = g.hash;
    candidates_[k].letters = static_cast<std::uint32_t>(letters_.size());
    letters_ += store_.Word(words_[g.firstWord]);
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
  return true;
}

std::size_t AnagramEngine::FirstNotLonger(int place, int longest) const {
  if (longest >= maxLength_) return bucketStart_[place];
  if (longest < 0) return bucketStart_[place + 1];
  return notLonger_[static_cast<std::size_t>(place) * (static_cast<std::size_t>(maxLength_) + 1) +
                    static_cast<std::size_t>(longest)];
}

// What the walks of one query share: the sink (one walk at a time), the
// counts against the limits, the first of them to end it, the bound.
struct AnagramRunShare {
  AnagramSink* sink = nullptr;
  std::mutex sinkMutex;  // when more than one walk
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
  std::atomic<long long> steps{0};
  std::atomic<long long> anagrams{0};
  std::atomic<int> end{static_cast<int>(AnagramEnd::Finished)};
  std::atomic<std::uint64_t> bound{UINT64_MAX};
  std::atomic<std::size_t> nextFirst{0};  // the next first word's place in its range

  void End(AnagramEnd why) {
    int finished = static_cast<int>(AnagramEnd::Finished);
    end.compare_exchange_strong(finished, static_cast<int>(why));
  }
  bool Ended() const { return end.load(std::memory_order_relaxed) != 0; }
  void LowerBound(std::uint64_t b) {
    std::uint64_t now = bound.load();
    while (b < now && !bound.compare_exchange_weak(now, b)) {
    }
  }
};

struct AnagramEngine::Walk {
  explicit Walk(const AnagramEngine& engine) : e(engine) {}

  void Begin(AnagramRunShare& share) {
    run = &share;
    begun = true;
    pending.clear();
    pendingEnds.clear();
    pendingUnseen = 0;
    steps = reported = 0;
    nextTick = 0;  // a stop asked before the start is seen at once
    found = pruned = 0;
    cost = 0;
    bound = share.bound.load();
    chosen.clear();
    const std::size_t slots = share.letters < kLettersAlone ? kShortMemoSlots : kMemoSlots;
    memo.resize(slots);
    std::fill(memo.begin(), memo.end(), 0);
    memoMask = slots - 1;
  }

  // The first words' range [from, end) is shared out among the walks.
  void Search(LetterCounts& residue, std::uint64_t hash, std::size_t start, int wordsLeft,
              bool first = false);
  void LastWord(const LetterCounts& residue, std::uint64_t hash, std::size_t start);
  bool ShouldStop();
  void Report();
  bool Affordable(std::uint32_t wordCost, int rest) const {
    if (!run->onlyKept) return true;
    const int longest = e.maxLength_;
    const std::size_t words =
        run->exact ? run->wordsInAll
                   : chosen.size() + 1 + static_cast<std::size_t>((rest + longest - 1) / longest);
    return RankKey(words, cost + wordCost) <= bound;
  }
  void Emit();
  long long Expansions() const;
  void Expand(std::size_t chosenAt);
  // Hands the anagrams kept back (AnagramRunShare::buffered) to the sink.
  void Flush();
  std::uint64_t MemoSlotKey(std::uint64_t hash, int wordsLeft) const;
  // The residue of hash leads nowhere with wordsLeft words from candidate
  // position from on, the words so far costing wordsCost.
  bool Dead(std::uint64_t hash, int wordsLeft, std::size_t from, std::uint32_t wordsCost) const;
  void MarkDead(std::uint64_t hash, int wordsLeft, std::size_t from, std::uint32_t wordsCost);

  const AnagramEngine& e;
  AnagramRunShare* run = nullptr;
  long long steps = 0, reported = 0;  // taken, and of them told the share
  long long nextTick = 0;             // the step of the next look at the share
  long long found = 0;                // sets of groups found (for the memo)
  long long pruned = 0;               // branches left out for their cost
  std::uint32_t cost = 0;             // of the groups chosen
  std::uint64_t bound = UINT64_MAX;   // the sink's Bound as last seen
  std::vector<std::size_t> chosen;    // candidate positions, ascending
  std::vector<std::uint32_t> pick;    // Expand's word of each chosen group
  std::vector<std::uint32_t> output, sorted;
  // Anagrams not yet handed to the sink, one after the other, and where
  // each ends.
  std::vector<std::uint32_t> pending, pendingEnds;
  long long pendingUnseen = 0;  // anagrams only counted, not yet told the sink
  bool begun = false;           // Begin was called for this query
  // A lossy table of residues that lead nowhere: 32 bits of the key, then
  // the first candidate position they were searched from and the cost of
  // the words before (a residue dead from there on is dead from any later
  // position, and at any higher cost).
  std::vector<std::uint64_t> memo;
  std::size_t memoMask = 0;  // memo's slots less one
};

AnagramEngine::~AnagramEngine() = default;

void AnagramEngine::EnsureWalks(int threads) {
  while (static_cast<int>(walks_.size()) < std::max(threads, 1)) {
    walks_.push_back(std::make_unique<Walk>(*this));
  }
}

void AnagramEngine::Walk::Report() {
  run->steps.fetch_add(steps - reported, std::memory_order_relaxed);
  reported = steps;
}

bool AnagramEngine::Walk::ShouldStop() {
  if (run->Ended()) return true;
  if (run->anagrams.load(std::memory_order_relaxed) >= run->limits.anagrams) {
    run->End(AnagramEnd::Capped);
    return true;
  }
  if (run->steps.load(std::memory_order_relaxed) + (steps - reported) >= run->limits.steps) {
    Report();
    run->End(AnagramEnd::Capped);
    return true;
  }
  if (steps < nextTick) return false;
  nextTick = steps + kStepsPerTick;
  Report();
  if (run->stop.stop_requested()) {
    run->End(AnagramEnd::Cancelled);
    return true;
  }
  if (run->alone) {
    run->sink->Tick();
  } else {
    Flush();
    const std::lock_guard lock(run->sinkMutex);
    run->sink->Tick();
  }
  if (run->onlyKept) bound = std::min(bound, run->bound.load());
  return false;
}

std::uint64_t AnagramEngine::Walk::MemoSlotKey(std::uint64_t hash, int wordsLeft) const {
  const std::uint64_t mode = run->exact ? 0 : 0x80;
  return Mix(hash + (static_cast<std::uint64_t>(wordsLeft) | mode) * 0x9E3779B97F4A7C15ull);
}

bool AnagramEngine::Walk::Dead(std::uint64_t hash, int wordsLeft, std::size_t from,
                               std::uint32_t wordsCost) const {
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  const std::uint64_t slot = memo[key & memoMask];
  return slot != 0 && (slot >> 32) == (key >> 32) && ((slot >> kCostBits) & kFromMask) <= from &&
         (slot & kCostMask) <= wordsCost;
}

void AnagramEngine::Walk::MarkDead(std::uint64_t hash, int wordsLeft, std::size_t from,
                                   std::uint32_t wordsCost) {
  if (from > kFromMask || wordsCost > kCostMask) return;
  if (Dead(hash, wordsLeft, from, wordsCost)) return;
  const std::uint64_t key = MemoSlotKey(hash, wordsLeft);
  memo[key & memoMask] =
      ((key >> 32) << 32) | (static_cast<std::uint64_t>(from) << kCostBits) | wordsCost;
}

void AnagramEngine::Walk::LastWord(const LetterCounts& residue, std::uint64_t hash,
                                   std::size_t start) {
  ++steps;
  const std::int32_t pos = e.CandidateOfHash(hash);
  if (pos < 0 || static_cast<std::size_t>(pos) < start) return;
  const Candidate& c = e.candidates_[static_cast<std::size_t>(pos)];
  if (!Affordable(c.cost, 0)) {
    ++pruned;
    return;
  }
  const std::string_view word = e.Letters(static_cast<std::size_t>(pos));
  if (static_cast<int>(word.size()) != residue.total || LetterCounts::Of(word).n != residue.n)
    return;
  chosen.push_back(static_cast<std::size_t>(pos));
  cost += c.cost;
  Emit();
  cost -= c.cost;
  chosen.pop_back();
}

void AnagramEngine::Walk::Search(LetterCounts& residue, std::uint64_t hash, std::size_t start,
                                 int wordsLeft, bool first) {
  if (ShouldStop()) return;
  const bool exact = run->exact;
  if (residue.total > wordsLeft * e.maxLength_) return;
  if (exact && residue.total < wordsLeft * e.minLength_) return;
  if (wordsLeft == 1) {
    if (!first || run->nextFirst.fetch_add(1) == 0) LastWord(residue, hash, start);
    return;
  }
  int place = 0;
  while (residue.n[e.letterAt_[place]] == 0) ++place;
  if (residue.total > wordsLeft * e.longestFrom_[place]) return;
  // What the other words can hold at most and must hold at least; without
  // an exact count, this word may also be the last one.
  const int longest = exact ? residue.total - (wordsLeft - 1) * e.minLength_ : residue.total;
  const int shortest = residue.total - (wordsLeft - 1) * e.longestFrom_[place];
  const std::size_t to = e.bucketStart_[place + 1];
  const std::size_t from =
      std::max({start, std::size_t{e.bucketStart_[place]}, e.FirstNotLonger(place, longest)});
  if (from >= to || Dead(hash, wordsLeft, from, cost)) return;
  const long long foundBefore = found, prunedBefore = pruned;
  const LetterShape shape = residue.ResidueShape();
  // Longest first: the groups past end are too short.
  const std::size_t end = std::min<std::size_t>(to, e.FirstNotLonger(place, shortest - 1));
  if (!first) steps += static_cast<long long>(end > from ? end - from : 0);
  for (std::size_t pos = from; pos < end; ++pos) {
    if (first) {
      // The first words go to the walks one at a time.
      pos = from + run->nextFirst.fetch_add(1);
      if (pos >= end) break;
      ++steps;
    }
    const Fit& fit = e.fits_[pos];
    if (!exact && residue.total > fit.length && residue.total - fit.length < e.minLength_) continue;
    const std::uint32_t misses = ShapeMisses(fit.shape, shape);
    if (misses != 0 && misses != kManyBit) continue;
    const Candidate& c = e.candidates_[pos];
    if (misses != 0 && !e.store_.Fits(e.words_[e.groups_[c.group].firstWord], residue, shape))
      continue;
    if (!Affordable(c.cost, residue.total - fit.length)) {
      ++pruned;
      continue;
    }
    const std::string_view word = e.Letters(pos);
    for (const char ch : word) residue.Remove(ch - 'A');
    chosen.push_back(pos);
    cost += c.cost;
    if (residue.total == 0) {
      Emit();
    } else {
      Search(residue, hash - c.hash, pos, wordsLeft - 1);
    }
    cost -= c.cost;
    chosen.pop_back();
    for (const char ch : word) residue.Add(ch - 'A');
    if (ShouldStop()) return;
  }
  // Nothing found: nothing to find here from this position on, or (when
  // some were left out for their cost) nothing the sink would keep at this
  // cost or more, as its bound only ever falls. A walk that had only its
  // share of the first words knows nothing of the rest.
  if (!first && found == foundBefore)
    MarkDead(hash, wordsLeft, from, pruned == prunedBefore ? 0 : cost);
}

void AnagramEngine::Walk::Flush() {
  if (pendingEnds.empty() && pendingUnseen == 0) return;
  std::unique_lock<std::mutex> lock;
  if (!run->alone) lock = std::unique_lock(run->sinkMutex);
  if (pendingUnseen > 0) {
    // Never past the limit, whatever the other walks counted meanwhile.
    const long long room =
        std::max(run->limits.anagrams - run->anagrams.load(std::memory_order_relaxed), 0LL);
    const long long counted = std::min(pendingUnseen, room);
    run->anagrams.fetch_add(counted, std::memory_order_relaxed);
    run->sink->TakeUnseen(counted);
    pendingUnseen = 0;
  }
  std::uint32_t at = 0;
  for (const std::uint32_t end : pendingEnds) {
    if (run->anagrams.load(std::memory_order_relaxed) >= run->limits.anagrams) break;
    run->anagrams.fetch_add(1, std::memory_order_relaxed);
    run->sink->Take(std::span<const std::uint32_t>(pending.data() + at, end - at));
    at = end;
  }
  pending.clear();
  pendingEnds.clear();
  run->LowerBound(run->sink->Bound());
}

// How many anagrams the chosen groups give: for a group chosen m times
// out of its n words, the multisets of m of them; 0 when too many to count.
long long AnagramEngine::Walk::Expansions() const {
  long long all = 1;
  for (std::size_t at = 0; at < chosen.size();) {
    std::size_t end = at;
    while (end < chosen.size() && chosen[end] == chosen[at]) ++end;
    const long long n = e.candidates_[chosen[at]].wordCount;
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

void AnagramEngine::Walk::Emit() {
  ++found;
  // Not one of them could be kept (the cheapest words of each group cost
  // too much already): they are counted, not written out.
  if (RankKey(chosen.size(), cost) > run->bound.load(std::memory_order_relaxed)) {
    const long long ways = Expansions();
    if (ways > 0 && run->anagrams.load(std::memory_order_relaxed) + pendingUnseen + ways <
                        run->limits.anagrams) {
      pendingUnseen += ways;
      if (!run->buffered) Flush();
      return;
    }
  }
  output.clear();
  if (pick.size() < chosen.size()) pick.resize(chosen.size());
  if (run->buffered) {
    Expand(0);
    if (pendingEnds.size() >= kPendingAnagrams) Flush();
    return;
  }
  std::unique_lock<std::mutex> lock;
  if (!run->alone) lock = std::unique_lock(run->sinkMutex);
  Expand(0);
  run->LowerBound(run->sink->Bound());
  bound = std::min(bound, run->bound.load());
}

// The words of the groups chosen from chosenAt on: a group chosen m times
// gives every multiset of m of its words.
void AnagramEngine::Walk::Expand(std::size_t chosenAt) {
  if (chosenAt == chosen.size()) {
    sorted = output;
    std::sort(sorted.begin(), sorted.end());
    if (run->buffered) {
      pending.insert(pending.end(), sorted.begin(), sorted.end());
      pendingEnds.push_back(static_cast<std::uint32_t>(pending.size()));
      return;
    }
    if (run->anagrams.load(std::memory_order_relaxed) >= run->limits.anagrams) return;
    run->anagrams.fetch_add(1, std::memory_order_relaxed);
    run->sink->Take(sorted);
    return;
  }
  const std::size_t pos = chosen[chosenAt];
  std::size_t runEnd = chosenAt;
  while (runEnd < chosen.size() && chosen[runEnd] == pos) ++runEnd;
  const Candidate& c = e.candidates_[pos];
  const std::size_t times = runEnd - chosenAt;
  // Indices into the group's words, not decreasing.
  std::uint32_t* picked = pick.data() + chosenAt;
  std::fill(picked, picked + times, 0u);
  for (;;) {
    for (std::size_t j = 0; j < times; ++j) output.push_back(e.allowed_[c.firstWord + picked[j]]);
    Expand(runEnd);
    output.resize(output.size() - times);
    std::size_t k = times;
    while (k > 0 && picked[k - 1] + 1 == c.wordCount) --k;
    if (k == 0) return;
    const std::uint32_t next = picked[k - 1] + 1;
    for (std::size_t j = k - 1; j < times; ++j) picked[j] = next;
  }
}

namespace {

AnagramOutcome OutcomeOf(const AnagramRunShare& share) {
  AnagramOutcome outcome;
  outcome.end = static_cast<AnagramEnd>(share.end.load());
  outcome.steps = share.steps.load();
  outcome.anagrams = share.anagrams.load();
  // The count reached its limit as the walks ended: some may be missing.
  if (outcome.end == AnagramEnd::Finished && outcome.anagrams >= share.limits.anagrams) {
    outcome.end = AnagramEnd::Capped;
  }
  return outcome;
}

}  // namespace

AnagramOutcome AnagramEngine::Run(const LetterCounts& residue, const AnagramFilters& filters,
                                  const AnagramLimits& limits, std::stop_token stop,
                                  AnagramSink& sink) {
  // The walks are this query's now: the look-ahead must be prepared again.
  partsShare_.reset();
  AnagramRunShare share;
  share.sink = &sink;
  share.stop = std::move(stop);
  share.limits = limits;
  share.onlyKept = limits.onlyKept && !limits.deepFirst;
  share.exact = !limits.deepFirst;
  share.letters = residue.total;
  share.bound = sink.Bound();
  if (residue.total == 0) return OutcomeOf(share);
  if (!Prepare(residue, filters, share.stop)) {
    share.End(AnagramEnd::Cancelled);
    return OutcomeOf(share);
  }
  if (candidates_.empty()) return OutcomeOf(share);
  const int threads = std::max(limits.threads, 1);
  share.alone = threads == 1 || residue.total < kLettersAlone;
  share.buffered = !share.alone && !share.onlyKept;
  if (!share.alone) {
    share.limits.steps = limits.steps > LLONG_MAX / threads ? LLONG_MAX : limits.steps * threads;
  }
  EnsureWalks(threads);
  for (const auto& w : walks_) w->begun = false;
  walks_[0]->Begin(share);
  int most = residue.total / minLength_;
  if (filters.maxWords > 0) most = std::min(most, filters.maxWords);
  const std::uint64_t hash = LetterHash(residue);
  const auto walk = [&](int t, int words) {
    Walk& w = *walks_[static_cast<std::size_t>(t)];
    if (!w.begun) w.Begin(share);
    LetterCounts left = residue;
    w.Search(left, hash, 0, words, !share.alone);
    w.Flush();
    w.Report();
  };
  // Deep first, every count of words in one walk.
  const int fewest = limits.deepFirst ? most : (residue.total + maxLength_ - 1) / maxLength_;
  // The other walks wait at the barrier for each count of words, walk
  // their share of it and wait again; the calling thread's walk leads.
  std::barrier sync(share.alone ? 1 : threads);
  int words = fewest;
  bool over = false;
  std::vector<std::jthread> helpers;
  if (!share.alone) {
    for (int t = 1; t < threads; ++t) {
      helpers.emplace_back([&, t] {
        for (;;) {
          sync.arrive_and_wait();
          if (over) return;
          walk(t, words);
          sync.arrive_and_wait();
        }
      });
    }
  }
  for (; words <= most && !share.Ended(); ++words) {
    // The sink keeps nothing of this many words any more.
    if (share.onlyKept && RankKey(static_cast<std::size_t>(words), 0) > share.bound.load()) break;
    share.wordsInAll = static_cast<std::size_t>(words);
    share.nextFirst = 0;
    sync.arrive_and_wait();
    walk(0, words);
    sync.arrive_and_wait();
  }
  over = true;
  sync.arrive_and_wait();
  // Stopped exactly as the last count of words ended: still every anagram.
  return OutcomeOf(share);
}

namespace {

// Takes nothing: the look-ahead only asks whether there is an anagram.
class NoSink : public AnagramSink {
 public:
  void Take(std::span<const std::uint32_t>) override {}
};

}  // namespace

void AnagramEngine::PrepareParts(const LetterCounts& residue, const AnagramFilters& filters) {
  if (residue.total == 0) {
    candidates_.clear();
    prepared_ = false;
    return;
  }
  Prepare(residue, filters, {});
  EnsureWalks(1);
  partsShare_ = std::make_unique<AnagramRunShare>();
  partsShare_->exact = false;
  partsShare_->letters = residue.total;
  walks_[0]->Begin(*partsShare_);
}

UseUp AnagramEngine::CanUseUp(const LetterCounts& part, long long steps) {
  if (part.total == 0) return UseUp::Yes;
  if (!partsShare_) return UseUp::Unknown;  // not prepared, or a query since
  if (candidates_.empty()) return UseUp::No;
  // A letter the prepared residue lacks: no candidate holds it.
  for (int l = 0; l < 26; ++l) {
    if (part.n[l] > 0 && (rankOf_[l] >= letterCount_ || letterAt_[rankOf_[l]] != l))
      return UseUp::No;
  }
  // The walk keeps its memo from one part to the next.
  NoSink none;
  AnagramRunShare& share = *partsShare_;
  share.sink = &none;
  share.limits.steps = steps;
  share.limits.anagrams = 1;
  share.steps = 0;
  share.anagrams = 0;
  share.end = static_cast<int>(AnagramEnd::Finished);
  Walk& w = *walks_[0];
  w.run = &share;
  w.steps = w.reported = 0;
  w.nextTick = 0;
  w.chosen.clear();
  LetterCounts left = part;
  w.Search(left, LetterHash(part), 0, part.total / minLength_);
  w.Report();
  if (share.anagrams > 0) return UseUp::Yes;
  return share.end == static_cast<int>(AnagramEnd::Finished) ? UseUp::No : UseUp::Unknown;
}
