#include <gtest/gtest.h>

#include "files/AnaNames.h"
#include "platform/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace {

TEST(AnaFileCount, MatchesTheAnaExtensionInAnyCase) {
  struct Case {
    const char* name;
    bool counted;
  };
  const Case cases[] = {
      {"prova.ana", true}, {"PROVA.ANA", true}, {"Prova.AnA", true}, {"a.b.ana", true},
      {"prova", false},    {"prova.anax", false}, {"prova.an", false}, {"ana", false},
      {"prova.ana.txt", false}, {"~tmp", false},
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
  std::filesystem::create_directory(h.dir.path() + "/cartella.ana");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.state().fileCount, 3);
}

TEST(RestartProgram, CountsTheFilesAgainAndResetsTheState) {
  ProgramHarness h;
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.state().fileCount, 0);
  h.dir.Write("nuovo.ana", "\"A\"\r\n");
  h.state().sourcePhrase = "CASA";
  h.state().fileName = "x.ana";
  h.program.con.clearWidth = 0;
  ASSERT_TRUE(h.RunFrom(ScreenId::Restart));
  EXPECT_EQ(h.state().fileCount, 1);
  EXPECT_EQ(h.state().sourcePhrase, "");
  EXPECT_EQ(h.state().fileName, "");
  EXPECT_EQ(h.program.con.clearWidth, 1);
  EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
}

}  // namespace
