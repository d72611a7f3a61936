// SPDX-License-Identifier: MIT
#include "words/WordHelp.h"

#include <gtest/gtest.h>

namespace {

TEST(SetGap, PrefixIsTheLettersBetweenTheLastSpaceAndTheGap) {
  struct Case {
    const char* workLine;
    std::size_t gap;
    const char* prefix;
    bool inside;
  };
  const Case cases[] = {
      {"", 0, "", false},         {"CA", 2, "CA", false},  {"MA_CA", 5, "CA", false},
      {"MA_", 3, "", false},      {"MA_CA", 3, "", false}, {"MA_CA", 4, "C", true},
      {"CANE", 0, "", false},     {"CANE", 2, "CA", true}, {"MA_CA", 2, "MA", false},
      {"MA_CA", 99, "CA", false},
  };
  for (const Case& c : cases) {
    WordPanelQuery q;
    SetGap(q, c.workLine, c.gap);
    EXPECT_EQ(q.prefix, c.prefix) << c.workLine << " gap " << c.gap;
    EXPECT_EQ(q.cursorInsideWord, c.inside) << c.workLine << " gap " << c.gap;
  }
}

}  // namespace
