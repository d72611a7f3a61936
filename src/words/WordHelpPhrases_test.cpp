// SPDX-License-Identifier: MIT
// The word help on phrases: the words it leaves out for them (after an
// elision, the rude ones), and, on the system's Italian list when the
// machine has it, no dead end on the first page of the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DiskFolder.h"
#include "support/ProgramHarness.h"
#include "support/WordFixture.h"
#include "words/WordHelp.h"

namespace {

const std::string kFrequencies = PP_DATA_FILES_DIR "/frequenze.txt";

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += w + " ";
  return out;
}

TEST(WordHelpPhrases, TheWordsLeftOutForAPhrase) {
  TempDir dir;
  dir.Write("parolacce.txt", "cena\nmerda\n\nnon una parola\n");
  DiskFolder folder(dir.path());
  WordHelp help(WordFixturePath(), kFrequencies, dir.path() + "/parolacce.txt");
  WordPanelQuery q;
  q.residue = "C A N E";
  help.Compute(folder, q);  // reads the lists
  const struct {
    const char* what;
    std::vector<std::string> words;
    bool rude;
    std::string out;
  } cases[] = {
      {"a word of the list stays whole", {"CASA"}, true, "CASA "},
      {"after an elision, the word of the list",
       {"LAMARO", "DAMARO"},
       true,
       "LAMARO DAMARO AMARO AMARO "},
      {"a rest that is no word", {"LAMPO"}, true, "LAMPO "},
      {"the rude words unless let in", {"CASA"}, false, "CASA CENA MERDA "},
      {"nothing", {}, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Joined(help.WordsLeftOut(c.words, c.rude)), c.out) << c.what;
  // Left out, CENA is neither listed nor in a completion row.
  const WordPanelContent c = help.Compute(folder, q);
  for (const WordPanelEntry& e : c.words) EXPECT_NE(e.word, "CENA");
  for (const std::string& way : c.completions) EXPECT_EQ(way.find("CENA"), std::string::npos);
  q.rudeWords = true;
  const WordPanelContent in = help.Compute(folder, q);
  EXPECT_TRUE(std::any_of(in.words.begin(), in.words.end(),
                          [](const WordPanelEntry& e) { return e.word == "CENA"; }));
}

// After no word of the first page is the rest of the residue a proved dead
// end: the completion rows of the residue it leaves never say "= nessuna".
TEST(WordHelpPhrases, NoDeadEndOnTheFirstPage) {
  const std::string system = "/usr/share/dict/italian";
  if (!std::filesystem::exists(system)) GTEST_SKIP() << "no " << system << " on this machine";
  TempDir dir;
  DiskFolder folder(dir.path());
  WordHelp help(system, kFrequencies, PP_DATA_FILES_DIR "/parolacce.txt");
  const struct {
    const char* residue;
    std::vector<std::string> phraseWords;
  } cases[] = {
      {"NELBLUDIPINTODIBLU", {"NEL", "BLU", "DIPINTO", "DI"}},
      {"MIILLUMINODIMMENSO", {"MI", "ILLUMINO", "DIMMENSO"}},
  };
  for (const auto& c : cases) {
    WordPanelQuery q;
    q.residue = c.residue;
    q.leftOut = c.phraseWords;
    const WordPanelContent page = help.Compute(folder, q);
    ASSERT_EQ(page.words.size(), static_cast<std::size_t>(kWordsPerPage)) << c.residue;
    for (const WordPanelEntry& e : page.words) {
      std::string rest = c.residue;
      for (const char letter : e.adds) rest.erase(rest.find(letter), 1);
      if (rest.empty()) continue;
      WordPanelQuery after = q;
      after.residue = rest;
      const WordPanelContent next = help.Compute(folder, after);
      EXPECT_FALSE(next.completionsFinished && next.completions.empty())
          << c.residue << ": " << e.word << " leaves " << rest;
    }
  }
}

}  // namespace
