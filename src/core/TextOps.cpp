// SPDX-License-Identifier: MIT
#include "core/TextOps.h"

#include <algorithm>

#include "screen/Cp850.h"

std::string StripSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string CollapseRuns(std::string_view text, char c) {
  std::string out;
  for (char ch : text) {
    if (ch == c && !out.empty() && out.back() == c) continue;
    out += ch;
  }
  return out;
}

std::string TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {

// The other case of a letter beyond ASCII. In Unicode's Latin-1 block the
// capitals U+00C0-U+00DE (but the sign U+00D7) sit 0x20 below their small
// letters; a pair counts only when the code page has both.
char OtherCase(char c, bool toCapital) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 128) return c;
  const char32_t u = cp850::ToUnicode(byte);
  const char32_t first = toCapital ? 0xE0 : 0xC0;
  if (u < first || u > first + 0x1E || u == first + 0x17) return c;
  const auto other = cp850::FromUnicode(toCapital ? u - 0x20 : u + 0x20);
  return other ? static_cast<char>(*other) : c;
}

}  // namespace

std::string NameInCapitals(std::string_view name) {
  std::string out = ToUpperAscii(name);
  for (char& c : out) c = OtherCase(c, true);
  return out;
}

std::string NameInLowerCase(std::string_view name) {
  std::string out = ToLowerAscii(name);
  for (char& c : out) c = OtherCase(c, false);
  return out;
}

std::string NameInRoom(std::string_view name, std::size_t room) {
  const std::string capitals = NameInCapitals(name);
  if (capitals.size() <= room) return capitals;
  constexpr std::string_view kGap = "...";
  constexpr std::size_t kExtension = 4;  // ".ANA"
  // Too little room for a start, the gap and the extension: only the start.
  if (room < kGap.size() + 1 + kExtension) return capitals.substr(0, room);
  const std::size_t kept = room - kGap.size();
  // Half for the end, and at least one character before its dot.
  const std::size_t tail = std::min(kept - 1, std::max(kExtension + 1, kept / 2));
  const std::size_t head = kept - tail;
  return capitals.substr(0, head) + std::string(kGap) + capitals.substr(capitals.size() - tail);
}

bool SameFileName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && NameInCapitals(a) == NameInCapitals(b);
}
