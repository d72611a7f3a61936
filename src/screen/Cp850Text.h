// SPDX-License-Identifier: MIT
// The program's own texts, written in the source as the user reads them
// and turned into code page 850 bytes by the compiler:
//
//   using namespace cp850::literals;
//   s.Write("Il nome è troppo lungo"_cp850);  // "Il nome \x8A troppo lungo"
//
// or, where a suffix cannot be brought in (a header), cp850::kText<"città">.
// Both are a std::string_view of bytes kept for the whole run. The arrows
// and triangles of the PC glyphs stand for their bytes below 32, as the
// screen shows them (↑ is 24, ► is 16), and ⌂ for 127. A character code
// page 850 lacks, or a literal that is not good UTF-8, does not compile.
// Where two bytes show the same character (¶ and § below 32 and above 127)
// the one above 127 is taken, as cp850::FromUnicode does; ASCII, control
// characters such as '\n' included, stays as it is.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/Cp850Table.h"
#include "screen/Utf8.h"

// The texts are read as UTF-8: the source files are, and so must be the
// compiler's encoding of narrow literals.
static_assert(sizeof("è") == 3 && "è"[0] == '\xC3' && "è"[1] == '\xA8',
              "narrow string literals must be UTF-8 (-fexec-charset=UTF-8)");

namespace cp850 {
namespace text {

// A literal as a template argument: its bytes and their terminating zero.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N] = {};
  consteval Utf8Literal(const char (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
  }
};

// Called only where a literal cannot be converted: not being constexpr,
// the call stops the compilation, and its name is the error message.
inline void InvalidUtf8InText() {}
inline void CharacterNotInCodePage850() {}

// The byte for a character of a text, or -1.
constexpr int TextByteOf(char32_t ch) {
  if (ch < 128) return static_cast<int>(ch);
  const int high = HighByteOf(ch);
  return high >= 0 ? high : GlyphByteOf(ch);
}

// Decodes the literal (without its terminating zero) strictly, calling
// onChar with each character; stops the compilation at a bad byte.
template <std::size_t N, typename OnChar>
consteval void ForEachChar(const Utf8Literal<N>& utf8, OnChar onChar) {
  constexpr std::size_t size = N - 1;
  for (std::size_t i = 0; i < size;) {
    const Utf8Lead lead = ReadUtf8Lead(static_cast<unsigned char>(utf8.bytes[i++]));
    if (lead.missing < 0) InvalidUtf8InText();
    char32_t ch = lead.bits;
    unsigned char low = lead.low, high = lead.high;
    for (int k = 0; k < lead.missing; ++k) {
      if (i == size) InvalidUtf8InText();
      const auto byte = static_cast<unsigned char>(utf8.bytes[i++]);
      if (byte < low || byte > high) InvalidUtf8InText();
      ch = (ch << 6) | (byte & 0x3fu);
      low = 0x80;
      high = 0xbf;
    }
    onChar(ch);
  }
}

template <Utf8Literal utf8>
consteval std::size_t CharCount() {
  std::size_t count = 0;
  ForEachChar(utf8, [&count](char32_t) { ++count; });
  return count;
}

// The code page 850 bytes, with a terminating zero after them.
template <Utf8Literal utf8>
consteval std::array<char, CharCount<utf8>() + 1> Encode() {
  std::array<char, CharCount<utf8>() + 1> out{};
  std::size_t at = 0;
  ForEachChar(utf8, [&out, &at](char32_t ch) {
    const int byte = TextByteOf(ch);
    if (byte < 0) CharacterNotInCodePage850();
    out[at++] = static_cast<char>(byte);
  });
  return out;
}

template <Utf8Literal utf8>
inline constexpr std::array kBytes = Encode<utf8>();

}  // namespace text

// The code page 850 bytes of a UTF-8 literal.
template <text::Utf8Literal utf8>
inline constexpr std::string_view kText{text::kBytes<utf8>.data(), text::kBytes<utf8>.size() - 1};

inline namespace literals {

template <text::Utf8Literal utf8>
consteval std::string_view operator""_cp850() {
  return kText<utf8>;
}

}  // namespace literals
}  // namespace cp850
