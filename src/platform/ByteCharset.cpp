// SPDX-License-Identifier: MIT
#include "platform/ByteCharset.h"

#include <iconv.h>

#include <cerrno>
#include <string>

// Builds the table for bytes 128-255 by giving iconv one byte at a time. Latin-1, where byte and
// code point are equal, stands in when iconv cannot open the codeset or converts none of these
// bytes.
ByteCharset ByteCharset::Latin1() {
  ByteCharset latin1;
  for (std::size_t i = 0; i < latin1.high_.size(); ++i) latin1.high_[i] = char32_t(128 + i);
  return latin1;
}

std::optional<ByteCharset> ByteCharset::ForCodeset(std::string_view codeset) {
  if (codeset == "UTF-8") return std::nullopt;
  const std::string name(codeset);
  const iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return Latin1();
  ByteCharset charset;
  bool any = false;
  bool multiByte = false;
  for (int b = 128; b < 256; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[8] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each byte
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      if (errno == EINVAL) multiByte = true;  // the byte begins a longer character
      continue;
    }
    if (sizeof out - outLeft != 4) continue;
    // Joined low byte first, as UTF-32LE orders them, whatever the machine's own order: in
    // ISO-8859-15 byte 164 gives AC 20 00 00, so high_[36] becomes 0x20AC.
    charset.high_[static_cast<std::size_t>(b - 128)] =
        char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
    any = true;
  }
  iconv_close(cd);
  // A single lead byte rules out the whole table, even when other bytes converted.
  if (multiByte) return std::nullopt;
  if (!any) return Latin1();
  return charset;
}
