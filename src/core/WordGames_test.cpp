// SPDX-License-Identifier: MIT
#include "core/WordGames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WordGameLines.h"
#include "screen/Cp850.h"

namespace {

// The comparison as --confronta prints it, in UTF-8.
std::vector<std::string> Lines(const std::string& first, const std::string& second) {
  std::vector<std::string> lines;
  for (const ComparisonLine& line : ComparisonLines(CompareWords(first, second))) {
    lines.push_back(cp850::ToUtf8(JoinedLine(line)));
  }
  return lines;
}

struct GamesCase {
  std::string first, second;  // as typed (code page 850)
  std::vector<std::string> want;
};

TEST(WordGames, EachGameOnItsExampleAndItsNearMisses) {
  const GamesCase cases[] = {
      // The examples of the puzzle pages.
      {"GERMANO", "MARENGO", {"anagramma: le stesse 7 lettere in un altro ordine"}},
      {"BERSAGLIO",
       "GIRASOLE",
       {"scarto anagrammato: tolta una B, le altre lettere in un altro ordine", "mancano: B (1)"}},
      {"PORZIONE", "POZIONE", {"scarto: tolta la R (3ª lettera della prima)", "mancano: R (1)"}},
      {"SONO", "SUONO", {"zeppa: aggiunta la U (2ª lettera della seconda)", "in più: U (1)"}},
      {"GIRASOLE",
       "BERSAGLIO",
       {"zeppa anagrammata: aggiunta una B, le altre lettere in un altro ordine", "in più: B (1)"}},
      {"CASTORO",
       "COSTORO",
       {"cambio: la A (2ª lettera) diventa O", "mancano: A (1)", "in più: O (1)"}},
      {"SORTE",
       "SERTO",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "scambio: la O (2ª lettera) e la E (5ª) si scambiano il posto"}},
      {"ORGANO",
       "ONAGRO",
       {"anagramma: le stesse 6 lettere in un altro ordine",
        "bifronte: la prima letta da destra a sinistra"}},
      // BALLO, BOLLA: the A and the O trade places too.
      {"BALLO",
       "BOLLA",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "scambio: la A (2ª lettera) e la O (5ª) si scambiano il posto",
        "antipodo: la B resta in testa, il resto letto da destra a sinistra"}},
      {"ISTMO",
       "MISTO",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "spostamento: la M passa dalla 4ª alla 1ª lettera"}},
      {"RASPO",
       "ASPRO",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "spostamento: la R passa dalla 1ª alla 4ª lettera"}},
      {"CORTE",
       "COTER",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "spostamento: la R passa dalla 3ª alla 5ª lettera"}},
      {"CORTE",
       "RCOTE",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "spostamento: la R passa dalla 3ª alla 1ª lettera"}},
      // Near misses: two letters too many, two changes, three letters in a
      // ring, a reversal and an antipodo that miss by one place.
      {"SONO", "SUONOI", {"nessun gioco", "in più: I (1), U (1)"}},
      {"PORZIONE", "PZIONE", {"nessun gioco", "mancano: O (1), R (1)"}},
      {"CASTORO",
       "COSTERO",
       {"nessun gioco", "mancano: A (1)", "in più: E (1)",
        "quasi un anagramma: nella seconda una E al posto di una A"}},
      {"CASTORO", "CESTERO", {"nessun gioco", "mancano: A (1), O (1)", "in più: E (2)"}},
      {"ABCDE", "CBEDA", {"anagramma: le stesse 5 lettere in un altro ordine"}},
      {"ORGANO", "ONAGOR", {"anagramma: le stesse 6 lettere in un altro ordine"}},
      {"BALLO",
       "BLLOA",
       {"anagramma: le stesse 5 lettere in un altro ordine",
        "spostamento: la A passa dalla 2ª alla 5ª lettera"}},
      // One letter changed and the rest reordered: one letter from an
      // anagram.
      {"GERMANO",
       "MARENTO",
       {"nessun gioco", "mancano: G (1)", "in più: T (1)",
        "quasi un anagramma: nella seconda una T al posto di una G"}},
      // A letter carried past letters equal to the one it trades with is
      // that scambio, named once.
      {"AAB",
       "BAA",
       {"anagramma: le stesse 3 lettere in un altro ordine",
        "scambio: la A (1ª lettera) e la B (3ª) si scambiano il posto",
        "bifronte: la prima letta da destra a sinistra"}},
      // The same word, and the same letters in other words, are no game.
      {"GERMANO", "GERMANO", {"nessun gioco: le stesse lettere nello stesso ordine"}},
      {"la mora", "LAMORA", {"nessun gioco: le stesse lettere nello stesso ordine"}},
      {"ANNA", "ANNA", {"nessun gioco: le stesse lettere nello stesso ordine"}},
  };
  for (const GamesCase& c : cases) {
    EXPECT_EQ(Lines(c.first, c.second), c.want) << c.first << " / " << c.second;
  }
}

TEST(WordGames, PhrasesAreFoldedAndNamedByTheirWords) {
  const GamesCase cases[] = {
      // An apostrophe parts an elided word; accents and other signs go.
      {"l'amore", "morale", {"anagramma a frase: le stesse 6 lettere in un altro ordine"}},
      {"MORALE", "L'AMORE", {"anagramma a frase: le stesse 6 lettere in un altro ordine"}},
      {"Roma \x8A citt\x85",
       "  citt\x85,   roma e!",
       {"frase anagrammata: le stesse 10 lettere in un altro ordine"}},
      {"DELL'ARTE", "DELL ARTE", {"nessun gioco: le stesse lettere nello stesso ordine"}},
      // The letter games look through the blanks; so do the places.
      {"porzi one", "PO ZIONE", {"scarto: tolta la R (3ª lettera della prima)", "mancano: R (1)"}},
      {"ORGA NO",
       "ON AGRO",
       {"frase anagrammata: le stesse 6 lettere in un altro ordine",
        "bifronte: la prima letta da destra a sinistra"}},
  };
  for (const GamesCase& c : cases) {
    EXPECT_EQ(Lines(c.first, c.second), c.want) << c.first << " / " << c.second;
  }
  const WordComparison folded = CompareWords("Un po' d'acqua, perch\x82?", "x");
  EXPECT_EQ(folded.first, "UN PO D ACQUA PERCHE");
  EXPECT_EQ(folded.second, "X");
}

TEST(WordGames, EmptyInputsHoldNoGame) {
  const GamesCase cases[] = {
      {"", "", {"nessun gioco"}},
      {"ROMA", "", {"nessun gioco", "mancano: A (1), M (1), O (1), R (1)"}},
      {"?!", "A", {"nessun gioco", "in più: A (1)"}},
      // One letter against none: not a scarto of a word into nothing.
      {"A", "'", {"nessun gioco", "mancano: A (1)"}},
  };
  for (const GamesCase& c : cases) {
    EXPECT_EQ(Lines(c.first, c.second), c.want) << c.first << " / " << c.second;
  }
}

TEST(WordGames, LongInputsAreComparedWhole) {
  // Far longer than a typed line: the checks walk the letters once.
  std::string word;
  for (int i = 0; i < 100000; ++i) word += static_cast<char>('A' + (i * 7 + i / 26) % 26);
  const std::string reversed(word.rbegin(), word.rend());
  const WordComparison back = CompareWords(word, reversed);
  ASSERT_EQ(back.games.size(), 2u);
  EXPECT_EQ(back.games[0].game, WordGame::Anagramma);
  EXPECT_EQ(back.games[1].game, WordGame::Bifronte);

  std::string dropped = word;
  dropped.erase(70000, 1);
  const WordComparison scarto = CompareWords(word, dropped);
  ASSERT_EQ(scarto.games.size(), 1u);
  EXPECT_EQ(scarto.games[0].game, WordGame::Scarto);
  EXPECT_EQ(scarto.games[0].letter, word[70000]);
  EXPECT_EQ(scarto.games[0].position, 70001);

  std::string moved = word;
  moved.insert(moved.begin() + 10, moved[99990]);
  moved.erase(99991, 1);
  const WordComparison spostamento = CompareWords(word, moved);
  ASSERT_EQ(spostamento.games.size(), 2u);
  EXPECT_EQ(spostamento.games[1].game, WordGame::Spostamento);
  EXPECT_EQ(spostamento.games[1].position, 99991);
  EXPECT_EQ(spostamento.games[1].otherPosition, 11);
}

TEST(WordGames, WhatAScriptCountsAsAGame) {
  struct Case {
    std::string first, second;
    bool holds;
  };
  const Case cases[] = {
      {"GERMANO", "MARENGO", true},     {"PORZIONE", "POZIONE", true},
      {"SONO", "SUONO", true},          {"CASTORO", "COSTORO", true},
      {"ORGANO", "ONAGRO", true},       {"L'AMORE", "MORALE", true},
      {"BERSAGLIO", "GIRASOLE", true},  // a scarto anagrammato
      {"GIRASOLE", "BERSAGLIO", true},  // a zeppa anagrammata
      {"GERMANO", "GERMANO", false},
      {"GERMANO", "MARENTO", false},    {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoldsAGame(CompareWords(c.first, c.second)), c.holds)
        << c.first << " / " << c.second;
  }
}

}  // namespace
