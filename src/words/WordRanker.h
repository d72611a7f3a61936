// SPDX-License-Identifier: MIT
// The fit query and the ranking: which words of the dictionary can be made
// from a residue (after a prefix, when one is typed), in the order the panel
// lists them: by length, hard letters, vowel balance and how common the
// word is, and after a look-ahead that puts the words after which the
// residue cannot be used up at all further down. The buffers are kept
// between queries, so a query allocates nothing once they have grown to the
// dictionary's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "words/LetterCounts.h"
#include "words/PartsEngine.h"
#include "words/ResidueSignal.h"
#include "words/WordStore.h"

class WordRanker {
 public:
  // store must outlive the ranker.
  explicit WordRanker(const WordStore& store);

  // Words to leave out of every query as if the store did not hold them:
  // leftOut[i] non-zero for word i, or empty for none. Must outlive the
  // ranker's next queries; a change takes effect at the next Scan.
  void LeaveOut(const std::vector<std::uint8_t>& leftOut) { leftOut_ = &leftOut; }
  // How common each word is: its frequency class (WordClasses), one per
  // word of the store; without them every word counts as the commonest.
  // The user's own words count as the commonest whatever their class.
  // Takes effect at the next Scan.
  void SetClasses(const std::vector<std::uint8_t>& classes);

  // Scans the whole dictionary against residue: the fitting words, the
  // letters they use and the rarity of each letter among them.
  void Scan(const LetterCounts& residue);
  // After Scan: ranks the words that begin with prefix (longer than it)
  // and whose other letters fit the residue, so that at least the first
  // wanted ranks are final. With lookAhead, the best candidates after which
  // the residue provably cannot be used up go further down. Returns how
  // many words fit.
  int Rank(std::string_view prefix, int wanted, PartsEngine* lookAhead = nullptr);
  // The word number at rank r (0 best), r < the wanted count of Rank and
  // r < the count it returned.
  std::uint32_t Ranked(int r) const { return static_cast<std::uint32_t>(keys_[r]); }
  // The score of the word at rank r (for tests and tuning).
  int RankedScore(int r) const;

  const LetterCounts& Residue() const { return residue_; }
  const FitSummary& Summary() const { return summary_; }
  // The words fitting the residue (no prefix), alphabetical.
  const std::vector<std::uint32_t>& Fitting() const { return fitting_; }

  // How many words fit residue: the bare scan the ranking is measured against.
  static int CountFitting(const WordStore& store, const LetterCounts& residue);

 private:
  int Score(std::uint32_t word, int prefixLength, int prefixVowels) const;
  // The residue less the letters the word takes (those after the prefix).
  LetterCounts PartLeft(std::uint32_t word, int prefixLength) const;
  // Lowers the candidates after which the residue is a dead end, the best
  // first, until wanted of them are not lowered or the questions run out.
  // Returns whether it lowered any.
  bool LookAhead(std::string_view prefix, int wanted, PartsEngine& lookAhead);
  // The best room candidates for prefix into keys_, sorted; returns how
  // many words fit.
  int Gather(std::string_view prefix, std::size_t room);
  // The look-ahead's verdict on the candidate at rank r: the one given
  // before for this residue and prefix, or the engine's answer; nothing
  // when the questions ran out.
  std::optional<UseUp> VerdictOf(int r, int prefixLength, PartsEngine& lookAhead);
  void BuildBaseTable(int prefixLength);
  // What Scan counts of the fitting words: how many hold each letter, the
  // letters any holds, the pairs of length and vowel count they have (bit
  // v of kinds[length]: a word of that length with v vowels), and how many
  // have each length.
  // No word of the store is longer than a phrase.
  static constexpr int kMaxWordLetters = kMaxPhraseLength;
  struct FitCounts {
    int holding[26] = {};
    std::uint32_t usable = 0;
    std::uint64_t kinds[kMaxWordLetters + 1][2] = {};
    std::uint32_t perLength[kMaxWordLetters + 2] = {};
  };
  // The steps of Scan: the fitting words, their counts, the fitting words
  // by length, the summary's vowel shares, the letters' rarity.
  void FindFitting();
  void CountFitting(FitCounts& counts);
  void IndexByLength(const FitCounts& counts);
  void SummarizeKinds(const FitCounts& counts);
  void RateLetters(const FitCounts& counts);
  // Keeps key among the best room keys of the heap in keys_.
  void Offer(std::uint64_t key, std::size_t room);

  bool LeftOut(std::uint32_t word) const {
    return leftOut_ && !leftOut_->empty() && (*leftOut_)[word] != 0;
  }

  const WordStore& store_;
  const std::vector<std::uint8_t>* leftOut_ = nullptr;
  // What a word loses for its rarity (and for being a name), per word.
  std::vector<std::int16_t> rarity_;
  // The least rarity_ among the fitting words of each length (Scan).
  std::vector<int> leastRarity_;
  LetterCounts residue_;
  LetterShape shape_;
  FitSummary summary_;
  std::vector<std::uint32_t> fitting_;
  // The fitting words by length: those of length n are
  // byLength_[lengthStart_[n], lengthStart_[n + 1]).
  std::vector<std::uint32_t> byLength_;
  std::vector<std::uint32_t> lengthStart_, lengthNext_;
  // The residue's letters by rarity, hardest first, and their running sums.
  std::vector<int> hardest_, hardSum_;
  int hard_[26] = {};  // points per taken letter, from its rarity
  // base_[taken * stride_ + vowels taken]: length, vowel share and the
  // uses-up bonus of a word by what it takes.
  std::vector<int> base_;
  int stride_ = 0;
  // Ranking keys: (ceiling - score) << 32 | word number, so that ascending
  // keys are best first and ties go alphabetically. A heap while ranking,
  // then sorted.
  std::vector<std::uint64_t> keys_;
  // The look-ahead's verdicts for the residue scanned and askedPrefix_, in
  // the order asked (the candidates best first), so that the pages of one
  // residue see the same verdicts; wholeVerdict_ is the residue's own.
  struct Verdict {
    std::uint32_t word = 0;
    UseUp answer = UseUp::Unknown;
  };
  std::vector<Verdict> asked_;
  std::string askedPrefix_;
  std::optional<UseUp> wholeVerdict_;
  // The candidates the last LookAhead did not lower.
  int keptByLookAhead_ = 0;
};
