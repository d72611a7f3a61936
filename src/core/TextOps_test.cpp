// SPDX-License-Identifier: MIT
#include "core/TextOps.h"

#include <gtest/gtest.h>

namespace {

// Table-driven checks of the TextOps functions that collapse runs, drop or trim spaces, and
// shorten a file name for a message. Each table row pairs an input with its exact result, and the
// failure text shows the input so a broken row can be found.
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

// For room 17 the gap takes 3 columns and leaves 14, split into 7 from the start and 7 from the
// end: ANAGRAM...OMA.ANA.
TEST(NameInRoom, ALongNameLosesItsMiddleAndKeepsItsStartAndExtension) {
  const struct {
    const char* name;
    std::size_t room;
    const char* want;
  } cases[] = {
      {"prova.ana", 17, "PROVA.ANA"},
      {"prova.ana", 9, "PROVA.ANA"},  // exactly the room
      {"anagrammi-di-roma.ana", 21, "ANAGRAMMI-DI-ROMA.ANA"},
      {"anagrammi-di-roma.ana", 20, "ANAGRAMMI...ROMA.ANA"},
      {"anagrammi-di-roma.ana", 17, "ANAGRAM...OMA.ANA"},
      {"anagrammi-di-roma.ana", 8, "A....ANA"},  // the least that keeps the extension
      {"anagrammi-di-roma.ana", 7, "ANAGRAM"},
      {"caff\x8A e t\x8A.ana", 12, "CAFF...\xD4.ANA"},
      {"prova.ana", 0, ""},
  };
  for (const auto& c : cases) {
    const std::string got = NameInRoom(c.name, c.room);
    EXPECT_EQ(got, c.want) << c.name << " in " << c.room;
    EXPECT_LE(got.size(), c.room) << c.name << " in " << c.room;
  }
  // A name of 250 characters fits any room a message leaves.
  const std::string huge = std::string(246, 'x') + ".ana";
  // Eight is the least room that holds one starting character, the three dots and the four of the
  // extension; below it the name is merely cut, so these checks would fail.
  for (std::size_t room = 8; room <= 80; ++room) {
    const std::string got = NameInRoom(huge, room);
    EXPECT_EQ(got.size(), room);
    EXPECT_EQ(got.substr(0, 1), "X");
    EXPECT_EQ(got.substr(got.size() - 4), ".ANA");
    EXPECT_NE(got.find("..."), std::string::npos);
  }
}

}  // namespace
