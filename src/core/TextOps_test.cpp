#include "core/TextOps.h"

#include <gtest/gtest.h>

namespace {

struct CollapseCase {
  const char* text;
  char c;
  const char* want;
};

TEST(CollapseRuns, EveryRunEndsAsOneCharacter) {
  const CollapseCase cases[] = {
      {"", ' ', ""},
      {"CIAO MONDO", ' ', "CIAO MONDO"},
      {"CIAO  MONDO", ' ', "CIAO MONDO"},
      {"   A    B   ", ' ', " A B "},
      {"A__B___C", '_', "A_B_C"},
      {"__A", '_', "_A"},
      {"A  B", '_', "A  B"},
      {"xxxx", 'x', "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(CollapseRuns(c.text, c.c), c.want) << "[" << c.text << "]";
}

TEST(StripSpaces, RemovesEverySpace) {
  EXPECT_EQ(StripSpaces(" ROMA E  CITTA "), "ROMAECITTA");
  EXPECT_EQ(StripSpaces("   "), "");
  EXPECT_EQ(StripSpaces("A_B"), "A_B");
}

TEST(TrimSpaces, RemovesOnlyTheEnds) {
  EXPECT_EQ(TrimSpaces("  A  B  "), "A  B");
  EXPECT_EQ(TrimSpaces("    "), "");
}

}  // namespace
