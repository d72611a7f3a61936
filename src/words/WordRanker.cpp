// SPDX-License-Identifier: MIT
#include "words/WordRanker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "core/Constants.h"
#include "words/RankWeights.h"

namespace {

constexpr std::int64_t kScoreCeiling = std::int64_t{1} << 30;

std::uint64_t KeyOf(int score, std::uint32_t word) {
  return (static_cast<std::uint64_t>(kScoreCeiling - score) << 32) | word;
}

int ScoreOfKey(std::uint64_t key) {
  return static_cast<int>(kScoreCeiling - static_cast<std::int64_t>(key >> 32));
}

// The steps of one look-ahead question on a residue of letters, and how
// many questions the look-ahead may ask on it.
long long StepsPerQuestion(int letters) {
  return std::clamp(rank::kLookAheadStepsPerLetter * letters, rank::kLookAheadMinSteps,
                    rank::kLookAheadMaxSteps);
}
int LookAheadQuestions(int letters) {
  return static_cast<int>(rank::kLookAheadStepsPerKey / StepsPerQuestion(letters));
}
// When those run out, as many steps again in short questions: most dead
// ends are proved in a few thousand steps, and a page of unasked words
// after many dead ends would hold dead ends too.
constexpr int kUnprovedPenalty = rank::kDeadEndPenalty / 2;
constexpr int kShortQuestions =
    static_cast<int>(rank::kLookAheadStepsPerKey / rank::kLookAheadMinSteps);

// Per mille of vowels among letters (0 for none).
int VowelPerMille(int vowels, int letters) {
  return letters == 0 ? 0 : 1000 * vowels / letters;
}

}  // namespace

WordRanker::WordRanker(const WordStore& store) : store_(store) {
  fitting_.reserve(store.size());
  byLength_.reserve(store.size());
  SetClasses({});
}

void WordRanker::SetClasses(const std::vector<std::uint8_t>& classes) {
  rarity_.resize(store_.size());
  for (std::uint32_t i = 0; i < store_.size(); ++i) {
    const int cls = store_.IsUserWord(i) || classes.empty() ? rank::kUserWordClass : classes[i];
    rarity_[i] = static_cast<std::int16_t>(rank::ClassPenalty(cls) +
                                           (store_.IsName(i) ? rank::kNamePenalty : 0));
  }
}

int WordRanker::CountFitting(const WordStore& store, const LetterCounts& residue) {
  const LetterShape shape = residue.ResidueShape();
  int count = 0;
  for (std::uint32_t i = 0; i < store.size(); ++i) count += store.Fits(i, residue, shape);
  return count;
}

void WordRanker::Scan(const LetterCounts& residue) {
  asked_.clear();
  wholeVerdict_.reset();
  residue_ = residue;
  shape_ = residue.ResidueShape();
  summary_ = FitSummary{};
  FindFitting();
  FitCounts counts;
  CountFitting(counts);
  IndexByLength(counts);
  summary_.usable = counts.usable;
  SummarizeKinds(counts);
  RateLetters(counts);
}

void WordRanker::FindFitting() {
  fitting_.clear();
  // The fitting words first, in a loop without branches.
  fitting_.resize(store_.size());
  std::size_t n = 0;
  if (leftOut_ && !leftOut_->empty()) {
    const std::vector<std::uint8_t>& out = *leftOut_;
    for (std::uint32_t i = 0; i < store_.size(); ++i) {
      fitting_[n] = i;
      n += static_cast<std::uint32_t>(store_.Fits(i, residue_, shape_)) &
           static_cast<std::uint32_t>(out[i] == 0);
    }
  } else {
    for (std::uint32_t i = 0; i < store_.size(); ++i) {
      fitting_[n] = i;
      n += store_.Fits(i, residue_, shape_);
    }
  }
  fitting_.resize(n);
}

void WordRanker::CountFitting(FitCounts& counts) {
  // How many fitting words hold each letter, counted in 26 lanes at once:
  // four bit planes make a 4-bit counter per letter, emptied into holding
  // every 15 words, so the loop has no branch that depends on the letters.
  // Also the fitting words of each length, and which pairs of length and
  // vowel count they have.
  // Counted in locals, which the compiler keeps apart from the store's data.
  int holding[26] = {};
  std::uint64_t kinds[kMaxWordLetters + 1][2] = {};
  std::uint32_t perLength[kMaxWordLetters + 2] = {};
  std::uint32_t ones = 0, twos = 0, fours = 0, eights = 0;
  int pending = 0;
  const auto flush = [&] {
    for (int l = 0; l < 26; ++l) {
      holding[l] += static_cast<int>(((ones >> l) & 1) + 2 * ((twos >> l) & 1) +
                                     4 * ((fours >> l) & 1) + 8 * ((eights >> l) & 1));
    }
    ones = twos = fours = eights = 0;
    pending = 0;
  };
  std::uint32_t usable = 0;
  leastRarity_.assign(kMaxWordLetters + 1, INT16_MAX);
  for (const std::uint32_t i : fitting_) {
    const std::uint32_t letters = store_.Shape(i).once;
    usable |= letters;
    const std::uint32_t c1 = ones & letters;
    ones ^= letters;
    const std::uint32_t c2 = twos & c1;
    twos ^= c1;
    const std::uint32_t c3 = fours & c2;
    fours ^= c2;
    eights ^= c3;
    if (++pending == 15) flush();
    const int length = store_.Length(i), vowels = store_.Vowels(i);
    kinds[length][vowels >> 6] |= std::uint64_t{1} << (vowels & 63);
    ++perLength[length];
    leastRarity_[length] = std::min<int>(leastRarity_[length], rarity_[i]);
  }
  flush();
  counts.usable = usable;
  std::copy(std::begin(holding), std::end(holding), counts.holding);
  std::copy(&kinds[0][0], &kinds[0][0] + 2 * (kMaxWordLetters + 1), &counts.kinds[0][0]);
  std::copy(std::begin(perLength), std::end(perLength), counts.perLength);
}

void WordRanker::IndexByLength(const FitCounts& counts) {
  // The fitting words by length (alphabetical within a length).
  lengthStart_.assign(kMaxWordLetters + 2, 0);
  for (int length = 1; length <= kMaxWordLetters + 1; ++length) {
    lengthStart_[length] = lengthStart_[length - 1] + counts.perLength[length - 1];
  }
  byLength_.resize(fitting_.size());
  std::vector<std::uint32_t>& next = lengthNext_;
  next.assign(lengthStart_.begin(), lengthStart_.end());
  for (const std::uint32_t i : fitting_) byLength_[next[store_.Length(i)]++] = i;
}

void WordRanker::SummarizeKinds(const FitCounts& counts) {
  for (int length = 1; length <= kMaxWordLetters; ++length) {
    for (int vowels = 0; vowels <= length; ++vowels) {
      if (!((counts.kinds[length][vowels >> 6] >> (vowels & 63)) & 1)) continue;
      const int consonants = length - vowels;
      if (consonants * summary_.perVowels > summary_.mostConsonants * vowels) {
        summary_.mostConsonants = consonants;
        summary_.perVowels = vowels;
      }
      if (consonants == 0) {
        summary_.allVowelWord = true;
      } else if (vowels * summary_.perConsonants > summary_.mostVowels * consonants) {
        summary_.mostVowels = vowels;
        summary_.perConsonants = consonants;
      }
    }
  }
}

void WordRanker::RateLetters(const FitCounts& counts) {
  // Rarity in bits; a letter no fitting word holds counts as rarer than any.
  const double all = static_cast<double>(fitting_.size());
  const double rarest = std::log2(all + 1.0) + 1.0;
  for (int l = 0; l < 26; ++l) {
    const int holding = counts.holding[l];
    const double bits = holding > 0 ? std::log2(all / holding) : rarest;
    hard_[l] = static_cast<int>(std::lround(rank::kHardPerBit * bits));
  }
}

void WordRanker::BuildBaseTable(int prefixLength) {
  const int letters = residue_.total;
  const int longest = std::min(letters, std::max(0, store_.MaxLength() - prefixLength));
  stride_ = longest + 1;
  base_.assign(static_cast<std::size_t>(stride_) * stride_, 0);
  const int before =
      std::abs(VowelPerMille(residue_.vowels, letters) - 10 * rank::kVowelTargetPercent);
  for (int taken = 1; taken <= longest; ++taken) {
    for (int vowels = 0; vowels <= taken && vowels <= residue_.vowels; ++vowels) {
      int score = rank::kPerLetter * taken;
      if (taken == letters) {
        score += rank::kUsesUpBonus;
      } else {
        const int after = std::abs(VowelPerMille(residue_.vowels - vowels, letters - taken) -
                                   10 * rank::kVowelTargetPercent);
        score += (before - after) * rank::kVowelPerPoint / 10;
      }
      base_[static_cast<std::size_t>(taken) * stride_ + vowels] = score;
    }
  }
}

int WordRanker::Score(std::uint32_t word, int prefixLength, int prefixVowels) const {
  const std::string_view text = store_.Word(word);
  const int taken = static_cast<int>(text.size()) - prefixLength;
  int score =
      base_[static_cast<std::size_t>(taken) * stride_ + (store_.Vowels(word) - prefixVowels)];
  for (std::size_t k = static_cast<std::size_t>(prefixLength); k < text.size(); ++k)
    score += hard_[text[k] - 'A'];
  return score - rarity_[word];
}

LetterCounts WordRanker::PartLeft(std::uint32_t word, int prefixLength) const {
  LetterCounts left = residue_;
  const std::string_view text = store_.Word(word);
  for (std::size_t k = static_cast<std::size_t>(prefixLength); k < text.size(); ++k)
    left.Remove(text[k] - 'A');
  return left;
}

void WordRanker::Offer(std::uint64_t key, std::size_t room) {
  if (keys_.size() < room) {
    keys_.push_back(key);
    std::push_heap(keys_.begin(), keys_.end());
  } else if (key < keys_.front()) {
    std::pop_heap(keys_.begin(), keys_.end());
    keys_.back() = key;
    std::push_heap(keys_.begin(), keys_.end());
  }
}

int WordRanker::Rank(std::string_view prefix, int wanted, PartsEngine* lookAhead) {
  // The best `room` candidates by score are kept in a heap of keys, the
  // worst on top. Then the look-ahead (LookAhead) lowers some of them; it
  // lowers at most one per question, so room holds wanted candidates it did
  // not lower, better than any candidate left out.
  const std::size_t room = static_cast<std::size_t>(
      std::max(wanted, 0) + (lookAhead ? LookAheadQuestions(residue_.total) : 0));
  const int count = Gather(prefix, room);
  if (!lookAhead) return count;
  bool lowered = LookAhead(prefix, wanted, *lookAhead);
  // Too few of them keep the residue usable: the short questions go on
  // down the next candidates (the verdicts given are kept).
  if (keptByLookAhead_ < wanted && keys_.size() == room) {
    Gather(prefix, room + kShortQuestions);
    lowered = LookAhead(prefix, wanted, *lookAhead);
  }
  if (lowered) std::sort(keys_.begin(), keys_.end());
  return count;
}

int WordRanker::Gather(std::string_view prefix, std::size_t room) {
  const int prefixLength = static_cast<int>(prefix.size());
  const int prefixVowels = LetterCounts::Of(prefix).vowels;
  keys_.clear();
  if (residue_.total == 0) return 0;
  BuildBaseTable(prefixLength);
  int count = 0;
  if (prefix.empty()) {
    count = static_cast<int>(fitting_.size());
    // Longest first. A length whose best possible score (its best base
    // score and the hardest letters of the residue) is below the worst
    // candidate kept cannot give one: it is not scored at all.
    std::vector<int>& hardest = hardest_;
    hardest.clear();
    for (int l = 0; l < 26; ++l) hardest.insert(hardest.end(), residue_.n[l], hard_[l]);
    std::sort(hardest.begin(), hardest.end(), std::greater<>());
    std::vector<int>& hardSum = hardSum_;
    hardSum.assign(hardest.size() + 1, 0);
    for (std::size_t k = 0; k < hardest.size(); ++k) hardSum[k + 1] = hardSum[k] + hardest[k];
    for (int length = std::min(stride_ - 1, kMaxWordLetters); length >= 1; --length) {
      const std::uint32_t first = lengthStart_[length], last = lengthStart_[length + 1];
      if (first == last) continue;
      if (keys_.size() == room) {
        int best = base_[static_cast<std::size_t>(length) * stride_];
        for (int v = 1; v <= length; ++v)
          best = std::max(best, base_[static_cast<std::size_t>(length) * stride_ + v]);
        const int bound =
            best + hardSum[std::min<std::size_t>(length, hardest.size())] - leastRarity_[length];
        if (bound < ScoreOfKey(keys_.front())) continue;
      }
      for (std::uint32_t k = first; k < last; ++k) {
        const std::uint32_t i = byLength_[k];
        Offer(KeyOf(Score(i, 0, 0), i), room);
      }
    }
  } else {
    // The prefix is on the line already: a word fits when it fits the
    // residue and the prefix together.
    LetterCounts with = residue_;
    for (const char c : prefix) with.Add(c - 'A');
    const LetterShape shape = with.ResidueShape();
    const auto [first, last] = store_.PrefixRange(prefix);
    for (std::uint32_t i = first; i < last; ++i) {
      if (store_.Length(i) > prefixLength && store_.Fits(i, with, shape) && !LeftOut(i)) {
        ++count;
        Offer(KeyOf(Score(i, prefixLength, prefixVowels), i), room);
      }
    }
  }
  std::sort(keys_.begin(), keys_.end());
  return count;
}

bool WordRanker::LookAhead(std::string_view prefix, int wanted, PartsEngine& lookAhead) {
  keptByLookAhead_ = wanted;  // nothing to ask: nothing to look further for
  if (keys_.empty()) return false;
  if (prefix != askedPrefix_) {
    asked_.clear();
    askedPrefix_ = prefix;
  }
  const int prefixLength = static_cast<int>(prefix.size());
  if (prefix.empty()) {
    // A residue that cannot be used up leaves a dead end after every word:
    // nothing to tell them apart by.
    if (!wholeVerdict_) {
      wholeVerdict_ = NoWayToUseUp(residue_, summary_) ? UseUp::No : UseUp::Unknown;
      if (*wholeVerdict_ != UseUp::No)
        wholeVerdict_ = lookAhead.CanUseUp(residue_, residue_, StepsPerQuestion(residue_.total));
    }
    if (*wholeVerdict_ == UseUp::No) return false;
  }
  // The candidates in the order of their scores, one by one until wanted
  // of them were not lowered: a lowered score is final, and the candidates
  // not asked about score no more than the last one that was not lowered,
  // so the first wanted after sorting again are final whatever wanted is.
  // The verdicts are kept for the next pages of the same residue.
  const bool doubtUnknown = prefix.empty() && *wholeVerdict_ == UseUp::Yes;
  bool lowered = false;
  int kept = 0;
  for (int r = 0; r < static_cast<int>(keys_.size()) && kept < wanted; ++r) {
    const std::optional<UseUp> verdict = VerdictOf(r, prefixLength, lookAhead);
    if (!verdict) break;
    // Unproved after a word while the whole residue is proved usable: below
    // the words proved to keep it usable, above the proved dead ends.
    if (*verdict == UseUp::No || (*verdict == UseUp::Unknown && doubtUnknown)) {
      const int penalty = *verdict == UseUp::No ? rank::kDeadEndPenalty : kUnprovedPenalty;
      keys_[r] = KeyOf(RankedScore(r) - penalty, Ranked(r));
      lowered = true;
    } else {
      ++kept;
    }
  }
  keptByLookAhead_ = kept;
  return lowered;
}

std::optional<UseUp> WordRanker::VerdictOf(int r, int prefixLength, PartsEngine& lookAhead) {
  const std::uint32_t word = Ranked(r);
  const std::size_t at = static_cast<std::size_t>(r);
  if (at < asked_.size()) {
    if (asked_[at].word == word) return asked_[at].answer;
    asked_.resize(at);  // another order (cannot happen on one scan): asked anew
  }
  // The residue's own question (no prefix) is one of them.
  const int asked = static_cast<int>(asked_.size()) + 1;
  const int longQuestions = LookAheadQuestions(residue_.total);
  if (asked >= longQuestions + kShortQuestions) return std::nullopt;
  const long long steps =
      asked < longQuestions ? StepsPerQuestion(residue_.total) : rank::kLookAheadMinSteps;
  const UseUp answer = lookAhead.CanUseUp(residue_, PartLeft(word, prefixLength), steps);
  asked_.push_back({word, answer});
  return answer;
}

int WordRanker::RankedScore(int r) const {
  return ScoreOfKey(keys_[r]);
}
