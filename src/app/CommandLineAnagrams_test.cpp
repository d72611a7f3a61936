// SPDX-License-Identifier: MIT
// The real program's --anagrammi and --parole in a pipe, line by line
// against what the F3 view's search and the word panel find on the same
// words: the system's Italian list when installed (else the small fixture),
// the sources' frequency file, a folder of its own without PAROLE.TXT.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/LeftOutWords.h"
#include "platform/DiskFolder.h"
#include "platform/ShellText.h"
#include "support/ProgramHarness.h"
#include "support/WordFixture.h"
#include "words/AnagramSearch.h"
#include "words/WordHelp.h"

namespace {

const char* WordListPath() {
  struct stat st {};
  return stat(kSystemDictionary, &st) == 0 ? kSystemDictionary : WordFixturePath();
}

// The lines the program writes to a pipe, and its exit status. shellTail
// goes after the pipe (" | head -n 1"); err.txt gets standard error.
struct Piped {
  std::vector<std::string> lines;
  int status = -1;
};

Piped RunInPipe(const TempDir& dir, const std::string& args, const std::string& shellTail = "") {
  const std::string command = "cd '" + dir.path() + "' && LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
                              "PERMUTAPAROLE_DICT='" + WordListPath() + "' PERMUTAPAROLE_FREQ='" +
                              PP_DATA_FILES_DIR + "/frequenze.txt' '" + PP_PROGRAM_PATH + "' " +
                              args + " 2>err.txt </dev/null" + shellTail +
                              "; echo \"status ${PIPESTATUS[0]}\"";
  dir.Write("run.sh", command + "\n");
  Piped piped;
  std::FILE* pipe = popen(("bash '" + dir.path() + "/run.sh'").c_str(), "r");
  if (pipe == nullptr) return piped;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    piped.lines.push_back(line);
  }
  pclose(pipe);
  if (!piped.lines.empty() && piped.lines.back().starts_with("status ")) {
    piped.status = std::atoi(piped.lines.back().c_str() + 7);
    piped.lines.pop_back();
  }
  return piped;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
  return ShellText(true).ForShell(line);
}

struct Fixture {
  TempDir dir;
  DiskFolder folder{dir.path()};
  WordHelp words{WordListPath(), PP_DATA_FILES_DIR "/frequenze.txt"};
};

// What the F3 view's search finds for phrase under filters: its best
// anagrams as the view shows them, and all of them.
AnagramSnapshot ViewSearch(Fixture& f, const AnagramFilters& filters, const std::string& phrase) {
  const std::shared_ptr<AnagramSearch> search = f.words.Anagrams(f.folder);
  EXPECT_NE(search, nullptr);
  search->Start(LetterCounts::Of(phrase), filters);
  search->Wait();
  return search->Snapshot(0, static_cast<int>(kKeptAnagrams));
}

// The view's defaults: the phrase's own words left out.
AnagramFilters ViewDefaults(const std::string& phrase) {
  AnagramFilters filters;
  LeftOutWords leftOut;
  leftOut.For(phrase);
  filters.leftOut = leftOut.Words();
  return filters;
}

TEST(CommandLineAnagrams, TheBestOnesAreTheViewsFirstPage) {
  Fixture f;
  const std::string phrase = "ROMA E CITTA";
  const AnagramSnapshot view = ViewSearch(f, ViewDefaults(phrase), phrase);
  ASSERT_EQ(view.state, SearchState::Finished);
  ASSERT_GT(view.anagrams.size(), 0u);
  const Piped piped = RunInPipe(f.dir, "--anagrammi 'roma e citta'", " | cat");
  EXPECT_EQ(piped.status, 0);
  const std::size_t page = std::min<std::size_t>(10, view.anagrams.size());
  ASSERT_EQ(piped.lines.size(), page);
  for (std::size_t k = 0; k < page; ++k) EXPECT_EQ(piped.lines[k], Joined(view.anagrams[k])) << k;
  EXPECT_EQ(f.dir.Read("err.txt"), "");
}

// The filters as options: the same anagrams as the view with those filters.
TEST(CommandLineAnagrams, TheViewsFiltersAsOptions) {
  Fixture f;
  const std::string phrase = "ROMA E CITTA";
  AnagramFilters filters = ViewDefaults(phrase);
  filters.maxWords = 2;
  filters.minLength = 3;
  filters.names = false;
  const AnagramSnapshot view = ViewSearch(f, filters, phrase);
  const Piped piped = RunInPipe(
      f.dir, "--anagrammi 'roma e citta' -n 5 --parole-max 2 --lunghezza-min=3 --senza-nomi");
  const std::size_t page = std::min<std::size_t>(5, view.anagrams.size());
  ASSERT_EQ(piped.lines.size(), page);
  for (std::size_t k = 0; k < page; ++k) EXPECT_EQ(piped.lines[k], Joined(view.anagrams[k])) << k;
}

// -n 0: every anagram, each once, the view's count of them.
TEST(CommandLineAnagrams, EveryAnagramStreamed) {
  Fixture f;
  const std::string phrase = "ROMA E CITTA";
  const AnagramSnapshot view = ViewSearch(f, ViewDefaults(phrase), phrase);
  ASSERT_EQ(view.state, SearchState::Finished);
  const Piped piped = RunInPipe(f.dir, "--anagrammi 'roma e citta' -n 0");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(static_cast<long long>(piped.lines.size()), view.count);
  const std::set<std::string> lines(piped.lines.begin(), piped.lines.end());
  EXPECT_EQ(lines.size(), piped.lines.size()) << "each anagram once";
  for (const std::vector<std::string>& anagram : view.anagrams)
    EXPECT_EQ(lines.count(Joined(anagram)), 1u) << Joined(anagram);
}

// A reader that goes after one line ends the run quietly, with status 0.
TEST(CommandLineAnagrams, QuietOnAClosedPipe) {
  Fixture f;
  const Piped piped = RunInPipe(f.dir, "--anagrammi 'roma e citta' -n 0", " | head -n 1");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.lines.size(), 1u);
  EXPECT_EQ(f.dir.Read("err.txt"), "");
}

// --parole: the word panel's list, every page of it, in its order.
TEST(CommandLineAnagrams, TheWordPanelsList) {
  Fixture f;
  WordPanelQuery query;
  query.residue = "ROMA";
  query.wantCompletions = false;
  LeftOutWords leftOut;
  leftOut.For("ROMA");
  query.leftOut = leftOut.Words();
  std::vector<std::string> panel;
  for (int page = 0;; ++page) {
    query.page = page;
    const WordPanelContent content = f.words.Compute(f.folder, query);
    for (const WordPanelEntry& e : content.words) panel.push_back(ShellText(true).ForShell(e.word));
    if (content.page + 1 >= content.pages) break;
  }
  ASSERT_FALSE(panel.empty());
  const Piped piped = RunInPipe(f.dir, "--parole roma");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.lines, panel);
}

}  // namespace
