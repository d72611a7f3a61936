// SPDX-License-Identifier: MIT
#include "files/TextExport.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

// Checks the export at two levels: the name and the lines as pure functions of their arguments,
// then the whole command run in a ProgramHarness with a scripted clock and keys. The fixture gives
// each run a phrase, two entries and an unrelated .ana file, and the tests compare the bytes on
// disk, the last screen and the names in the folder.
TEST(TextExport, NameFromTheTimeOfDayKeepsLeadingZeros) {
  EXPECT_EQ(ExportFileName("09:05:03"), "090503.txt");
  EXPECT_EQ(ExportFileName("14:25:07"), "142507.txt");
}

TEST(TextExport, LinesForOneCompleteAndOnePartialEntry) {
  const std::vector<std::string> lines =
      ExportLines({"ROMA E CITTA", "AMICA TORTE", "CIAO + RTTAME"}, "12-24-2026", "09:05:03");
  const std::vector<std::string> want = {
      "     FRASE DA ANAGRAMMARE:",
      "",
      "ROMA E CITTA",
      "",
      "     ANAGRAMMI OTTENUTI: 2 ",
      "",
      "AMICA TORTE",
      "CIAO + RTTAME",
      "",
      "    Lista creata il giorno 12-24-2026 alle ore 09:05:03",
      "====== PERMUTAPAROLE 1.3.4 - anagrammi composti a mano =======",
  };
  EXPECT_EQ(lines, want);
  // Six heading lines, one entry, then the blank, date and banner lines make 10, even when date
  // and time are empty.
  EXPECT_EQ(ExportLines({"AB", std::string(12, 'A')}, "", "").size(), 10u);
  std::vector<std::string> twelve(13, "BA");
  // Thirteen slots are a phrase and 12 entries: 25 characters of label, two digits and the closing
  // space give 28.
  EXPECT_EQ(ExportLines(twelve, "", "")[4].size(), 28u);
}

struct ExportTest : ::testing::Test {
  ProgramHarness rig;
  void SetUp() override {
    rig.program.list.SetPhrase("ROMA E CITTA");
    rig.program.list.Add("AMICA TORTE");
    rig.program.list.Add("CIAO + RTTAME");
    rig.Write("prova.ana", "\"ROMA E CITTA\"\r\n");
    // The key that answers "Premi un tasto" once the file is saved.
    rig.Keys({Key::Char('x')});
  }
};

TEST_F(ExportTest, WritesTheFileAndNamesIt) {
  ASSERT_TRUE(rig.Call(ExportListAsText));
  EXPECT_EQ(
      rig.Read("090503.txt"),
      "     FRASE DA ANAGRAMMARE:\r\n\r\nROMA E CITTA\r\n\r\n     ANAGRAMMI OTTENUTI: 2 \r\n\r\n"
      "AMICA TORTE\r\nCIAO + RTTAME\r\n\r\n    Lista creata il giorno 12-24-2026 alle ore "
      "09:05:03\r\n====== PERMUTAPAROLE 1.3.4 - anagrammi composti a mano =======\r\n");
  const TextScreen& shown = rig.terminal.shown.back();
  EXPECT_EQ(shown.RowTrimmed(1), "ESPORTA LA LISTA COME FILE DI TESTO!");
  EXPECT_EQ(shown.At(1, 1).fg, colors::kWhite + colors::kBlink);
  EXPECT_EQ(shown.At(1, 1).bg, colors::kBlue);
  EXPECT_EQ(shown.RowTrimmed(20), " IL NOME DEL FILE CORRISPONDERA' ALL'ORA CORRENTE");
  EXPECT_EQ(shown.RowTrimmed(22), "  Lista salvata nel file 090503.txt ! Premi un tasto");
  // The message starts with two spaces, so column 3 holds its first letter.
  EXPECT_EQ(shown.At(22, 3).fg, colors::kLightGreen + colors::kBlink);
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"090503.txt", "prova.ana"}));
  EXPECT_EQ(rig.program.list.Count(), 2);
  // The text file is no substitute for a .ana file: the work still counts as unsaved.
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
}

TEST_F(ExportTest, AnOlderExportOfTheSameSecondIsKept) {
  // The upper-case name must block 090503.txt too, since names differing only in case count as the
  // same. With -2 also taken, the export lands on -3.
  rig.Write("090503.TXT", "vecchio");
  rig.Write("090503-2.txt", "vecchio 2");
  ASSERT_TRUE(rig.Call(ExportListAsText));
  EXPECT_EQ(rig.Read("090503.TXT"), "vecchio");
  EXPECT_EQ(rig.Read("090503-2.txt"), "vecchio 2");
  EXPECT_NE(rig.Read("090503-3.txt").find("ROMA E CITTA"), std::string::npos);
  EXPECT_TRUE(
      rig.terminal.EverShowed(22, "  Lista salvata nel file 090503-3.txt ! Premi un tasto"));
  EXPECT_FALSE(rig.Exists("~tmp"));
}

TEST_F(ExportTest, TwoExportsInDifferentSecondsGiveTwoFiles) {
  ASSERT_TRUE(rig.Call(ExportListAsText));
  rig.clock.Set("14:25:07", "12-24-2026");
  // The first export used up the key from SetUp, so the second needs its own.
  rig.Keys({Key::Char('x')});
  ASSERT_TRUE(rig.Call(ExportListAsText));
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"090503.txt", "142507.txt", "prova.ana"}));
  EXPECT_EQ(rig.Read("prova.ana"), "\"ROMA E CITTA\"\r\n");
}

}  // namespace
