// SPDX-License-Identifier: MIT
// What the word panel says when a word list gives no words: the package to
// install only when the list the program looks for by itself is missing; a
// list the user named is named, with the reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/DiskFolder.h"
#include "platform/ErrorNumbers.h"
#include "support/FaultyFolder.h"
#include "support/ProgramHarness.h"
#include "words/WordHelp.h"

namespace {

WordPanelQuery Cane() {
  WordPanelQuery q;
  q.residue = "CANE";
  return q;
}

// The notice for a list named in $PERMUTAPAROLE_DICT.
std::string NoticeForNamedList(const std::string& path) {
  TempDir folderDir;
  DiskFolder folder(folderDir.path());
  EXPECT_EQ(setenv("PERMUTAPAROLE_DICT", path.c_str(), 1), 0);
  WordHelp help;
  const std::string notice = help.Compute(folder, Cane()).notice;
  unsetenv("PERMUTAPAROLE_DICT");
  return notice;
}

TEST(WordListNotices, AListTheUserNamedIsNamedWithTheReason) {
  TempDir dir;
  dir.Write("vuota.txt", "");
  dir.Write("binaria.bin", std::string("\x00\x01\x02\xFF\xFE", 5));
  ASSERT_EQ(::mkdir((dir.path() + "/cartella").c_str(), 0755), 0);
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"manca.txt", "file non trovato"},
      {"vuota.txt", "file vuoto"},
      {"binaria.bin", "nessuna parola valida"},
      {"cartella", "non \x8A un file"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.path() + "/" + c.name;
    EXPECT_EQ(NoticeForNamedList(path), "Lista di parole " + path + ": " + c.reason) << c.name;
  }
}

TEST(WordListNotices, AnUnreadableNamedListSaysPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "the administrator reads every file";
  TempDir dir;
  dir.Write("chiusa.txt", "cane\n");
  const std::string path = dir.path() + "/chiusa.txt";
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  EXPECT_EQ(NoticeForNamedList(path), "Lista di parole " + path + ": permesso negato");
}

// A fifo is no word list: it is refused at once, never waited on (the
// open would wait for a writer for good, deaf to Ctrl+C). Should the open
// wait, a writer comes after a while and the test fails instead of hanging.
TEST(WordListNotices, AFifoIsRefusedWithoutWaiting) {
  TempDir dir;
  const std::string path = dir.path() + "/tubo";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  std::atomic<bool> done{false};
  std::atomic<bool> rescued{false};
  std::thread rescuer([&] {
    for (int i = 0; i < 300 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    rescued = true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const std::string notice = NoticeForNamedList(path);
  done = true;
  rescuer.join();
  EXPECT_FALSE(rescued);
  EXPECT_EQ(notice, "Lista di parole " + path + ": non \x8A un file");
}

// The list the program looks for by itself: only a missing one names the
// package; one that is there but gives nothing is named like the user's.
TEST(WordListNotices, OnlyAMissingDefaultListNamesThePackage) {
  TempDir dir;
  DiskFolder folder(dir.path());
  WordHelp missing(dir.path() + "/italian");
  EXPECT_EQ(missing.Compute(folder, Cane()).notice, "Installa: apt-get install witalian");
  dir.Write("italian", "");
  WordHelp empty(dir.path() + "/italian");
  EXPECT_EQ(empty.Compute(folder, Cane()).notice,
            "Lista di parole " + dir.path() + "/italian: file vuoto");
}

// PAROLE.TXT found but unreadable is said, not skipped without a word.
TEST(WordListNotices, AnUnreadableUserFileIsSaid) {
  TempDir dir;
  DiskFolder disk(dir.path());
  FaultyFolder folder(disk);
  dir.Write("PAROLE.TXT", "cane\n");
  WordHelp help(dir.path() + "/italian");
  folder.readError = errors::kPermissionDenied;
  const WordPanelContent c = help.Compute(folder, Cane());
  EXPECT_TRUE(c.userFileUnreadable);
  EXPECT_FALSE(c.userFilePresent);
  folder.readError = 0;
  const WordPanelContent again = help.Compute(folder, Cane());
  EXPECT_FALSE(again.userFileUnreadable);
  EXPECT_TRUE(again.userFilePresent);
}

// A directory or a fifo of that name is a PAROLE.TXT nothing can read:
// said as one, and no more once it is gone.
TEST(WordListNotices, ADirectoryOrAFifoNamedLikeTheUserFileIsSaid) {
  for (const bool fifo : {false, true}) {
    TempDir dir;
    DiskFolder folder(dir.path());
    const std::string path = dir.path() + "/PAROLE.TXT";
    ASSERT_EQ(fifo ? mkfifo(path.c_str(), 0644) : mkdir(path.c_str(), 0755), 0);
    WordHelp help(dir.path() + "/italian");
    EXPECT_TRUE(help.Compute(folder, Cane()).userFileUnreadable) << (fifo ? "fifo" : "directory");
    ASSERT_EQ(fifo ? unlink(path.c_str()) : rmdir(path.c_str()), 0);
    EXPECT_FALSE(help.Compute(folder, Cane()).userFileUnreadable) << (fifo ? "fifo" : "directory");
  }
}

}  // namespace
