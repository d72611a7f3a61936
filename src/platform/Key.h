// SPDX-License-Identifier: MIT
// One key as the program reads it: a named key (an arrow, F1, Enter ...),
// a typed character (code page 850), Ctrl with a letter, or a bracketed
// paste with its text. The key decoder makes them, the screen kit hands
// them on, and screens switch on name() and test the predicates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

enum class KeyName : std::uint8_t {
  Char,  // a printable character, in ch()
  Ctrl,  // Ctrl with a letter that has no name of its own (Ctrl+A ...), in ch()
  Paste,
  Enter,
  CtrlEnter,  // also Ctrl+J, which most terminals send for Ctrl+Enter
  Esc,
  Tab,
  ShiftTab,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  CtrlLeft,
  CtrlRight,
  Home,
  End,
  Ins,
  Del,
  PgUp,
  PgDn,
  F1,
  F2,
  F3,
  // Any key the program has no name for (other function keys, Alt+key,
  // characters that code page 850 lacks).
  Unknown,
};

class Key {
 public:
  // A key without a character (Enter, F1, Unknown ...).
  constexpr Key(KeyName name) : name_(name) {}  // NOLINT(google-explicit-constructor)

  // A typed character in code page 850 (32 to 255 but 127).
  static constexpr Key Char(char c) { return Key(KeyName::Char, c); }
  // Ctrl with the letter (or one of @[\]^_) of the control byte letter - 64.
  static constexpr Key Ctrl(char letter) { return Key(KeyName::Ctrl, letter); }
  // A character that a paste gave; it is the same key as the typed one.
  static constexpr Key Pasted(char c) {
    Key key = Char(c);
    key.fromPaste_ = true;
    return key;
  }
  // A bracketed paste, never empty (code page 850; each line break as "\n",
  // a tab as "\t", no other control characters). The screen kit turns it
  // into what each screen takes.
  static Key Paste(std::string text) {
    Key key(KeyName::Paste);
    key.text_ = std::move(text);
    return key;
  }

  constexpr KeyName name() const { return name_; }
  // The character of a Char or Ctrl key; 0 for every other key.
  constexpr char ch() const { return ch_; }
  const std::string& PastedText() const { return text_; }

  constexpr bool IsChar() const { return name_ == KeyName::Char; }
  constexpr bool IsChar(char c) const { return IsChar() && ch_ == c; }
  // A letter of the alphabet without accents, either case.
  constexpr bool IsLetter() const {
    return IsChar() && ((ch_ >= 'A' && ch_ <= 'Z') || (ch_ >= 'a' && ch_ <= 'z'));
  }
  constexpr bool IsDigit() const { return IsChar() && ch_ >= '0' && ch_ <= '9'; }
  constexpr bool IsPaste() const { return name_ == KeyName::Paste; }
  // A character that came from a paste rather than from a key press.
  constexpr bool FromPaste() const { return fromPaste_; }

  // Where it came from does not count: a pasted "A" is an "A".
  friend bool operator==(const Key& a, const Key& b) {
    return a.name_ == b.name_ && a.ch_ == b.ch_ && a.text_ == b.text_;
  }

 private:
  constexpr Key(KeyName name, char c) : name_(name), ch_(c) {}

  KeyName name_;
  char ch_ = 0;
  bool fromPaste_ = false;
  std::string text_;  // a paste's text
};

// A readable form of the key for test messages and logs: "A", "<F1>",
// "<Ctrl+U>", "<Paste:ab>".
std::string Describe(const Key& key);

namespace keys {

inline const Key kEnter{KeyName::Enter};
inline const Key kCtrlEnter{KeyName::CtrlEnter};
inline const Key kEsc{KeyName::Esc};
inline const Key kTab{KeyName::Tab};
inline const Key kShiftTab{KeyName::ShiftTab};
inline const Key kBackspace{KeyName::Backspace};
inline const Key kUp{KeyName::Up};
inline const Key kDown{KeyName::Down};
inline const Key kLeft{KeyName::Left};
inline const Key kRight{KeyName::Right};
inline const Key kCtrlLeft{KeyName::CtrlLeft};
inline const Key kCtrlRight{KeyName::CtrlRight};
inline const Key kHome{KeyName::Home};
inline const Key kEnd{KeyName::End};
inline const Key kIns{KeyName::Ins};
inline const Key kDel{KeyName::Del};
inline const Key kPgUp{KeyName::PgUp};
inline const Key kPgDn{KeyName::PgDn};
inline const Key kF1{KeyName::F1};
inline const Key kF2{KeyName::F2};
inline const Key kF3{KeyName::F3};
inline const Key kUnknown{KeyName::Unknown};
inline const Key kSpace = Key::Char(' ');

}  // namespace keys
