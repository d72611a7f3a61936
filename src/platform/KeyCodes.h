// SPDX-License-Identifier: MIT
// The keys as the program names them: an ordinary key is its character
// (code page 850); an extended key is the character 0 followed by the
// character whose code is the key's PC scan code.
#pragma once

#include <string>
#include <string_view>

namespace keys {

inline std::string Extended(unsigned char scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kCtrlEnter = "\n";
inline const std::string kLeft = Extended(75);
inline const std::string kRight = Extended(77);
inline const std::string kCtrlLeft = Extended(115);
inline const std::string kCtrlRight = Extended(116);
inline const std::string kDel = Extended(83);
inline const std::string kIns = Extended(82);
inline const std::string kHome = Extended(71);
inline const std::string kEnd = Extended(79);
inline const std::string kDown = Extended(80);
inline const std::string kUp = Extended(72);
inline const std::string kF1 = Extended(59);
inline const std::string kF2 = Extended(60);
inline const std::string kTab = "\t";
inline const std::string kShiftTab = Extended(15);
inline const std::string kPgUp = Extended(73);
inline const std::string kPgDn = Extended(81);
// Any key the program has no name for (other function keys, characters
// that code page 850 lacks): an extended key with scan code 0.
inline const std::string kUnknown = Extended(0);

// A bracketed paste: one key carrying the pasted text, never empty (code
// page 850; each line break as "\n", a tab as "\t", no other control
// characters). The screen kit turns it into what each screen takes.
inline std::string Paste(std::string_view text) {
  return std::string{'\0', static_cast<char>(0xff)} + std::string(text);
}
inline bool IsPaste(std::string_view key) {
  return key.size() > 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == 0xff;
}
inline std::string_view PastedText(std::string_view key) {
  return key.substr(2);
}

inline bool IsExtended(std::string_view key) {
  return key.size() == 2 && key[0] == '\0';
}

}  // namespace keys
