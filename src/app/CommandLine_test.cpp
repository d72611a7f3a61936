// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/Version.h"

namespace {

const char kHint[] = "Prova 'permutaparole --help' per maggiori informazioni.\n";
using Action = CommandLineAction;

std::string Label(const std::vector<std::string>& args) {
  std::string label;
  for (const std::string& a : args) label += "[" + a + "]";
  return label;
}

// The answers that end at once: the usage, the version, and the refusals
// (each on standard error with the one prefix and the hint, status 2).
TEST(CommandLine, AnswersAndRefusals) {
  const std::string usageStart = "Uso: permutaparole [OPZIONE]... [FILE.ANA]\n";
  const std::string versionLine = std::string("permutaparole ") + kProgramVersion + "\n";
  struct Case {
    std::vector<std::string> args;
    const char* out;  // "Uso:" or "versione" for those texts; "" for none
    const char* err;  // the refusal's line without prefix and hint; "" for none
  };
  const Case cases[] = {
      {{"--version"}, "versione", ""},
      {{"-V"}, "versione", ""},
      {{"--vers"}, "versione", ""},  // an unambiguous prefix
      {{"--v"}, "versione", ""},
      {{"--help"}, "Uso:", ""},
      {{"-h"}, "Uso:", ""},
      {{"--he"}, "Uso:", ""},
      // The first of two known options decides.
      {{"--version", "--help"}, "versione", ""},
      {{"-h", "-V"}, "Uso:", ""},
      {{"-hV"}, "Uso:", ""},
      {{"--verbose"}, "", "opzione non riconosciuta o ambigua: '--verbose'"},
      {{"--par", "ROMA"}, "", "opzione non riconosciuta o ambigua: '--par'"},  // two options
      {{"--help=1"}, "", "opzione non riconosciuta o ambigua: '--help=1'"},
      {{"-v"}, "", "opzione non riconosciuta: '-v'"},
      {{"--frase"}, "", "manca l'argomento dell'opzione '--frase'"},
      {{"--anagrammi", "ROMA", "-n"}, "", "manca l'argomento dell'opzione '-n'"},
      {{"--anagrammi", "ROMA", "-n", "x"}, "", "numero non valido per --numero: 'x'"},
      {{"--anagrammi", "ROMA", "-n", "-1"}, "", "numero non valido per --numero: '-1'"},
      {{"--anagrammi", "ROMA", "--lunghezza-min=0"},
       "",
       "numero non valido per --lunghezza-min: '0'"},
      {{"--anagrammi", "ROMA", "--parole-max", "3x"},
       "",
       "numero non valido per --parole-max: '3x'"},
      {{"--senza-nomi"}, "", "le opzioni degli anagrammi vanno con --anagrammi"},
      {{"--parole", "ROMA", "-n", "3"}, "", "le opzioni degli anagrammi vanno con --anagrammi"},
      {{"a.ana", "b.ana"}, "", "troppi argomenti: 'b.ana'"},
      {{"--frase", "ROMA", "a.ana"}, "", "solo una tra --frase, --anagrammi, --parole e un file"},
      {{"--anagrammi", "ROMA", "--parole", "ROMA"},
       "",
       "solo una tra --frase, --anagrammi, --parole e un file"},
      {{"--anagrammi", "1234 !!"}, "", "la frase non contiene lettere: '1234 !!'"},
      {{"--frase="}, "", "la frase non contiene lettere: ''"},
      {{"--frase", std::string(121, 'A')},
       "",
       "la frase \x8A troppo lunga (pi\x97 di 120 caratteri)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Label(c.args));
    const CommandLineAnswer answer = AnswerCommandLine(c.args);
    EXPECT_EQ(answer.action, Action::Answer);
    const std::string out = c.out;
    if (out == "Uso:") {
      EXPECT_EQ(answer.out.substr(0, usageStart.size()), usageStart);
    } else if (out == "versione") {
      EXPECT_EQ(answer.out.substr(0, versionLine.size()), versionLine);
    } else {
      EXPECT_EQ(answer.out, "");
    }
    if (*c.err) {
      EXPECT_EQ(answer.err, std::string("permutaparole: ") + c.err + "\n" + kHint);
      EXPECT_EQ(answer.exitStatus, 2);
    } else {
      EXPECT_EQ(answer.err, "");
      EXPECT_EQ(answer.exitStatus, 0);
    }
  }
}

// The requests that run: the program, a file, a phrase, the anagrams and
// the words; both forms of an option's argument, prefixes, "--".
TEST(CommandLine, RequestsThatRun) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    const char* file;
    const char* phrase;
  };
  const Case cases[] = {
      {{}, Action::RunProgram, "", ""},
      {{"LISTA.ANA"}, Action::OpenFile, "LISTA.ANA", ""},
      {{"--", "--strano"}, Action::OpenFile, "--strano", ""},
      {{"--", "-h"}, Action::OpenFile, "-h", ""},
      {{"--frase", "una frase"}, Action::OpenPhrase, "", "UNA FRASE"},
      {{"--frase=  Roma,  \x8A citt\x85!"}, Action::OpenPhrase, "", "ROMA E CITTA"},
      {{"--fr", "roma"}, Action::OpenPhrase, "", "ROMA"},
      {{"--anagrammi", "roma"}, Action::PrintAnagrams, "", "ROMA"},
      {{"--anagrammi=roma"}, Action::PrintAnagrams, "", "ROMA"},
      {{"--an", "roma"}, Action::PrintAnagrams, "", "ROMA"},
      {{"--parole", "roma"}, Action::PrintWords, "", "ROMA"},
      {{"--parole=roma amor"}, Action::PrintWords, "", "ROMA AMOR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Label(c.args));
    const CommandLineAnswer answer = AnswerCommandLine(c.args);
    EXPECT_EQ(answer.action, c.action);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(answer.file, c.file);
    EXPECT_EQ(answer.phrase, c.phrase);
  }
}

// The view's filters as options, in any order and either form, before or
// after the phrase's option.
TEST(CommandLine, TheAnagramsFilters) {
  const AnagramRequest defaults = AnswerCommandLine({"--anagrammi", "roma"}).anagrams;
  EXPECT_EQ(defaults.count, 10);
  EXPECT_EQ(defaults.maxWords, 0);
  EXPECT_EQ(defaults.minLength, 2);
  EXPECT_TRUE(defaults.names);
  EXPECT_FALSE(defaults.phraseWords);
  const CommandLineAnswer set =
      AnswerCommandLine({"-n", "0", "--parole-max=3", "--anagrammi", "roma e citta",
                         "--lunghezza-min", "4", "--senza", "--con-parole-della-frase"});
  ASSERT_EQ(set.action, Action::PrintAnagrams) << set.err;
  EXPECT_EQ(set.anagrams.count, 0);
  EXPECT_EQ(set.anagrams.maxWords, 3);
  EXPECT_EQ(set.anagrams.minLength, 4);
  EXPECT_FALSE(set.anagrams.names);
  EXPECT_TRUE(set.anagrams.phraseWords);
  EXPECT_EQ(AnswerCommandLine({"--anagrammi", "roma", "--numero=25"}).anagrams.count, 25);
  EXPECT_EQ(AnswerCommandLine({"--anagrammi", "roma", "-n25"}).anagrams.count, 25);
}

// The usage says what a user needs before starting: what the program does,
// where its files go, where the keys are told, every option, and where to
// report a fault: the address the metainfo gives.
TEST(CommandLine, UsageListsEveryOptionAndWhereToReport) {
  const std::string usage = AnswerCommandLine({"--help"}).out;
  for (const char* part :
       {"anagrammi", "cartella corrente", ".ANA", "HHMMSS.txt", "-h, --help", "-V, --version",
        "--frase=FRASE", "--anagrammi=FRASE", "-n, --numero=N", "--parole-max=N",
        "--lunghezza-min=N", "--senza-nomi", "--con-parole-della-frase", "--parole=FRASE", "F1",
        "man permutaparole"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  std::ifstream metainfo(PP_FIXTURES_DIR "/../../permutaparole.metainfo.xml");
  std::stringstream xml;
  xml << metainfo.rdbuf();
  const std::string open = "<url type=\"bugtracker\">";
  const std::size_t at = xml.str().find(open);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + open.size();
  const std::string address = xml.str().substr(from, xml.str().find('<', from) - from);
  EXPECT_NE(usage.find("<" + address + ">"), std::string::npos) << address;
  // Lines fit an 80-column terminal, and the text ends its last line.
  std::size_t start = 0;
  while (start < usage.size()) {
    const std::size_t end = usage.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "last line without its line end";
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    start = end + 1;
  }
}

TEST(CommandLine, VersionWithCopyrightAndLicence) {
  const std::string version = AnswerCommandLine({"--version"}).out;
  EXPECT_NE(version.find("Copyright (C) 2026 the PERMUTAPAROLE authors\n"), std::string::npos);
  EXPECT_NE(version.find("Licenza MIT"), std::string::npos);
}

}  // namespace
