// SPDX-License-Identifier: MIT
// The threads of the whole-anagram search block the signals the program
// handles: a resize or a Ctrl+C reaches only the thread that reads the
// keys, whose handler's notes no search thread then writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/WordFixture.h"
#include "words/AnagramSearch.h"

namespace {

// The signals a thread of this process blocks, from its SigBlk line.
unsigned long long BlockedBy(const std::string& task) {
  std::ifstream status("/proc/self/task/" + task + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigBlk:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  }
  return 0;
}

// SigBlk of a thread the system is starting: all but SIGKILL and SIGSTOP.
constexpr unsigned long long kAllButKillAndStop = 0xfffffffffffbfeffULL;

bool Blocks(unsigned long long mask, int sig) {
  return (mask >> (sig - 1)) & 1ULL;
}

TEST(SearchSignals, EverySearchThreadBlocksTheProgramsSignals) {
  const WordStore store = WordFixtureStore();
  AnagramSearch search(store, std::vector<std::uint8_t>(store.size(), 1));
  const std::string self = std::to_string(getpid());
  int seen = 0;
  for (int round = 0; round < 500 && seen == 0; ++round) {
    search.Start(LetterCounts::Of("ROMAROMAMAREMAREMAREAMAROAMAROCANECANE"), {});
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      const std::string tid = task.path().filename().string();
      if (tid == self) continue;
      const unsigned long long mask = BlockedBy(tid);
      if (mask == 0 && !std::filesystem::exists(task.path())) continue;  // it ended meanwhile
      // A thread still starting, while the system blocks every signal.
      if (mask == kAllButKillAndStop) continue;
      ++seen;
      for (const int sig : {SIGWINCH, SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGQUIT})
        EXPECT_TRUE(Blocks(mask, sig)) << "thread " << tid << ", signal " << sig;
    }
    search.Stop();
  }
  EXPECT_GT(seen, 0) << "no search thread was seen running";
  EXPECT_FALSE(Blocks(BlockedBy(self), SIGWINCH)) << "the key reader's own signals";
}

}  // namespace
