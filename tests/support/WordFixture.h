// SPDX-License-Identifier: MIT
// The small word list the word help is tested with, tests/fixtures/
// italian-small.txt (UTF-8). Normalised it gives 29 words:
//   A ABBAGLIO ACNE AMARO ANCONA* CANE CASA CENA CITTA E I MA MARE MORA NE
//   NICCOLO* O ORMA PERCHE QUA QUADRO RAMO RECITA RECITATO RIMA ROMA* STRETTO
//   TU ZERO                                               (* a name)
// and skips 9 lines: ONU GhostScript kg Npc dell' l'acqua caffè-latte h2o
// naïve (È gives E, a word as the list's added E is). The residue CANE fits exactly 6 of them: A
// ACNE CANE CENA E NE; MARECITATO is used up by MA RECITATO.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "words/WordList.h"
#include "words/WordStore.h"

inline const char* WordFixturePath() {
  return PP_FIXTURES_DIR "/italian-small.txt";
}

inline std::string WordFixtureBytes() {
  std::ifstream in(WordFixturePath(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The store the program builds from the fixture as its system list.
inline WordStore WordFixtureStore() {
  const std::string bytes = WordFixtureBytes();
  return WordStore(SystemListEntries(bytes, bytes.size(), 1000));
}
