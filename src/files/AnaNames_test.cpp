// SPDX-License-Identifier: MIT
// Which files count as .ANA files: by name, and as start-up counts them.
#include "files/AnaNames.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ProgramHarness.h"

namespace {

// Checks the extension test on a table of names, then the count that a whole program run leaves in
// fileCount for a folder filled beforehand.
TEST(AnaFileCount, MatchesTheAnaExtensionInAnyCase) {
  struct Case {
    const char* name;
    bool counted;
  };
  // ".ana" is four characters long and fails the minimum of five, while "x.ana" is the shortest
  // form that passes.
  const Case cases[] = {
      {"prova.ana", true},      {"PROVA.ANA", true},   {"Prova.AnA", true}, {"a.b.ana", true},
      {"prova", false},         {"prova.anax", false}, {"prova.an", false}, {"ana", false},
      {"prova.ana.txt", false}, {"~tmp", false},       {".ana", false},     {"x.ana", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAnaFileName(c.name), c.counted) << c.name;
}

TEST(AnaFileCount, StartUpCountsOnlyPlainAnaFiles) {
  ProgramHarness h;
  h.dir.Write("uno.ana", "\"A\"\r\n");
  h.dir.Write("DUE.ANA", "\"A\"\r\n");
  h.dir.Write("tre.Ana", "\"A\"\r\n");
  h.dir.Write("quattro.anax", "x");
  h.dir.Write("cinque", "x");
  // A directory whose name passes the name test: the expected 3 holds only if the count leaves it
  // out.
  std::filesystem::create_directory(h.dir.path() + "/cartella.ana");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.state().fileCount, 3);
}

}  // namespace
