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

// A type that cannot blink shows the blinking texts in bold, on the screen
// and on the shell.
TEST(TerminalStrings, BoldWhereTheTypeCannotBlink) {
  TextScreen::Cell banner;
  banner.ch = 'P';
  banner.fg = 15 + 16;
  banner.bg = 1;
  const TerminalStrings blinking("xterm-256color", STDOUT_FILENO, true, "UTF-8");
  EXPECT_TRUE(blinking.LookOf(banner).blink);
  EXPECT_FALSE(blinking.LookOf(banner).bold);
  const TerminalStrings steady("xterm-color", STDOUT_FILENO, true, "UTF-8");
  ASSERT_TRUE(steady.blink.empty());
  EXPECT_FALSE(steady.LookOf(banner).blink);
  EXPECT_TRUE(steady.LookOf(banner).bold);
  EXPECT_EQ(steady.ForShell("Grazie", 31, 1), "\x1b[0;1;37;44mGrazie\x1b[0m");
}

// The cursor's colour from the type's own Cs and Cr, where it has both.
TEST(TerminalStrings, CursorColourFromTerminfo) {
  const struct {
    const char* type;
    const char* set;
    const char* reset;
  } cases[] = {
      {"xterm-256color", "\x1b]12;rgb:aa/aa/aa\x07", "\x1b]112\x07"},
      {"tmux-256color", "\x1b]12;rgb:aa/aa/aa\x07", "\x1b]112\x07"},
      {"screen", "", ""},
      {"linux", "", ""},
      {"vt220", "", ""},
  };
  for (const auto& c : cases) {
    const TerminalStrings strings(c.type, STDOUT_FILENO, true, "UTF-8");
    EXPECT_EQ(strings.cursorColor, c.set) << c.type;
    EXPECT_EQ(strings.cursorColorReset, c.reset) << c.type;
  }
}

// The cursor's shapes: the entry's Ss, or DECSCUSR for the types that
// have it without saying so (rxvt-unicode, kitty): the insert mode's
// cursor is low there too.
TEST(TerminalStrings, CursorShapes) {
  const struct {
    const char* type;
    const char* underline;  // DECSCUSR 4
  } cases[] = {
      {"xterm-256color", "\x1b[4 q"},
      {"rxvt-unicode-256color", "\x1b[4 q"},
      {"vt220", ""},
      {"linux", ""},
  };
  for (const auto& c : cases) {
    const TerminalStrings strings(c.type, STDOUT_FILENO, true, "UTF-8");
    EXPECT_EQ(strings.shapes[4], c.underline) << c.type;
  }
}

// NO_COLOR: no colour at all, the shell's line too, whatever the type has.
TEST(TerminalStrings, WithoutColours) {
  const TerminalStrings strings("xterm-256color", STDOUT_FILENO, true, "UTF-8", false);
  EXPECT_EQ(strings.Colors(), 0);
  EXPECT_EQ(strings.typeColors, 256);
  EXPECT_EQ(strings.ForShell("Grazie", 31, 1), "Grazie");
  for (const std::string& code : strings.setaf) EXPECT_EQ(code, "");
}

}  // namespace
