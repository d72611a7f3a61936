// SPDX-License-Identifier: MIT
#include "screen/Cp850.h"

#include <string_view>

#include "screen/Cp850Table.h"
#include "screen/Utf8.h"

namespace cp850 {
namespace {

// ASCII stand-ins for 128-255: accented letters lose their accents,
// line drawing becomes + - |, the rest a question mark.
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUoLOxf"
    "aiounNao?r-24!<>"
    "###||AAAc||++cY+"
    "++++-+aA++==|=+o"
    "dDEEEiIII++#_|I#"
    "OBOOoOuppUUUyY-'"
    "-+=3PS/,o\".132# ";

static_assert(kHighAscii.size() == 128);
}  // namespace

char32_t ToUnicode(unsigned char byte) {
  return kGlyphs[byte];
}

std::optional<unsigned char> FromUnicode(char32_t ch) {
  if (ch < 128) return static_cast<unsigned char>(ch);
  // Searches bytes 128-255 only, so ¶ gives 0xF4 and not 20, and the arrow that byte 24 shows
  // gives no byte at all.
  const int byte = HighByteOf(ch);
  if (byte < 0) return std::nullopt;
  return static_cast<unsigned char>(byte);
}

char ToAscii(unsigned char byte) {
  switch (byte) {
    case 16:
      return '>';
    case 17:
      return '<';
    case 24:
      return '^';
    case 25:
      return 'v';
    case 26:
      return '>';
    case 27:
      return '<';
    default:
      break;
  }
  if (byte < 32) return ' ';
  if (byte < 127) return static_cast<char>(byte);
  if (byte == 127) return '^';
  return kHighAscii[byte - 128];
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    const char32_t u = ToUnicode(byte);
    // Three bytes are enough, since no glyph lies above U+FFFF: 0x8A is U+00E8 and becomes C3 A8,
    // byte 24 is U+2191 and becomes E2 86 91.
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

std::string FromUtf8(std::string_view utf8, bool* ok) {
  bool good = true;
  std::string out;
  // The decoder and the loop report through the same flag, so a bad byte and a character without a
  // code page byte look alike to the caller.
  for (const char32_t u : DecodeUtf8(utf8, &good)) {
    if (auto byte = FromUnicode(u)) {
      out += static_cast<char>(*byte);
    } else {
      good = false;
    }
  }
  if (ok) *ok = good;
  return out;
}

std::string FromUtf8Shown(std::string_view utf8) {
  std::string out;
  for (const char32_t u : DecodeUtf8(utf8)) {
    const auto byte = FromUnicode(u);
    // FromUnicode lets control characters through, hence the second test: a newline comes back as
    // 10 and is shown as "?".
    out += byte && *byte >= 32 ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace cp850
