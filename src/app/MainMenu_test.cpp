#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace {

TEST(MainMenu, StartUpScreen) {
  ProgramHarness h;
  h.dir.Write("a.ana", "\"A\"\r\n");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), "        P E R M U T A P A R O L E  V 1.3.5");
  EXPECT_EQ(h.Fg(1, 1), 31);
  EXPECT_EQ(h.Bg(1, 1), 1);
  EXPECT_EQ(h.Row(5), "Sposta con i cursori ↓ ↑ e scegli con INVIO");
  EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
  EXPECT_EQ(h.Row(8), "   Carica un file (*.ANA) dal disco");
  EXPECT_EQ(h.Row(9), "   Fine programma !!");
  EXPECT_EQ(h.Fg(7, 39), 4);
  EXPECT_EQ(h.Bg(7, 39), 7);
  EXPECT_EQ(h.Bg(7, 40), 0);
  EXPECT_EQ(h.Fg(8, 1), 15);
  EXPECT_EQ(h.Row(25), "PERMUTAPAROLE V 1.3.5                  (F1=HELP)");
  EXPECT_EQ(h.Fg(25, 40), 17);
  EXPECT_EQ(h.Row(15), "");
  EXPECT_EQ(h.state().fileCount, 1);
}

TEST(MainMenu, GoodbyeEndsTheProgram) {
  ProgramHarness h;
  h.Keys({keys::kUp, keys::kEnter});
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Row(1), "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!");
  EXPECT_EQ(h.Row(25), "");
  EXPECT_EQ(h.program.shellLine, "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!     ");
}

}  // namespace
