// SPDX-License-Identifier: MIT
#include "platform/Key.h"

namespace {

// Spells a key out as text: Describe shows a typed character bare and every other key in angle
// brackets, passing characters and pasted text through Escaped and taking fixed labels from
// NameOf.
const char* NameOf(KeyName name) {
  switch (name) {
    case KeyName::Char:
      return "Char";
    case KeyName::Ctrl:
      return "Ctrl";
    case KeyName::Paste:
      return "Paste";
    case KeyName::Enter:
      return "Enter";
    case KeyName::CtrlEnter:
      return "Ctrl+Enter";
    case KeyName::Esc:
      return "Esc";
    case KeyName::Tab:
      return "Tab";
    case KeyName::ShiftTab:
      return "Shift+Tab";
    case KeyName::Backspace:
      return "Backspace";
    case KeyName::Up:
      return "Up";
    case KeyName::Down:
      return "Down";
    case KeyName::Left:
      return "Left";
    case KeyName::Right:
      return "Right";
    case KeyName::CtrlLeft:
      return "Ctrl+Left";
    case KeyName::CtrlRight:
      return "Ctrl+Right";
    case KeyName::Home:
      return "Home";
    case KeyName::End:
      return "End";
    case KeyName::Ins:
      return "Ins";
    case KeyName::Del:
      return "Del";
    case KeyName::PgUp:
      return "PgUp";
    case KeyName::PgDn:
      return "PgDn";
    case KeyName::F1:
      return "F1";
    case KeyName::F2:
      return "F2";
    case KeyName::F3:
      return "F3";
    case KeyName::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the enumerators; with no default above, a compiler can warn
  // when a new KeyName has no label.
  return "?";
}

// Code page 850 bytes with everything outside printable ASCII as \xNN.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up is negative, and its shifted value would index
    // before kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;
    } else {
      out += "\\x";
      // High half first: 0x8A gives 8, then 10, hence \x8A.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace

std::string Describe(const Key& key) {
  switch (key.name()) {
    case KeyName::Char:
      return Escaped(std::string(1, key.ch()));
    case KeyName::Ctrl:
      // Needs no escaping: the letter is the control byte plus 64, so byte 21 shows as <Ctrl+U>.
      return std::string("<Ctrl+") + key.ch() + ">";
    case KeyName::Paste:
      // A line break in the paste shows as \x0A, which keeps the description on one line.
      return "<Paste:" + Escaped(key.PastedText()) + ">";
    default:
      return std::string("<") + NameOf(key.name()) + ">";
  }
}
