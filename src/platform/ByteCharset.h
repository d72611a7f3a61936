// SPDX-License-Identifier: MIT
// The characters a single-byte charset (ISO-8859-1, ISO-8859-15 ...) gives
// the bytes 128-255: how typed bytes that are not UTF-8 are read in a
// locale that is not UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string_view>

class ByteCharset {
 public:
  static ByteCharset Latin1();
  // The charset of a locale, named as nl_langinfo(CODESET) names it. None
  // for UTF-8 (or any charset of several bytes a character): there a byte
  // that is not UTF-8 is no character. A charset that gives the high bytes
  // no meaning at all (ASCII, the C locale) reads them as Latin-1, the
  // single-byte charset a terminal most likely sends.
  static std::optional<ByteCharset> ForCodeset(std::string_view codeset);

  // The character of a byte from 128 up; 0 when the charset has none.
  char32_t operator[](unsigned char byte) const { return byte < 128 ? byte : high_[byte - 128]; }

 private:
  std::array<char32_t, 128> high_{};
};
