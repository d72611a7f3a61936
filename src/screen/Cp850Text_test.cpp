// SPDX-License-Identifier: MIT
#include "screen/Cp850Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "screen/Cp850.h"
#include "screen/Utf8.h"

namespace {

using namespace cp850::literals;

// Where two bytes show the same character, a text gets the one the
// run-time conversion gives; byte 0 shows a blank.
constexpr int TextByteOfGlyph(int byte) {
  switch (byte) {
    case 0x00:
      return ' ';
    case 0x14:  // ¶
      return 0xF4;
    case 0x15:  // §
      return 0xF5;
    default:
      return byte;
  }
}

constexpr bool EveryGlyphGivesItsByte() {
  for (int byte = 0; byte < 256; ++byte) {
    if (cp850::text::TextByteOf(cp850::kGlyphs[byte]) != TextByteOfGlyph(byte)) return false;
  }
  return true;
}
static_assert(EveryGlyphGivesItsByte());

struct Case {
  std::string_view text;   // converted by the compiler
  std::string_view bytes;  // code page 850, written byte by byte
};

TEST(Cp850Text, TextsBecomeTheirCodePage850Bytes) {
  const Case cases[] = {
      {""_cp850, ""},
      {"ANAGRAMMA"_cp850, "ANAGRAMMA"},
      {"città"_cp850, "citt\x85"},
      {"àèéìòù"_cp850, "\x85\x8A\x82\x8D\x95\x97"},
      {"Il nome è troppo lungo (> 8) !!"_cp850, "Il nome \x8A troppo lungo (> 8) !!"},
      {"e la prepara così:\n"_cp850, "e la prepara cos\x8D:\n"},
      {"(mostrato come «_») "_cp850, "(mostrato come \xAE_\xAF) "},
      {"[PAGE ↑/↓] [CURSOR◄ ►]"_cp850, "[PAGE \x18/\x19] [CURSOR\x11 \x10]"},
      {"\".+*<>|?=\\/ç£,;:§"_cp850, "\".+*<>|?=\\/\x87\x9C,;:\xF5"},
      {"¶"_cp850, "\xF4"},
      {"░▒▓█▄▀■"_cp850, "\xB0\xB1\xB2\xDB\xDC\xDF\xFE"},
      {"┌─┐│└┘╔═╗║╚╝"_cp850, "\xDA\xC4\xBF\xB3\xC0\xD9\xC9\xCD\xBB\xBA\xC8\xBC"},
      {"☺♥♪→←↕⌂"_cp850, "\x01\x03\x0D\x1A\x1B\x12\x7F"},
      {"ÿ\u00A0"_cp850, "\x98\xFF"},
      {"a\tb\0c"_cp850, std::string_view("a\tb\0c", 5)},
      {cp850::kText<"perché">, "perch\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(cp850::ToUtf8(c.bytes));
    EXPECT_EQ(c.text, c.bytes);
  }
}

TEST(Cp850Text, TheLiteralAndTheNamedFormAreTheSameBytes) {
  const std::string_view a = "più"_cp850;
  const std::string_view b = cp850::kText<"più">;
  EXPECT_EQ(a.data(), b.data());
  EXPECT_EQ(a.data()[a.size()], '\0');  // the bytes end in a zero, like a C string
}

// The run-time conversion writes each byte as its glyph; the compile-time
// one reads the glyph back as that byte.
TEST(Cp850Text, AgreesWithTheRunTimeConversionOnEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string utf8 = cp850::ToUtf8(std::string(1, static_cast<char>(byte)));
    const std::u32string chars = DecodeUtf8(utf8);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0], cp850::ToUnicode(static_cast<unsigned char>(byte)));
    EXPECT_EQ(cp850::text::TextByteOf(chars[0]), TextByteOfGlyph(byte));
    // Printable bytes read back the same at run time (which takes no glyph
    // of a control byte, nor the house of 127).
    if (byte >= 32 && byte != 127) {
      EXPECT_EQ(cp850::FromUnicode(chars[0]), static_cast<unsigned char>(TextByteOfGlyph(byte)));
    }
  }
}

TEST(Cp850Text, RefusesWhatTheCodePageLacks) {
  for (const char32_t ch : {U'\u20AC', U'\u0153', U'\u2014', U'\U0001F600', U'\u2303'}) {
    EXPECT_EQ(cp850::text::TextByteOf(ch), -1) << static_cast<unsigned>(ch);
    EXPECT_EQ(cp850::FromUnicode(ch), std::nullopt) << static_cast<unsigned>(ch);
  }
}

}  // namespace
