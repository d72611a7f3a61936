// SPDX-License-Identifier: MIT
// The program started on the command line's file or phrase: the file read
// (or refused, with the reason the shell is told) before any screen, then
// its screen as after "Carica un file"; the phrase on the phrase screen.
#include "app/CommandLineStart.h"

#include <gtest/gtest.h>

#include "app/Screens.h"
#include "core/Program.h"
#include "platform/Key.h"
#include "support/KeepingHarness.h"
#include "support/ProgramHarness.h"

namespace {

bool RunWith(ProgramHarness& rig, const std::function<Route(Program&)>& start) {
  try {
    RunProgramFrom(rig.program, start);
  } catch (const KeysExhausted&) {
    return true;
  }
  return false;
}

TEST(CommandLineStart, TheFileGivenIsReadAsTheNameEntryReadsIt) {
  struct Case {
    const char* given;
    const char* why;  // "" when it is read
  };
  const Case cases[] = {
      {"lista.ana", ""},
      {"LISTA.ANA", ""},
      {"Lista", ""},
      {"LISTA.Ana", ""},
      {"altra.ana", "file non trovato"},
      {"rotto.ana", "File non valido"},
      {"lunghissimo.ana", "Il nome \x8A troppo lungo (> 8) !!"},
      {"a+b.ana", "Il nome contiene caratteri non consentiti !"},
      {"a/b.ana", "Il nome contiene caratteri non consentiti !"},
      {".ana", "nome di file vuoto"},
  };
  ProgramHarness rig;
  rig.Write("LISTA.ANA", "\"ROMA\"\r\n\"AMOR\"\r\n");
  rig.Write("ROTTO.ANA", "non un file di anagrammi");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    StartFile file;
    const std::optional<std::string> why = ReadStartFile(rig.disk, c.given, file);
    EXPECT_EQ(why.value_or(""), c.why);
    if (!why) {
      EXPECT_EQ(file.slots, (std::vector<std::string>{"ROMA", "AMOR"}));
    }
  }
}

TEST(CommandLineStart, AFileOpensOnItsScreen) {
  ProgramHarness rig;
  rig.Write("LISTA.ANA", "\"ROMA\"\r\n\"AMOR\"\r\n");
  StartFile file;
  ASSERT_FALSE(ReadStartFile(rig.disk, "lista.ana", file));
  ASSERT_TRUE(RunWith(rig, [&file](Program& p) { return OpenStartFile(p, std::move(file)); }));
  EXPECT_EQ(rig.Row(1), "E' stato caricato il file LISTA.ANA");
  EXPECT_EQ(rig.list().Phrase(), "ROMA");
  EXPECT_EQ(rig.list().Count(), 1);
  EXPECT_EQ(rig.state().sourcePhrase, "ROMA");
}

TEST(CommandLineStart, APhraseOpensThePhraseScreen) {
  ProgramHarness rig;
  ASSERT_TRUE(RunWith(rig, [](Program& p) { return OpenStartPhrase(p, "ROMA E CITTA"); }));
  EXPECT_EQ(rig.Row(12), "ROMA E CITTA");
  EXPECT_EQ(rig.state().sourcePhrase, "ROMA E CITTA");
}

// With the work keeping the program runs with, and no ended work waiting,
// the start asked for follows the look for work to take back.
TEST(CommandLineStart, TheKeepingProgramStillOpensThePhraseAndTheFile) {
  {
    KeepingHarness rig;
    ASSERT_TRUE(RunWith(rig, [](Program& p) { return OpenStartPhrase(p, "ROMA E CITTA"); }));
    EXPECT_EQ(rig.Row(12), "ROMA E CITTA");
  }
  KeepingHarness rig;
  rig.Write("LISTA.ANA", "\"ROMA\"\r\n\"AMOR\"\r\n");
  StartFile file;
  ASSERT_FALSE(ReadStartFile(rig.disk, "lista.ana", file));
  ASSERT_TRUE(RunWith(rig, [&file](Program& p) { return OpenStartFile(p, std::move(file)); }));
  EXPECT_EQ(rig.list().Phrase(), "ROMA");
}

}  // namespace
