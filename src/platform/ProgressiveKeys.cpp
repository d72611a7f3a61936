// SPDX-License-Identifier: MIT
#include "platform/ProgressiveKeys.h"

#include <charconv>
#include <optional>

namespace {

// The modifier bits of a report (its number less one).
constexpr int kShift = 1, kCtrl = 4;
// Caps Lock and Num Lock change no key here.
constexpr int kLocks = 64 | 128;

constexpr int kEnterCode = 13, kEscCode = 27, kTabCode = 9, kBackspaceCode = 127;
constexpr int kKeypadEnterCode = 57414;

// The number at the start of a field ("13", "97:65" ...); the field ends at ";".
std::optional<int> FieldNumber(std::string_view field) {
  if (field.empty() || field.front() == ':') return std::nullopt;
  int n = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
  if (error != std::errc{}) return std::nullopt;
  const std::string_view rest(end, static_cast<std::size_t>(field.data() + field.size() - end));
  if (!rest.empty() && rest.front() != ':') return std::nullopt;
  return n;
}

// Ctrl with a letter: the key its control byte gives (Ctrl+J is the line
// feed, Ctrl+M the carriage return ...).
Key CtrlLetter(char lower) {
  switch (lower) {
    case 'j':
      return keys::kCtrlEnter;
    case 'm':
      return keys::kEnter;
    case 'i':
      return keys::kTab;
    case 'h':
      return keys::kBackspace;
    default:
      return Key::Ctrl(static_cast<char>(lower - 'a' + 'A'));
  }
}

Key Unmodified(int code) {
  switch (code) {
    case kEnterCode:
    case kKeypadEnterCode:
      return keys::kEnter;
    case kEscCode:
      return keys::kEsc;
    case kTabCode:
      return keys::kTab;
    case kBackspaceCode:
      return keys::kBackspace;
    default:
      break;
  }
  if (code > ' ' && code < 127) return Key::Char(static_cast<char>(code));
  return keys::kUnknown;
}

}  // namespace

Key ProgressiveKeyReport(std::string_view params) {
  const std::size_t semicolon = params.find(';');
  const std::optional<int> code = FieldNumber(params.substr(0, semicolon));
  if (!code) return keys::kUnknown;
  int modifiers = 0;
  if (semicolon != std::string_view::npos) {
    std::string_view field = params.substr(semicolon + 1);
    field = field.substr(0, field.find(';'));
    const std::optional<int> number = FieldNumber(field);
    if (!number || *number < 1) return keys::kUnknown;
    modifiers = (*number - 1) & ~kLocks;
  }
  if (modifiers == 0) return Unmodified(*code);
  if (modifiers == kShift && *code == kTabCode) return keys::kShiftTab;
  if (modifiers != kCtrl && modifiers != (kCtrl | kShift)) return keys::kUnknown;
  if (*code == kEnterCode || *code == kKeypadEnterCode) return keys::kCtrlEnter;
  if (*code >= 'a' && *code <= 'z') return CtrlLetter(static_cast<char>(*code));
  if (*code >= 'A' && *code <= 'Z') return CtrlLetter(static_cast<char>(*code - 'A' + 'a'));
  // Ctrl+[ is Esc, and Ctrl with \ ] ^ _ the control bytes 28-31.
  if (*code == '[') return keys::kEsc;
  if (*code == '\\' || *code == ']' || *code == '^' || *code == '_')
    return Key::Ctrl(static_cast<char>(*code));
  return keys::kUnknown;
}
