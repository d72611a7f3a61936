// SPDX-License-Identifier: MIT
#include "platform/TerminalStrings.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The line left on the shell at the end: bright colours as 90-97 where the
// type has sixteen, as bold with eight, and no codes at all without colours.
TEST(TerminalStrings, ForShellInPlainSgrCodes) {
  const struct {
    const char* type;
    int fg, bg;
    const char* line;
  } cases[] = {
      {"xterm-256color", 31, 1, "\x1b[0;5;97;44mGrazie\x1b[0m"},
      {"xterm-256color", 14, 4, "\x1b[0;93;41mGrazie\x1b[0m"},
      {"xterm-256color", 6, 0, "\x1b[0;33;40mGrazie\x1b[0m"},
      {"xterm", 31, 1, "\x1b[0;5;1;37;44mGrazie\x1b[0m"},
      {"vt100", 31, 1, "Grazie"},
  };
  for (const auto& c : cases) {
    const TerminalStrings strings(c.type, STDOUT_FILENO, true, "UTF-8");
    EXPECT_EQ(strings.ForShell("Grazie", c.fg, c.bg), c.line) << c.type << " " << c.fg;
  }
}

}  // namespace
