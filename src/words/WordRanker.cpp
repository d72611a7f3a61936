// SPDX-License-Identifier: MIT
#include "words/WordRanker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "words/RankWeights.h"

namespace {

constexpr std::int64_t kScoreCeiling = std::int64_t{1} << 30;

std::uint64_t KeyOf(int score, std::uint32_t word) {
  return (static_cast<std::uint64_t>(kScoreCeiling - score) << 32) | word;
}

// Per mille of vowels among letters (0 for none).
int VowelPerMille(int vowels, int letters) {
  return letters == 0 ? 0 : 1000 * vowels / letters;
}

}  // namespace

WordRanker::WordRanker(const WordStore& store) : store_(store) {
  fitting_.reserve(store.size());
  keys_.reserve(store.size());
}

int WordRanker::CountFitting(const WordStore& store, const LetterCounts& residue) {
  const LetterShape shape = residue.ResidueShape();
  int count = 0;
  for (std::uint32_t i = 0; i < store.size(); ++i) count += store.Fits(i, residue, shape);
  return count;
}

void WordRanker::Scan(const LetterCounts& residue) {
  residue_ = residue;
  shape_ = residue.ResidueShape();
  summary_ = FitSummary{};
  fitting_.clear();
  int holding[26] = {};
  std::uint32_t usable = 0;
  for (std::uint32_t i = 0; i < store_.size(); ++i) {
    if (!store_.Fits(i, residue_, shape_)) continue;
    fitting_.push_back(i);
    std::uint32_t letters = store_.Shape(i).once;
    usable |= letters;
    while (letters) {
      ++holding[std::countr_zero(letters)];
      letters &= letters - 1;
    }
    const int vowels = store_.Vowels(i), consonants = store_.Length(i) - vowels;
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
  summary_.usable = usable;
  // Rarity in bits; a letter no fitting word holds counts as rarer than any.
  const double all = static_cast<double>(fitting_.size());
  const double rarest = std::log2(all + 1.0) + 1.0;
  for (int l = 0; l < 26; ++l) {
    const double bits = holding[l] > 0 ? std::log2(all / holding[l]) : rarest;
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
  if (store_.IsName(word)) score -= rank::kNamePenalty;
  return score;
}

int WordRanker::StrandedLetters(std::uint32_t word, int prefixLength) const {
  LetterCounts left = residue_;
  const std::string_view text = store_.Word(word);
  for (std::size_t k = static_cast<std::size_t>(prefixLength); k < text.size(); ++k)
    left.Remove(text[k] - 'A');
  if (left.total == 0) return 0;
  const LetterShape shape = left.ResidueShape();
  int stranded = 0;
  std::uint32_t letters = shape.once & summary_.usable;
  while (letters) {
    const int l = std::countr_zero(letters);
    letters &= letters - 1;
    bool taken = false;
    for (const std::uint32_t other : store_.WithLetter(l)) {
      if (store_.Length(other) > left.total) break;
      if (store_.Fits(other, left, shape)) {
        taken = true;
        break;
      }
    }
    stranded += !taken;
  }
  return stranded;
}

int WordRanker::Rank(std::string_view prefix, int wanted) {
  const int prefixLength = static_cast<int>(prefix.size());
  const int prefixVowels = LetterCounts::Of(prefix).vowels;
  keys_.clear();
  if (residue_.total == 0) return 0;
  BuildBaseTable(prefixLength);
  if (prefix.empty()) {
    for (const std::uint32_t i : fitting_) keys_.push_back(KeyOf(Score(i, 0, 0), i));
  } else {
    // The prefix is on the line already: a word fits when it fits the
    // residue and the prefix together.
    LetterCounts with = residue_;
    for (const char c : prefix) with.Add(c - 'A');
    const LetterShape shape = with.ResidueShape();
    const auto [first, last] = store_.PrefixRange(prefix);
    for (std::uint32_t i = first; i < last; ++i) {
      if (store_.Length(i) > prefixLength && store_.Fits(i, with, shape)) {
        keys_.push_back(KeyOf(Score(i, prefixLength, prefixVowels), i));
      }
    }
  }
  const int count = static_cast<int>(keys_.size());
  // The best candidates by score, then the look-ahead on the first few. A
  // penalty only lowers a score, and at least wanted entries of the sorted
  // part are not penalised, so its first wanted entries are final.
  const int sorted = std::min(count, std::max(wanted, 0) + rank::kLookAhead);
  std::partial_sort(keys_.begin(), keys_.begin() + sorted, keys_.end());
  const int looked = std::min(count, rank::kLookAhead);
  bool changed = false;
  for (int r = 0; r < looked; ++r) {
    const std::uint32_t word = Ranked(r);
    const int stranded = StrandedLetters(word, prefixLength);
    if (stranded > 0) {
      keys_[r] = KeyOf(RankedScore(r) - stranded * rank::kStrandedPenalty, word);
      changed = true;
    }
  }
  if (changed) std::sort(keys_.begin(), keys_.begin() + sorted);
  return count;
}

int WordRanker::RankedScore(int r) const {
  return static_cast<int>(kScoreCeiling - static_cast<std::int64_t>(keys_[r] >> 32));
}
