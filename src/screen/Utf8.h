// SPDX-License-Identifier: MIT
// Strict UTF-8 (RFC 3629), decoded one byte at a time: no overlong forms,
// no surrogates, nothing above U+10FFFF. A sequence is refused at the first
// byte that cannot belong to it, so a refused byte never swallows a good
// character after it. The key decoder and the file-name conversion share it.
#pragma once

#include <string>
#include <string_view>

// What the first byte of a character says: how many continuation bytes
// follow, the bits it gives the character, and the range the second byte
// must lie in (Unicode's table of well-formed sequences). The decoder
// below and the compile-time texts of Cp850Text.h both read bytes by it.
struct Utf8Lead {
  int missing = -1;  // continuation bytes to come; -1 when the byte cannot begin a character
  char32_t bits = 0;
  unsigned char low = 0x80, high = 0xbf;
};

constexpr Utf8Lead ReadUtf8Lead(unsigned char byte) {
  if (byte < 0x80) return {0, byte};
  if (byte >= 0xc2 && byte <= 0xdf) return {1, byte & 0x1fu};
  if (byte >= 0xe0 && byte <= 0xef) {
    Utf8Lead lead{2, byte & 0x0fu};
    if (byte == 0xe0) lead.low = 0xa0;   // overlong below U+0800
    if (byte == 0xed) lead.high = 0x9f;  // surrogates
    return lead;
  }
  if (byte >= 0xf0 && byte <= 0xf4) {
    Utf8Lead lead{3, byte & 0x07u};
    if (byte == 0xf0) lead.low = 0x90;   // overlong below U+10000
    if (byte == 0xf4) lead.high = 0x8f;  // above U+10FFFF
    return lead;
  }
  // A continuation byte without a lead, C0/C1 (overlong ASCII), F5-FF.
  return {};
}

class Utf8Decoder {
 public:
  enum class Step {
    More,     // the byte begins or continues a character
    Char,     // the byte ends a character: CodePoint() holds it
    Invalid,  // the byte cannot be UTF-8 here: Rejected() holds it with the bytes before it
    Cut,      // the byte cannot continue the character begun: Rejected() holds the
              // bytes before it; the byte itself was not taken and must be fed again
  };

  Step Feed(unsigned char byte);
  // A character is begun and unfinished.
  bool Pending() const { return !pending_.empty(); }
  // Gives up the unfinished character (its bytes go to Rejected()); returns
  // whether there was one.
  bool Abandon();

  char32_t CodePoint() const { return codePoint_; }
  const std::string& Rejected() const { return rejected_; }

 private:
  Step Reject(std::string bytes, Step step);

  std::string pending_;                     // the bytes of the character begun
  int missing_ = 0;                         // continuation bytes still to come
  unsigned char low_ = 0x80, high_ = 0xbf;  // the range allowed for the next byte
  char32_t codePoint_ = 0;
  std::string rejected_;
};

// Whether every byte of the string is good UTF-8 (nothing decoded, nothing kept).
bool IsUtf8(std::string_view bytes);
// A whole string: the characters, and whether every byte was good UTF-8.
std::u32string DecodeUtf8(std::string_view bytes, bool* ok = nullptr);
