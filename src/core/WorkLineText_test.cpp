// SPDX-License-Identifier: MIT
#include "core/WorkLineText.h"

#include <gtest/gtest.h>

namespace {

// Checks the helpers for the work line, where "_" stands for a space: the conversions to and from
// readable text, the letter count, and the clean-up of doubled or leading underscores, mostly
// through tables whose input is printed when a row fails.
TEST(WorkLineText, BetweenWorkLineAndAnagramText) {
  struct Case {
    std::string workLine, anagram;
  };
  const Case cases[] = {
      {"CASA_BELLA", "CASA BELLA"},
      {"CASA_", "CASA"},  // the trailing space is dropped, and only that one
      {"CASA_BELLA_", "CASA BELLA"},
      {"ROMA_E_CITTA", "ROMA E CITTA"},
      {"A_", "A"},
      {"A", "A"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToAnagramText(c.workLine), c.anagram) << c.workLine;
  }
  EXPECT_EQ(ToWorkLineText("CASA BELLA"), "CASA_BELLA");
  // A trailing blank is kept in this direction, so "A B " becomes "A_B_" but would come back as "A
  // B".
  EXPECT_EQ(ToWorkLineText("A B "), "A_B_");
  EXPECT_EQ(CountLetters("CASA_BELLA_"), 9);
  EXPECT_EQ(CountLetters(""), 0);
}

TEST(WorkLineText, NormalizeWorkLine) {
  struct Case {
    std::string in, out;
    NormalizeResult result;
  };
  const Case cases[] = {
      {"", "", NormalizeResult::Unchanged},
      {"AB_C", "AB_C", NormalizeResult::Unchanged},
      {"AB_", "AB_", NormalizeResult::Unchanged},
      {"A__C", "A_C", NormalizeResult::Merged},
      {"A___C__", "A_C_", NormalizeResult::Merged},
      {"_ABC", "ABC", NormalizeResult::LeadingRemoved},
      // Both happen: a run at the start collapses and then goes.
      {"__A__B", "A_B", NormalizeResult::LeadingRemoved},
      {"_", "", NormalizeResult::LeadingRemoved},
  };
  for (const auto& c : cases) {
    // The call edits its argument in place, so the const row is copied first.
    std::string line = c.in;
    EXPECT_EQ(NormalizeWorkLine(line), c.result) << c.in;
    EXPECT_EQ(line, c.out) << c.in;
  }
}

}  // namespace
