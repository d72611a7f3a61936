// SPDX-License-Identifier: MIT
// Text that crosses the command line: arguments coming in, answers going
// out before the terminal is opened. The shell speaks the locale's
// character set; the program speaks code page 850.
#pragma once

#include <string>
#include <string_view>

class ShellText {
 public:
  // Takes the character set from the environment (LANG, LC_ALL, LC_CTYPE).
  ShellText();
  explicit ShellText(bool utf8) : utf8_(utf8) {}

  // An argument as code page 850 text. A character the code page lacks,
  // or a byte that is not UTF-8, becomes "?" so that nothing vanishes.
  std::string FromShell(std::string_view text) const;
  // Code page 850 lines as the shell shows them: UTF-8, or plain ASCII
  // (e grave as e) when the locale is not UTF-8. Line ends stay line ends.
  std::string ForShell(std::string_view text) const;

 private:
  bool utf8_;
};
