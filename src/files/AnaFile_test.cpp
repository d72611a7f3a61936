// SPDX-License-Identifier: MIT
#include "files/AnaFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>

#include "files/FolderOps.h"
#include "platform/DiskFolder.h"
#include "platform/ErrorNumbers.h"
#include "support/ProgramHarness.h"

namespace {

// Checks the .ANA format twice over: through a real folder, where files are written, replaced and
// read back, and on plain strings handed to ParseAnaFile. The fixture gives each folder test its
// own temporary directory, and folder must stay declared after dir because it is built from dir's
// path. The flows under test go through folder, while dir reads and writes the raw bytes, so an
// error in the format cannot hide behind the same code on both sides.
struct AnaFileTest : ::testing::Test {
  TempDir dir;
  DiskFolder folder{dir.path()};
};

TEST_F(AnaFileTest, WritesThePhraseAloneAsOneQuotedLine) {
  ASSERT_EQ(WriteAnaFile(folder, "prova.ana", {"ROMA E CITTA"}), 0);
  EXPECT_EQ(dir.Read("prova.ana"), "\"ROMA E CITTA\"\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"prova.ana"});
}

TEST_F(AnaFileTest, ThreeEntriesWriteFourLinesAndReadBack) {
  const std::vector<std::string> slots = {"ROMA E CITTA", "AMICA TORTE", "CIAO + RTTAME",
                                          "TERMA ACITO"};
  ASSERT_EQ(WriteAnaFile(folder, "tre.ana", slots), 0);
  EXPECT_EQ(dir.Read("tre.ana"),
            "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"CIAO + RTTAME\"\r\n\"TERMA ACITO\"\r\n");
  std::vector<std::string> read;
  std::string bytes;
  ASSERT_EQ(ReadAnaFile(folder, "tre.ana", read, bytes), 0);
  EXPECT_EQ(read, slots);
  EXPECT_EQ(bytes, dir.Read("tre.ana"));
}

TEST_F(AnaFileTest, ReplaceReplacesTheFileUnderItsOwnSpelling) {
  const std::string old = "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"TERMA ACITO\"\r\n";
  dir.Write("PROVA.ANA", old);
  // The name is passed in lower case while the disk has capitals. The directory must keep its
  // spelling and hold one name afterwards, so neither a second file nor a temporary one may be
  // left behind.
  ASSERT_EQ(ReplaceAnaFile(folder, "prova.ana", old, {"ROMA E CITTA", "TERMA ACITO"}), 0);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"PROVA.ANA"});
  EXPECT_EQ(dir.Read("PROVA.ANA"), "\"ROMA E CITTA\"\r\n\"TERMA ACITO\"\r\n");
}

// The file is written again only while it holds what the program last saw
// there: changed, replaced, grown, shrunk, removed or turned into a link by
// another program, it is left exactly as that program left it.
TEST_F(AnaFileTest, ReplaceLeavesAFileChangedElsewhereAlone) {
  // Each of the two lines takes 8 bytes: four letters, two quotes, CR and LF. Cutting at 8
  // therefore leaves a well-formed file with the phrase alone, which must still count as changed.
  const std::string seen = "\"CASA\"\r\n\"SACA\"\r\n";
  const struct {
    const char* what;
    std::function<void(const TempDir&)> change;
  } cases[] = {
      {"other content", [](const TempDir& d) { d.Write("c.ana", "\"ROMA\"\r\n\"AMOR\"\r\n"); }},
      {"one more line", [&](const TempDir& d) { d.Write("c.ana", seen + "\"ASCA\"\r\n"); }},
      {"cut short", [&](const TempDir& d) { d.Write("c.ana", seen.substr(0, 8)); }},
      {"removed", [](const TempDir& d) { std::remove((d.path() + "/c.ana").c_str()); }},
      {"a link to the same bytes",
       [&](const TempDir& d) {
         // Reading through the link gives exactly the expected bytes, so this row passes only if
         // the link itself is noticed, not just a difference in content.
         d.Write("copia", seen);
         std::remove((d.path() + "/c.ana").c_str());
         ASSERT_EQ(symlink((d.path() + "/copia").c_str(), (d.path() + "/c.ana").c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    DiskFolder f{d.path()};
    d.Write("c.ana", seen);
    c.change(d);
    const std::vector<std::string> before = d.Names();
    std::map<std::string, std::string> contents;
    for (const std::string& n : before) contents[n] = d.Read(n);
    // These slots give the very bytes that "one more line" left on disk. Even then the answer is a
    // refusal, because the comparison is with what was last seen, not with what is about to be
    // written.
    EXPECT_EQ(ReplaceAnaFile(f, "c.ana", seen, {"CASA", "SACA", "ASCA"}), kChangedElsewhere);
    EXPECT_EQ(d.Names(), before);
    for (const std::string& n : before) EXPECT_EQ(d.Read(n), contents[n]) << n;
  }
}

TEST_F(AnaFileTest, NamesDifferingOnlyInCaseAreOneFile) {
  dir.Write("PROVA.ANA", "\"CIAO\"\r\n");
  std::vector<std::string> read;
  std::string bytes;
  ASSERT_EQ(ReadAnaFile(folder, "prova.ana", read, bytes), 0);
  EXPECT_EQ(read, std::vector<std::string>{"CIAO"});
  // A save under the same name in another case is refused and touches nothing.
  EXPECT_EQ(WriteAnaFile(folder, "Prova.ana", {"ALTRO"}), errors::kFileExists);
  EXPECT_EQ(dir.Read("PROVA.ANA"), "\"CIAO\"\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"PROVA.ANA"});
}

TEST_F(AnaFileTest, ReadingAMissingFileGives53) {
  // Filled beforehand, so that slots left untouched can be told from slots that were emptied.
  std::vector<std::string> read = {"ANCORA"};
  std::string bytes;
  EXPECT_EQ(ReadAnaFile(folder, "manca.ana", read, bytes), errors::kFileNotFound);
  EXPECT_EQ(read, std::vector<std::string>{"ANCORA"});
}

TEST(ParseAnaFile, AcceptsWhatThisProgramWritesAndItsLineEndVariants) {
  const struct {
    const char* what;
    std::string bytes;
    // Counts the phrase in slot 0 too, so a file of 100 entries gives 101.
    std::size_t slots;
  } cases[] = {
      {"phrase alone", "\"CIAO\"\r\n", 1},
      {"LF line ends", "\"ROMA\"\n\"AMOR\"\n", 2},
      {"no last line end", "\"ROMA\"\r\n\"AMOR\"", 2},
      {"partial entry", "\"ROMA E CITTA\"\r\n\"CIAO + RTTAME\"\r\n", 2},
      {"blanks moved", "\"ROMA E CITTA\"\r\n\"AMICATORTE\"\r\n\"A M I C A T O R T E\"\r\n", 3},
      {"100 entries",
       "\"AB\"\r\n" +
           [] {
             std::string s;
             for (int i = 0; i < 100; ++i) s += "\"BA\"\r\n";
             return s;
           }(),
       101},
  };
  for (const auto& c : cases) {
    std::vector<std::string> slots;
    EXPECT_TRUE(ParseAnaFile(c.bytes, slots)) << c.what;
    EXPECT_EQ(slots.size(), c.slots) << c.what;
  }
}

// n letters A with a blank between each two: 2n - 1 characters.
std::string Spaced(int n) {
  std::string text = "A";
  for (int i = 1; i < n; ++i) text += " A";
  return text;
}

TEST(ParseAnaFile, RefusesFilesThisProgramDidNotWrite) {
  // With the phrase this makes 102 lines, one more than a phrase and 100 entries.
  std::string many = "\"AB\"\r\n";
  for (int i = 0; i < 101; ++i) many += "\"BA\"\r\n";
  // 6 bytes and then 65536 blanks: the size is checked before the bytes are split into lines.
  const std::string huge = "\"AB\"\r\n" + std::string(kMaxAnaFileBytes, ' ');
  // Where an entry's form is at fault, its letters still match the phrase, so the letter count
  // cannot be what refuses it. In the last row 81 letters with blanks between them make 161
  // characters, over the 159 allowed. With "R + O + MA" the split is at the first plus, and the
  // residue "O + MA" fails on its blank.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"empty first line", "\r\n\"CIAO\"\r\n"},
      {"no quotes", "CIAO\r\n"},
      {"one quote", "\"CIAO\r\n"},
      {"empty phrase", "\"\"\r\n"},
      {"lower case phrase", "\"ciao\"\r\n"},
      {"accented phrase", "\"CITT\xB7\"\r\n"},
      {"double blank in phrase", "\"ROMA  CITTA\"\r\n"},
      {"leading blank in phrase", "\" ROMA\"\r\n"},
      {"trailing blank in phrase", "\"ROMA \"\r\n"},
      {"phrase of 121 characters", "\"" + std::string(121, 'A') + "\"\r\n"},
      {"101 entries", many},
      {"larger than 64 KiB", huge},
      {"empty line between", "\"ROMA\"\r\n\r\n\"AMOR\"\r\n"},
      {"entry with other letters", "\"ROMA\"\r\n\"RAMI\"\r\n"},
      {"entry with a letter short", "\"ROMA\"\r\n\"RAM\"\r\n"},
      {"entry with a letter more", "\"ROMA\"\r\n\"ROMAA\"\r\n"},
      {"entry with a digit", "\"ROMA\"\r\n\"RO1MA\"\r\n"},
      {"entry with a quote inside", "\"ROMA\"\r\n\"RO\"MA\"\r\n"},
      {"partial with letters wrong", "\"ROMA\"\r\n\"RO + MI\"\r\n"},
      {"partial without blanks", "\"ROMA\"\r\n\"RO+MA\"\r\n"},
      {"partial with empty work", "\"ROMA\"\r\n\" + ROMA\"\r\n"},
      {"partial with empty residue", "\"ROMA\"\r\n\"ROMA + \"\r\n"},
      {"partial with blank in residue", "\"ROMA E\"\r\n\"ROMA + E \"\r\n"},
      {"two plus signs", "\"ROMA\"\r\n\"R + O + MA\"\r\n"},
      {"entry with a double blank", "\"ROMA\"\r\n\"RO  MA\"\r\n"},
      {"entry with a leading blank", "\"ROMA\"\r\n\" ROMA\"\r\n"},
      {"partial work with a double blank", "\"ROMA\"\r\n\"R  O + MA\"\r\n"},
      {"entry longer than the workbench line",
       "\"" + std::string(81, 'A') + "\"\r\n\"" + Spaced(81) + "\"\r\n"},
  };
  for (const auto& c : cases) {
    // ParseAnaFile collects the texts apart and moves them into slots after the last check, so a
    // refusal at any line leaves this value in place.
    std::vector<std::string> slots = {"KEPT"};
    EXPECT_FALSE(ParseAnaFile(c.bytes, slots)) << c.what;
    EXPECT_EQ(slots, std::vector<std::string>{"KEPT"}) << c.what;
  }
}

TEST(ParseAnaFile, AnEntryOf159CharactersFitsTheWorkbenchLine) {
  std::vector<std::string> slots;
  // 80 letters and 79 blanks make 159, the longest entry taken; one more letter is refused above.
  EXPECT_TRUE(
      ParseAnaFile("\"" + std::string(80, 'A') + "\"\r\n\"" + Spaced(80) + "\"\r\n", slots));
  // EXPECT_TRUE lets the test go on after a failed parse, and at() then throws instead of reading
  // past an empty vector.
  EXPECT_EQ(slots.at(1).size(), 159u);
}

TEST(ParseAnaFile, APhraseOf120CharactersIsAccepted) {
  std::vector<std::string> slots;
  EXPECT_TRUE(ParseAnaFile("\"" + std::string(120, 'A') + "\"\r\n", slots));
}

}  // namespace
