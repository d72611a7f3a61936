// SPDX-License-Identifier: MIT
#include "support/ScriptedTerminal.h"

#include "screen/Cp850.h"

// The recorded screens stay empty unless record is set, and the answer is then false.
bool ScriptedTerminal::EverShowed(int row, const std::string& text) const {
  for (const TextScreen& s : shown) {
    if (cp850::ToUtf8(s.RowTrimmed(row)) == text) return true;
  }
  return false;
}

Key ScriptedTerminal::TypedKey(char c) {
  switch (c) {
    case '\r':
      return keys::kEnter;
    case '\n':
      return keys::kCtrlEnter;
    case '\b':
    case '\x7f':
      return keys::kBackspace;
    case '\x1b':
      return keys::kEsc;
    case '\t':
      return keys::kTab;
    default:
      break;
  }
  // As a signed char, 0x85 would be negative and pass the control test below.
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0) return keys::kUnknown;
  // Byte 3 gives 67, so Ctrl with C; 0 is taken out above because it would give @.
  if (byte < 32) return Key::Ctrl(static_cast<char>(byte + 64));
  return Key::Char(c);
}
