// SPDX-License-Identifier: MIT
// Code page 850: the program's character set. Text inside the program is
// code page 850 bytes; only the platform layer converts to and from Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cp850 {

// The Unicode character shown for a code page 850 byte (0-31 show the
// classic PC glyphs: 16 is the right-pointing triangle, 24 the up arrow ...).
char32_t ToUnicode(unsigned char byte);
// The code page 850 byte for a Unicode character, if the code page has it.
// Control characters below 32 map to themselves.
std::optional<unsigned char> FromUnicode(char32_t ch);
// A plain ASCII stand-in for a byte, for terminals without UTF-8.
char ToAscii(unsigned char byte);

// Whole strings, for file names and tests (bytes below 32 become their PC
// glyphs). FromUtf8 reads strict UTF-8 (screen/Utf8.h); bad bytes and
// characters the code page lacks are dropped (and reported through ok).
std::string ToUtf8(std::string_view text);
std::string FromUtf8(std::string_view utf8, bool* ok = nullptr);
// For showing a text from outside (a folder's path): a character the code
// page lacks, or a control character, is a "?" instead of vanishing.
std::string FromUtf8Shown(std::string_view utf8);

}  // namespace cp850
