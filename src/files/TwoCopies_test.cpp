// SPDX-License-Identifier: MIT
// Two copies of the program, two real processes, with the same file loaded
// and each adding an anagram to it at the same moment: every entry a copy
// was told it added is in the file, and the copy that came second is told
// the file changed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "files/AnaFile.h"
#include "files/AnaNames.h"
#include "files/FolderOps.h"
#include "platform/DiskFolder.h"
#include "support/ProgramHarness.h"

namespace {

const std::string kPhrase = "ROMA E CITTA";
const std::string kFileName = "prova.ana";

// What a copy says of its append, over its pipe.
constexpr char kAdded = 'a';
constexpr char kChanged = 'c';
constexpr char kFailed = 'f';

bool Send(int fd, char c) {
  return ::write(fd, &c, 1) == 1;
}
char Receive(int fd) {
  char c = 0;
  return ::read(fd, &c, 1) == 1 ? c : '\0';
}

// One copy, in its own process: told 'r', it loads the file (as the user
// did before typing the anagram); told 'g', it appends entry to the list
// and the file, and says how it went. Ends when its pipe closes.
[[noreturn]] void RunCopy(const std::string& path, const std::string& entry, int in, int out) {
  DiskFolder folder(path);
  std::vector<std::string> slots;
  std::string bytes;
  for (;;) {
    const char order = Receive(in);
    if (order == 'r') {
      const bool loaded = ReadAnaFile(folder, kFileName, slots, bytes) == 0;
      Send(out, loaded ? 'y' : kFailed);
    } else if (order == 'g') {
      std::vector<std::string> more = slots;
      more.push_back(entry);
      const int err = ReplaceAnaFile(folder, kFileName, bytes, more);
      Send(out, err == 0 ? kAdded : err == kChangedElsewhere ? kChanged : kFailed);
    } else {
      ::_exit(0);
    }
  }
}

struct Copy {
  pid_t pid = -1;
  int orders = -1;   // the parent writes here
  int answers = -1;  // and reads here
  std::string entry;
};

Copy StartCopy(const std::string& path, const std::string& entry) {
  int down[2];
  int up[2];
  if (::pipe(down) != 0 || ::pipe(up) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(down[1]);
    ::close(up[0]);
    RunCopy(path, entry, down[0], up[1]);
  }
  ::close(down[0]);
  ::close(up[1]);
  return {pid, down[1], up[0], entry};
}

// Told to stop in so many words: the other copy, forked after this one,
// holds this one's pipe too, so its closing is not seen.
void StopCopy(Copy& c) {
  Send(c.orders, 'q');
  ::close(c.orders);
  ::close(c.answers);
  int status = 0;
  ::waitpid(c.pid, &status, 0);
}

// Rounds of two simultaneous appends each, the file new at each round.
class TwoCopies : public ::testing::TestWithParam<int> {};

TEST_P(TwoCopies, NeverLoseAnEntryAppendedAtTheSameMoment) {
  constexpr int kRounds = 60;
  TempDir dir;
  Copy copies[] = {StartCopy(dir.path(), "AMICA TORTE"), StartCopy(dir.path(), "TERMA ACITO")};
  struct StopAtEnd {
    Copy* copies;
    ~StopAtEnd() {
      for (int k = 0; k < 2; ++k) StopCopy(copies[k]);
    }
  } stop{copies};
  for (const Copy& c : copies) ASSERT_GT(c.pid, 0);
  int added = 0;
  int changed = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    dir.Write("prova.ana", AnaFileBytes({kPhrase}));
    for (Copy& c : copies) ASSERT_TRUE(Send(c.orders, 'r'));
    for (Copy& c : copies) ASSERT_EQ(Receive(c.answers), 'y');
    // Both are loaded: the two appends start together.
    for (Copy& c : copies) ASSERT_TRUE(Send(c.orders, 'g'));
    std::vector<std::string> expected = {kPhrase};
    for (Copy& c : copies) {
      const char answer = Receive(c.answers);
      ASSERT_NE(answer, kFailed);
      if (answer == kAdded) {
        expected.push_back(c.entry);
        ++added;
      } else {
        ++changed;
      }
    }
    std::vector<std::string> slots;
    ASSERT_TRUE(ParseAnaFile(dir.Read("prova.ana"), slots));
    // Whichever came first: the file holds exactly what the copies said.
    std::sort(slots.begin() + 1, slots.end());
    std::sort(expected.begin() + 1, expected.end());
    ASSERT_EQ(slots, expected);
    // Both loaded the same file: only one can add to it.
    ASSERT_EQ(expected.size(), 2u);
  }
  EXPECT_EQ(added, kRounds);
  EXPECT_EQ(changed, kRounds);
}

// 4 x 60 rounds: 480 appends, two at a time.
INSTANTIATE_TEST_SUITE_P(Rounds, TwoCopies, ::testing::Range(0, 4));

// Two copies saving a new file each, at the same moment, in a folder one
// file short of its limit: the count and the creation are one step under
// the folder's lock, so one saves and the other finds the folder full.
TEST(TwoCopiesSavingNewFiles, NeverPassTheFolderLimit) {
  constexpr int kRounds = 15;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    for (int k = 1; k < kMaxFiles; ++k)
      dir.Write("f" + std::to_string(k) + ".ana", AnaFileBytes({kPhrase}));
    int go[2];
    int answers[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(answers), 0);
    pid_t pids[2];
    for (int c = 0; c < 2; ++c) {
      pids[c] = ::fork();
      ASSERT_GE(pids[c], 0);
      if (pids[c] == 0) {
        DiskFolder folder(dir.path());
        char order = 0;
        if (::read(go[0], &order, 1) != 1) ::_exit(1);
        int count = 0;
        const int err = WriteAnaFileIfRoom(folder, "nuovo" + std::to_string(c) + ".ana",
                                           {kPhrase, "AMICA TORTE"}, count);
        Send(answers[1], err == 0 ? kAdded : err == kFolderFullNow ? kChanged : kFailed);
        ::_exit(0);
      }
    }
    // Both wait on the same pipe: one write of two bytes lets them go together.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    std::string told;
    for (int c = 0; c < 2; ++c) told += Receive(answers[0]);
    for (const pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    for (const int fd : {go[0], go[1], answers[0], answers[1]}) ::close(fd);
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, std::string{kAdded} + kChanged);
    DiskFolder folder(dir.path());
    int count = 0;
    ASSERT_EQ(CountAnaFiles(folder, count), 0);
    EXPECT_EQ(count, kMaxFiles);
  }
}

}  // namespace
