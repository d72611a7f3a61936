// SPDX-License-Identifier: MIT
// A list loaded from prova.ana (on disk as PROVA.ANA) with an anagram
// waiting to be added: the starting point of the tests of saving.
#pragma once

#include <string>

#include "support/ProgramHarness.h"

inline const std::string kProvaPhrase = "ROMA E CITTA";
// PROVA.ANA as it is on disk: the phrase and one anagram.
inline const std::string kProvaFile = "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n";

inline void LoadProvaWithAnAnagramWaiting(ProgramHarness& h) {
  h.Write("PROVA.ANA", kProvaFile);
  h.program.list.SetPhrase(kProvaPhrase);
  h.program.list.Add("AMICA TORTE");
  h.state().fileName = "prova.ana";
  h.state().fileContent = h.Read("PROVA.ANA");
  h.state().fileState = FileState::PhraseSaved;
  h.state().listState = ListState::ListUnchanged;
  h.program.pending.text = "TERMA ACITO";
}
