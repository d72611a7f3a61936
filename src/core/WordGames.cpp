// SPDX-License-Identifier: MIT
#include "core/WordGames.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/NormalizePhrase.h"

namespace {

using Counts = std::array<int, 26>;

Counts CountLetters(std::string_view letters) {
  Counts counts{};
  for (const char c : letters) ++counts[static_cast<std::size_t>(c - 'A')];
  return counts;
}

std::string LettersOf(std::string_view folded) {
  std::string letters;
  for (const char c : folded) {
    if (c != ' ') letters += c;
  }
  return letters;
}

int WordCount(std::string_view folded) {
  if (folded.empty()) return 0;
  return static_cast<int>(std::count(folded.begin(), folded.end(), ' ')) + 1;
}

// The first place where a and b differ (the shorter length when one is
// the start of the other).
std::size_t FirstDifference(std::string_view a, std::string_view b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

int Place(std::size_t index) {
  return static_cast<int>(index) + 1;
}

// b is a with the letter at the returned index taken out, the order kept.
std::optional<std::size_t> DroppedAt(std::string_view a, std::string_view b) {
  if (a.size() != b.size() + 1) return std::nullopt;
  const std::size_t i = FirstDifference(a, b);
  if (a.substr(i + 1) != b.substr(i)) return std::nullopt;
  return i;
}

WordGame AnagramName(int firstWords, int secondWords) {
  if (firstWords == 1 && secondWords == 1) return WordGame::Anagramma;
  if (firstWords > 1 && secondWords > 1) return WordGame::FraseAnagrammata;
  return WordGame::AnagrammaAFrase;
}

// The places where two words of one length differ, up to three (enough to
// tell a cambio and a scambio from anything else).
std::vector<std::size_t> Differences(std::string_view a, std::string_view b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < a.size() && at.size() < 3; ++i) {
    if (a[i] != b[i]) at.push_back(i);
  }
  return at;
}

// One letter of a taken out and put back elsewhere gives b. Only the
// stretch from the first to the last difference can have moved: a letter
// carried past equal letters moves as well from the stretch's end.
std::optional<GameFound> Moved(std::string_view a, std::string_view b) {
  const std::size_t p = FirstDifference(a, b);
  std::size_t q = a.size() - 1;
  while (a[q] == b[q]) --q;
  const std::size_t span = q - p;
  if (b[q] == a[p] && a.substr(p + 1, span) == b.substr(p, span)) {
    return GameFound{WordGame::Spostamento, a[p], 0, Place(p), Place(q), 0};
  }
  if (b[p] == a[q] && a.substr(p, span) == b.substr(p + 1, span)) {
    return GameFound{WordGame::Spostamento, a[q], 0, Place(q), Place(p), 0};
  }
  return std::nullopt;
}

// The games of two different orders of the same letters.
void AddReorderings(std::string_view a, std::string_view b, std::vector<GameFound>& games) {
  const std::vector<std::size_t> at = Differences(a, b);
  // Two places that differ in an anagram have traded their letters. A
  // letter moved next door, or past letters all equal to the one it
  // trades with, is that same scambio: it is named once, as a scambio.
  if (at.size() == 2) {
    games.push_back({WordGame::Scambio, a[at[0]], a[at[1]], Place(at[0]), Place(at[1]), 0});
  } else if (const std::optional<GameFound> moved = Moved(a, b)) {
    games.push_back(*moved);
  }
  if (std::equal(a.rbegin(), a.rend(), b.begin(), b.end())) {
    games.push_back({WordGame::Bifronte});
  }
  if (a[0] == b[0] && std::equal(a.rbegin(), a.rend() - 1, b.begin() + 1, b.end())) {
    games.push_back({WordGame::Antipodo, a[0]});
  }
}

// The letter that the counts of the first have once more than those of
// the second (or the other way round).
char OnlyLetter(const std::vector<LetterCount>& letters) {
  return letters.front().letter;
}

int Total(const std::vector<LetterCount>& letters) {
  int total = 0;
  for (const LetterCount& l : letters) total += l.count;
  return total;
}

void CountDifferences(std::string_view a, std::string_view b, WordComparison& c) {
  const Counts ca = CountLetters(a);
  const Counts cb = CountLetters(b);
  for (std::size_t i = 0; i < ca.size(); ++i) {
    const char letter = static_cast<char>('A' + i);
    if (ca[i] > cb[i]) c.lacking.push_back({letter, ca[i] - cb[i]});
    if (cb[i] > ca[i]) c.inMore.push_back({letter, cb[i] - ca[i]});
  }
}

// The games of letters one more, one less or one changed.
void AddOneLetterGames(std::string_view a, std::string_view b, WordComparison& c) {
  const int lacking = Total(c.lacking);
  const int inMore = Total(c.inMore);
  if (lacking == 1 && inMore == 0) {
    if (const auto i = DroppedAt(a, b)) {
      c.games.push_back({WordGame::Scarto, a[*i], 0, Place(*i)});
    } else {
      c.games.push_back({WordGame::ScartoAnagrammato, OnlyLetter(c.lacking)});
    }
  } else if (lacking == 0 && inMore == 1) {
    if (const auto i = DroppedAt(b, a)) {
      c.games.push_back({WordGame::Zeppa, b[*i], 0, Place(*i)});
    } else {
      c.games.push_back({WordGame::ZeppaAnagrammata, OnlyLetter(c.inMore)});
    }
  } else if (lacking == 1 && inMore == 1) {
    const std::vector<std::size_t> at =
        a.size() == b.size() ? Differences(a, b) : std::vector<std::size_t>{};
    if (at.size() == 1) {
      c.games.push_back({WordGame::Cambio, a[at[0]], b[at[0]], Place(at[0])});
    } else {
      c.almostAnagram = true;
    }
  }
}

}  // namespace

std::string FoldForGames(std::string_view text) {
  std::string spaced(text);
  std::replace(spaced.begin(), spaced.end(), '\'', ' ');
  return NormalizePhrase(spaced);
}

WordComparison CompareWords(std::string_view first, std::string_view second) {
  WordComparison c;
  c.first = FoldForGames(first);
  c.second = FoldForGames(second);
  const std::string a = LettersOf(c.first);
  const std::string b = LettersOf(c.second);
  if (a.empty() || b.empty()) {
    CountDifferences(a, b, c);
    return c;
  }
  if (a == b) {
    c.sameLetters = true;
    return c;
  }
  CountDifferences(a, b, c);
  if (c.lacking.empty() && c.inMore.empty()) {
    c.games.push_back({AnagramName(WordCount(c.first), WordCount(c.second)), 0, 0, 0, 0,
                       static_cast<int>(a.size())});
    AddReorderings(a, b, c.games);
  } else {
    AddOneLetterGames(a, b, c);
  }
  return c;
}

bool HoldsAGame(const WordComparison& comparison) { return !comparison.games.empty(); }
