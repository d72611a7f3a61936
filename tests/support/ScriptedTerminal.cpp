// SPDX-License-Identifier: MIT
#include "support/ScriptedTerminal.h"

#include "screen/Cp850.h"

bool ScriptedTerminal::EverShowed(int row, const std::string& text) const {
  for (const TextScreen& s : shown) {
    if (cp850::ToUtf8(s.RowTrimmed(row)) == text) return true;
  }
  return false;
}
