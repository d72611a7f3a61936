// SPDX-License-Identifier: MIT
#include "platform/ShellText.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "screen/Cp850.h"

// Settles the character set once, then converts text both ways between it and code page 850. The
// setlocale call must come first: until it runs, nl_langinfo describes the C locale, and utf8_
// would not reflect the environment.
ShellText::ShellText() {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

std::string ShellText::FromShell(std::string_view text) const {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // One character at a time, so that a bad one costs only itself.
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    bool ok = false;
    // Without UTF-8, ok stays false, so a whole sequence still gives one mark: C3 A0 becomes a
    // single "?", not two.
    const std::string one = utf8_ ? cp850::FromUtf8(text.substr(i, end - i), &ok) : "";
    out += ok && one.size() == 1 ? one : "?";
    i = end;
  }
  return out;
}

std::string ShellText::ForShell(std::string_view text) const {
  std::string out;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Tested before either conversion, so line ends bypass both.
    if (c == '\n') {
      out += '\n';
    } else if (utf8_) {
      out += cp850::ToUtf8(std::string_view(&c, 1));
    } else {
      out += cp850::ToAscii(byte);
    }
  }
  return out;
}
