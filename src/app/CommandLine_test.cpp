// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Version.h"

namespace {

const char kHint[] = "Prova 'permutaparole --help' per maggiori informazioni.\n";

struct Case {
  std::vector<std::string> args;
  bool runProgram;
  int exitStatus;
  const char* out;  // exact text, or the start of it for the usage ("Uso:")
  const char* err;
};

TEST(CommandLine, EachArgumentGetsItsAnswer) {
  const std::string usageStart = "Uso: permutaparole [OPZIONE]\n";
  const std::string versionLine = std::string("permutaparole ") + kProgramVersion + "\n";
  const char* const version = versionLine.c_str();
  const Case cases[] = {
      {{}, true, 0, "", ""},
      {{"--version"}, false, 0, version, ""},
      {{"-V"}, false, 0, version, ""},
      {{"--help"}, false, 0, "Uso:", ""},
      {{"-h"}, false, 0, "Uso:", ""},
      // The first of two known options decides.
      {{"--version", "--help"}, false, 0, version, ""},
      {{"-h", "-V"}, false, 0, "Uso:", ""},
      // Anything else is named on standard error, with the hint.
      {{"--verbose"}, false, 2, "", "permutaparole: argomento non riconosciuto: '--verbose'\n"},
      {{"-v"}, false, 2, "", "permutaparole: argomento non riconosciuto: '-v'\n"},
      {{"prova.ana"}, false, 2, "", "permutaparole: argomento non riconosciuto: 'prova.ana'\n"},
      {{""}, false, 2, "", "permutaparole: argomento non riconosciuto: ''\n"},
      {{"--"}, false, 2, "", "permutaparole: argomento non riconosciuto: '--'\n"},
      {{"--help=1"}, false, 2, "", "permutaparole: argomento non riconosciuto: '--help=1'\n"},
      // An unknown argument wins over a known one, and the first is named.
      {{"--help", "x", "y"}, false, 2, "", "permutaparole: argomento non riconosciuto: 'x'\n"},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += "[" + a + "]";
    SCOPED_TRACE(label);
    const CommandLineAnswer answer = AnswerCommandLine(c.args);
    EXPECT_EQ(answer.runProgram, c.runProgram);
    EXPECT_EQ(answer.exitStatus, c.exitStatus);
    if (std::string(c.out) == "Uso:") {
      EXPECT_EQ(answer.out.substr(0, usageStart.size()), usageStart);
    } else {
      EXPECT_EQ(answer.out, c.out);
    }
    if (*c.err) {
      EXPECT_EQ(answer.err, std::string(c.err) + kHint);
    } else {
      EXPECT_EQ(answer.err, "");
    }
  }
}

// The usage says what a user needs before starting: what the program does,
// where its files go, and where the keys are told.
TEST(CommandLine, UsageNamesTheFolderTheOptionsAndWhereToReadMore) {
  const std::string usage = AnswerCommandLine({"--help"}).out;
  for (const char* part : {"anagrammi", "cartella corrente", ".ANA", "HHMMSS.txt", "-h, --help",
                           "-V, --version", "F1", "man permutaparole"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  // Lines fit an 80-column terminal, and the text ends its last line.
  std::size_t start = 0;
  while (start < usage.size()) {
    const std::size_t end = usage.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "last line without its line end";
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
