// SPDX-License-Identifier: MIT
#include "screen/Cp850.h"

#include <array>

#include "screen/Utf8.h"

namespace cp850 {
namespace {

// Bytes 0-31 as the PC shows them, 127, then 128-255.
constexpr std::array<char32_t, 32> kLow = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

constexpr std::array<char32_t, 128> kHigh = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00F8', U'\u00A3', U'\u00D8', U'\u00D7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u00AE', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u00C0',
    U'\u00A9', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u00A2', U'\u00A5', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u00E3', U'\u00C3',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',
    U'\u00F0', U'\u00D0', U'\u00CA', U'\u00CB', U'\u00C8', U'\u0131', U'\u00CD', U'\u00CE',
    U'\u00CF', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u00A6', U'\u00CC', U'\u2580',
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u00D2', U'\u00F5', U'\u00D5', U'\u00B5', U'\u00FE',
    U'\u00DE', U'\u00DA', U'\u00DB', U'\u00D9', U'\u00FD', U'\u00DD', U'\u00AF', U'\u00B4',
    U'\u00AD', U'\u00B1', U'\u2017', U'\u00BE', U'\u00B6', U'\u00A7', U'\u00F7', U'\u00B8',
    U'\u00B0', U'\u00A8', U'\u00B7', U'\u00B9', U'\u00B3', U'\u00B2', U'\u25A0', U'\u00A0'};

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
  if (byte < 32) return kLow[byte];
  if (byte == 127) return U'\u2302';
  if (byte < 128) return byte;
  return kHigh[byte - 128];
}

std::optional<unsigned char> FromUnicode(char32_t ch) {
  if (ch < 128) return static_cast<unsigned char>(ch);
  for (int i = 0; i < 128; ++i) {
    if (kHigh[i] == ch) return static_cast<unsigned char>(128 + i);
  }
  return std::nullopt;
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
    out += byte && *byte >= 32 ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace cp850
