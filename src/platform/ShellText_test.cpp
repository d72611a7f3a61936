// SPDX-License-Identifier: MIT
#include "platform/ShellText.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellText, ArgumentsBecomeCodePage850AndNothingVanishes) {
  struct Case {
    bool utf8;
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {true, "--help", "--help"},
      {true, "citt\xC3\xA0", "citt\x85"},   // a grave
      {true, "\xE2\x80\x94help", "?help"},  // an em dash, not in the code page
      {true,
       "a\xFF"
       "b",
       "a?b"},                           // not UTF-8
      {true, "\xC3", "?"},               // cut short
      {false, "citt\xC3\xA0", "citt?"},  // a C locale knows no UTF-8
      {false, "-V", "-V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in));
    EXPECT_EQ(ShellText(c.utf8).FromShell(c.in), c.out);
  }
}

TEST(ShellText, AnswersKeepTheirLineEndsInEitherCharacterSet) {
  const std::string_view text = "\x8A l\x85\nF1\n";
  EXPECT_EQ(ShellText(true).ForShell(text), "\xC3\xA8 l\xC3\xA0\nF1\n");
  EXPECT_EQ(ShellText(false).ForShell(text), "e la\nF1\n");
}

}  // namespace
