// SPDX-License-Identifier: MIT
#include "core/WordGameLines.h"

#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// "4ª", as the place of a letter is said.
std::string Ordinal(int place) {
  // The ª is outside ASCII, so it goes through _cp850 to match the code page of the finished line.
  return std::to_string(place) + std::string("ª"_cp850);
}

// Gives a string rather than a char: "tolta la " + 'R' would be pointer arithmetic on the literal,
// not a joined text.
std::string Letter(char letter) {
  return std::string(1, letter);
}

std::string GameText(const GameFound& g) {
  // Each case reads only the fields CompareWords fills for that game. PORZIONE and POZIONE give
  // letter R, position 3: "tolta la R (3ª lettera della prima)".
  switch (g.game) {
    case WordGame::Anagramma:
    case WordGame::AnagrammaAFrase:
    case WordGame::FraseAnagrammata:
      return "le stesse " + std::to_string(g.letters) + " lettere in un altro ordine";
    case WordGame::Scarto:
      return "tolta la " + Letter(g.letter) + " (" + Ordinal(g.position) + " lettera della prima)";
    case WordGame::ScartoAnagrammato:
      // No place is named: with the rest reordered, CompareWords leaves position at 0.
      return "tolta una " + Letter(g.letter) + ", le altre lettere in un altro ordine";
    case WordGame::Zeppa:
      // Here the position counts in the second word: SONO, SUONO gives U at 2.
      return "aggiunta la " + Letter(g.letter) + " (" + Ordinal(g.position) +
             " lettera della seconda)";
    case WordGame::ZeppaAnagrammata:
      return "aggiunta una " + Letter(g.letter) + ", le altre lettere in un altro ordine";
    case WordGame::Cambio:
      return "la " + Letter(g.letter) + " (" + Ordinal(g.position) + " lettera) diventa " +
             Letter(g.otherLetter);
    case WordGame::Scambio:
      return "la " + Letter(g.letter) + " (" + Ordinal(g.position) + " lettera) e la " +
             Letter(g.otherLetter) + " (" + Ordinal(g.otherPosition) + ") si scambiano il posto";
    case WordGame::Spostamento:
      // From the place in the first to the place in the second: ISTMO, MISTO moves the M from 4 to
      // 1.
      return "la " + Letter(g.letter) + " passa dalla " + Ordinal(g.position) + " alla " +
             Ordinal(g.otherPosition) + " lettera";
    case WordGame::Bifronte:
      return "la prima letta da destra a sinistra";
    case WordGame::Antipodo:
      return "la " + Letter(g.letter) + " resta in testa, il resto letto da destra a sinistra";
  }
  // Reached only by a value that is none of the enumerators, as each of them returns above.
  return {};
}

// "B (1), R (2)": each letter with its count.
std::string LetterList(const std::vector<LetterCount>& letters) {
  std::string text;
  for (const LetterCount& l : letters) {
    if (!text.empty()) text += ", ";
    text += Letter(l.letter) + " (" + std::to_string(l.count) + ")";
  }
  return text;
}

}  // namespace

std::string GameName(WordGame game) {
  switch (game) {
    case WordGame::Anagramma:
      return "anagramma";
    case WordGame::AnagrammaAFrase:
      return "anagramma a frase";
    case WordGame::FraseAnagrammata:
      return "frase anagrammata";
    case WordGame::Scarto:
      return "scarto";
    case WordGame::ScartoAnagrammato:
      return "scarto anagrammato";
    case WordGame::Zeppa:
      return "zeppa";
    case WordGame::ZeppaAnagrammata:
      return "zeppa anagrammata";
    case WordGame::Cambio:
      return "cambio";
    case WordGame::Scambio:
      return "scambio";
    case WordGame::Spostamento:
      return "spostamento";
    case WordGame::Bifronte:
      return "bifronte";
    case WordGame::Antipodo:
      return "antipodo";
  }
  return {};
}

std::vector<ComparisonLine> ComparisonLines(const WordComparison& c) {
  std::vector<ComparisonLine> lines;
  for (const GameFound& g : c.games) lines.push_back({GameName(g.game), GameText(g)});
  if (c.games.empty()) {
    // sameLetters is set only when no game is looked for, so it matters only here. With an empty
    // side it stays false and the head stands alone.
    lines.push_back({"nessun gioco", c.sameLetters ? "le stesse lettere nello stesso ordine" : ""});
  }
  // These lines also follow a game: BERSAGLIO, GIRASOLE gives the scarto anagrammato, then
  // "mancano: B (1)". An anagram has both lists empty and adds neither.
  if (!c.lacking.empty()) lines.push_back({"mancano", LetterList(c.lacking)});
  if (!c.inMore.empty()) lines.push_back({std::string("in più"_cp850), LetterList(c.inMore)});
  if (c.almostAnagram) {
    // almostAnagram is set only when each list totals one letter, so both front() calls have an
    // element. GERMANO, MARENTO lacks G and has T in more: "una T al posto di una G".
    lines.push_back({"quasi un anagramma", "nella seconda una " + Letter(c.inMore.front().letter) +
                                               " al posto di una " +
                                               Letter(c.lacking.front().letter)});
  }
  return lines;
}

std::string JoinedLine(const ComparisonLine& line) {
  return line.text.empty() ? line.head : line.head + ": " + line.text;
}
