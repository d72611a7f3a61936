// SPDX-License-Identifier: MIT
// Every weight of the ranking of fitting words, in one place. A word's score
// counts only the letters it takes from the residue (with a prefix typed,
// the prefix is on the anagram line already). Higher scores come first;
// equal scores go alphabetically.
#pragma once

namespace rank {

// Each letter taken from the residue: longer words first, all else equal.
constexpr int kPerLetter = 100;

// Hard letters: each letter taken scores this much per bit of its rarity,
// log2(fitting words / fitting words that hold the letter), so a letter that
// few fitting words contain scores high. In a rich residue E has about half
// a bit and Q or Z six or seven, which is worth most of a letter of length:
// a word that places the Q ranks above one a letter longer that does not.
constexpr int kHardPerBit = 12;

// The vowel share of the letters left, moved toward 45%: points for each
// percentage point by which the word brings it closer (or takes off when it
// moves it away).
constexpr int kVowelTargetPercent = 45;
constexpr int kVowelPerPoint = 4;

// A name (a capital first letter in its list): a letter and a half lower,
// so that it comes after the words of its letters that are about as
// common (ROMA, class 7, after RAMO, class 11).
constexpr int kNamePenalty = 150;

// The word uses up the residue: the anagram is complete with it.
constexpr int kUsesUpBonus = 300;

// How common the word is, by its frequency class (0 for the commonest, one
// more for every halving of the frequency, 16 for a word the frequency file
// lacks). Each class costs kPerClass, a quarter of a letter: among everyday
// words (DI 0, MARE 9, PARADISO 11, SENTIMENTO 12) length still counts
// most. Beyond kCommonClasses each class costs kPerRareClass more: a word of
// class 14 loses to one of class 9 up to three letters longer, and the rare
// forms the file lacks (PERSONALIZZEREMMO) need some six letters more than
// a common word (class 10) to come before it.
constexpr int kPerClass = 25;
constexpr int kCommonClasses = 12;
constexpr int kPerRareClass = 100;
constexpr int ClassPenalty(int cls) {
  return kPerClass * cls + kPerRareClass * (cls > kCommonClasses ? cls - kCommonClasses : 0);
}
// The class of a word of the user's own PAROLE.TXT: the commonest, since
// the user wants it (the frequency file knows nothing of most of them).
constexpr int kUserWordClass = 0;

// The word leaves a residue that no words can use up (the look-ahead proved
// it): below every word that keeps the anagram possible, bar words some
// twenty letters longer.
constexpr int kDeadEndPenalty = 2000;

// The look-ahead's questions to the whole-anagram search, the best
// candidates first (those the panel shows): each may take
// kLookAheadStepsPerLetter steps per letter of the residue, within the
// bounds below (a dead end of 14 letters shows in a few hundred steps, one
// of 25 letters in up to some thirty thousand: the engine's memo of dead
// ends, shared by the questions, shortens the later ones), and all the
// questions on one residue and prefix together at most
// kLookAheadStepsPerKey steps: some 2 ns a step, so five milliseconds at
// the very worst, far less as a rule. A question that runs out of steps
// leaves the word where it is: only a proof lowers it.
constexpr long long kLookAheadStepsPerLetter = 2'000;
constexpr long long kLookAheadMinSteps = 4'000;
constexpr long long kLookAheadMaxSteps = 50'000;
constexpr long long kLookAheadStepsPerKey = 2'000'000;

}  // namespace rank

// The cost of a whole anagram (the F3 view, the completion rows): the sum
// of its words' costs, each word kPerWord and its own cost (WordCosts),
// less what its articles that agree with their nouns save, plus what its
// lone articles cost. Lower comes first.
namespace rank::whole {

// Each word: four common words (class 9) cost 4 * (16 + 9) = 100, five of
// them 125, so fewer words still win when theirs are as common, but five
// everyday words (class 6, 110) come before four rare ones (class 14: 4 *
// (16 + 18) = 136). The larger the share, the sooner the best-only search
// can stop adding words.
constexpr int kPerWord = 16;
// A word's class (Frequency.h: 0 the commonest, 16 one the file lacks),
// and beyond kCommonClasses two more for each class: the rare words lose
// fast.
constexpr int kCommonClasses = 12;
constexpr int ClassCost(int cls) {
  return cls + (cls > kCommonClasses ? 2 * (cls - kCommonClasses) : 0);
}
// A name, a one-letter word (E, A, O ...), and a verb form no one writes
// in a phrase (the morphology file's: CANTEREMMO, CANTASTE, CANTASSIMO):
// each as much more as a few classes.
constexpr int kName = 6;
constexpr int kOneLetter = 10;
constexpr int kRareVerb = 20;
// An article or articled preposition that agrees with a noun or adjective
// of the anagram (LA VITA, DEL LAGO): most of its kPerWord back, for at
// most kMostAgreements of them. Never more than kPerWord, so an
// anagram's cost never falls below 0.
constexpr int kAgreement = 6;
constexpr int kMostAgreements = 2;
constexpr int kMostBonus = kAgreement * kMostAgreements;
// An article that agrees with no word of the anagram (NELLA SCORDEREMO).
constexpr int kLoneArticle = 4;

}  // namespace rank::whole
