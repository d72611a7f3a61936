// SPDX-License-Identifier: MIT
// The word games of the puzzle pages that hold between two words or
// phrases: anagramma, scarto, zeppa, cambio, scambio, spostamento,
// bifronte, antipodo. The letter games look at the letters alone (blanks
// left out); the words count only to name an anagram of phrases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class WordGame {
  Anagramma,          // two single words: the same letters in another order
  AnagrammaAFrase,    // one side a single word, the other several
  FraseAnagrammata,   // both sides several words
  Scarto,             // the second is the first less one letter, the order kept
  ScartoAnagrammato,  // less one letter, the rest in another order
  Zeppa,              // the second is the first with one letter more, the order kept
  ZeppaAnagrammata,   // one letter more, the rest in another order
  Cambio,             // the same length, one letter changed in its place
  Scambio,            // two letters exchange their places
  Spostamento,        // one letter moved elsewhere (when that is no scambio)
  Bifronte,           // the second is the first read backwards
  Antipodo,           // the first letter stays, the rest read backwards
};

// One game that holds, with what shows it on these two. Positions count
// the letters from 1, blanks left out.
struct GameFound {
  WordGame game;
  char letter = 0;       // the letter dropped, added, changed, moved, or kept first
  char otherLetter = 0;  // cambio: what it becomes; scambio: the letter it trades with
  int position = 0;      // scarto, cambio, scambio, spostamento: in the first; zeppa: in the second
  int otherPosition = 0;  // scambio: the other place; spostamento: where the letter goes
  int letters = 0;        // the anagrams: how many letters

  friend bool operator==(const GameFound&, const GameFound&) = default;
};

struct LetterCount {
  char letter;
  int count;

  friend bool operator==(const LetterCount&, const LetterCount&) = default;
};

struct WordComparison {
  std::string first;  // folded: capitals A-Z and single blanks
  std::string second;
  std::vector<GameFound> games;      // in the order of WordGame
  std::vector<LetterCount> lacking;  // letters of the first the second lacks, A to Z
  std::vector<LetterCount> inMore;   // letters the second has in more, A to Z
  bool sameLetters = false;          // the same letters in the same order: no game
  // One letter changed for another and the two are an anagram (when that
  // is no cambio, which says it already).
  bool almostAnagram = false;
};

// A typed line folded as a phrase is (accents off, capitals, letters
// only), with an apostrophe parting an elided word from the next
// ("L'ORA" is two words, L ORA).
std::string FoldForGames(std::string_view text);

// Compares two typed lines (code page 850), folding both first.
WordComparison CompareWords(std::string_view first, std::string_view second);

// Whether any game holds: an anagram (of any name), a scarto or a zeppa
// (the order kept or not), a cambio, a scambio, a spostamento, a bifronte
// or an antipodo. This is what a script checking candidates asks.
bool HoldsAGame(const WordComparison& comparison);
