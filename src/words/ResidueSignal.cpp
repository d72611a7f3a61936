// SPDX-License-Identifier: MIT
#include "words/ResidueSignal.h"

namespace {

constexpr std::size_t kSignalWidth = 35;
constexpr int kShareFromLetters = 20;
constexpr int kLowestShare = 35, kHighestShare = 60;

enum class Balance { Holdable, TooManyConsonants, TooManyVowels };

Balance BalanceOf(const LetterCounts& residue, const FitSummary& fits) {
  const long long consonants = residue.total - residue.vowels, vowels = residue.vowels;
  // The two fractions are compared by cross-multiplying, so a residue without vowels needs no
  // division by zero. CANENNNNCC has 8 consonants and 2 vowels; with a best word of 1 / 1, 8 * 1 >
  // 1 * 2.
  if (consonants * fits.perVowels > static_cast<long long>(fits.mostConsonants) * vowels) {
    return Balance::TooManyConsonants;
  }
  // An all-vowel word can take up surplus vowels at no cost in consonants, so the ratio then
  // proves nothing.
  if (!fits.allVowelWord &&
      vowels * fits.perConsonants > static_cast<long long>(fits.mostVowels) * consonants) {
    return Balance::TooManyVowels;
  }
  return Balance::Holdable;
}

std::uint32_t UnusableLetters(const LetterCounts& residue, const FitSummary& fits) {
  // Inverting usable also sets the bits above Z; the last mask keeps the 26 letters alone.
  return residue.Shape().once & ~fits.usable & ((1u << 26) - 1);
}

}  // namespace

bool NoWayToUseUp(const LetterCounts& residue, const FitSummary& fits) {
  return residue.total > 0 &&
         (UnusableLetters(residue, fits) != 0 || BalanceOf(residue, fits) != Balance::Holdable);
}

std::string ResidueSignal(const LetterCounts& residue, const FitSummary& fits) {
  if (residue.total == 0) return {};
  const std::uint32_t unusable = UnusableLetters(residue, fits);
  if (unusable != 0) {
    std::string text = "Lettere inutilizzabili: ";
    for (int l = 0; l < 26; ++l) {
      if ((unusable >> l) & 1) text += static_cast<char>('A' + l);
    }
    // The label takes 24 characters, which leaves room for 11 letters.
    if (text.size() > kSignalWidth) text.resize(kSignalWidth);
    return text;
  }
  switch (BalanceOf(residue, fits)) {
    case Balance::TooManyConsonants:
      return "Troppe consonanti";
    case Balance::TooManyVowels:
      return "Troppe vocali";
    case Balance::Holdable:
      break;
  }
  if (residue.total >= kShareFromLetters) {
    // Rounds to the nearest whole in integers: 6 vowels of 21 give (1200 + 21) / 42 = 29. The
    // bounds test this rounded value, so 34.5% counts as 35 and stays silent.
    const int percent = (200 * residue.vowels + residue.total) / (2 * residue.total);
    if (percent < kLowestShare || percent > kHighestShare)
      return "Vocali " + std::to_string(percent) + "%";
  }
  return {};
}
