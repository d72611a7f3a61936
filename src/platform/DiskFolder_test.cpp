// SPDX-License-Identifier: MIT
#include "platform/DiskFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/ErrorNumbers.h"
#include "support/ProgramHarness.h"

namespace {

struct DiskFolderTest : ::testing::Test {
  TempDir dir;
  DiskFolder folder{dir.path()};

  std::vector<std::string> Listed() {
    std::vector<FolderEntry> entries;
    EXPECT_EQ(folder.List(entries, {}, EntryTimes::Without), 0);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DiskFolderTest, NoReplaceRenameRefusesAnExistingTargetAndChangesNeither) {
  dir.Write("~tmp", "nuovo");
  dir.Write("prova.ana", "vecchio");
  EXPECT_EQ(folder.RenameNoReplace("~tmp", "prova.ana"), errors::kFileExists);
  EXPECT_EQ(dir.Read("prova.ana"), "vecchio");
  EXPECT_EQ(dir.Read("~tmp"), "nuovo");
  ASSERT_EQ(folder.RenameNoReplace("~tmp", "altro.ana"), 0);
  EXPECT_EQ(dir.Read("altro.ana"), "nuovo");
  EXPECT_FALSE(dir.Exists("~tmp"));
  EXPECT_EQ(folder.RenameNoReplace("~tmp", "terzo.ana"), errors::kFileNotFound);
}

TEST_F(DiskFolderTest, ReplaceRenameTakesTheOldFilesPlace) {
  dir.Write("~tmp", "nuovo");
  dir.Write("prova.ana", "vecchio");
  ASSERT_EQ(folder.RenameReplace("~tmp", "prova.ana"), 0);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"prova.ana"});
  EXPECT_EQ(dir.Read("prova.ana"), "nuovo");
}

TEST_F(DiskFolderTest, NamesAreUtf8OnDiskAndCodePage850Inside) {
  std::string temp;
  ASSERT_EQ(folder.WriteTemp("x", temp), 0);
  ASSERT_EQ(folder.RenameNoReplace(temp, "caff\x8A.ana"), 0);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"caffè.ana"});
  EXPECT_EQ(Listed(), std::vector<std::string>{"caff\x8A.ana"});
  std::string bytes;
  EXPECT_EQ(folder.Read("caff\x8A.ana", bytes, 10), 0);
  EXPECT_EQ(bytes, "x");
  EXPECT_EQ(folder.Remove("caff\x8A.ana"), 0);
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(DiskFolderTest, NamesCodePage850CannotSpellAreLeftOut) {
  // Listed as "a.ana" it would be mistaken for another file.
  dir.Write("a\xE6\x97\xA5.ana", "x");
  dir.Write("b.ana", "x");
  EXPECT_EQ(Listed(), std::vector<std::string>{"b.ana"});
}

TEST_F(DiskFolderTest, ReadStopsOneByteAfterTheLimit) {
  dir.Write("grande", std::string(100, 'x'));
  std::string bytes;
  ASSERT_EQ(folder.Read("grande", bytes, 10), 0);
  EXPECT_EQ(bytes.size(), 11u);
  ASSERT_EQ(folder.Read("grande", bytes, 100), 0);
  EXPECT_EQ(bytes.size(), 100u);
  EXPECT_EQ(folder.Read("manca", bytes, 10), errors::kFileNotFound);
}

// The temporary file: a name of its own, created exclusively, so that
// whatever stands in the folder under the names it would take (a directory,
// a link, a file) is neither used nor changed, and the write still works.
TEST_F(DiskFolderTest, TheTemporaryFileTakesAFreeNameAndTouchesNothingElse) {
  const std::string own = "~tmp." + std::to_string(getpid());
  ASSERT_EQ(mkdir((dir.path() + "/~tmp").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((dir.path() + "/" + own).c_str(), 0755), 0);
  dir.Write("fuori", "altrove");
  ASSERT_EQ(symlink((dir.path() + "/fuori").c_str(), (dir.path() + "/" + own + ".1").c_str()), 0);
  std::string temp;
  ASSERT_EQ(folder.WriteTemp("nuovo", temp), 0);
  EXPECT_EQ(temp, own + ".2");
  EXPECT_EQ(dir.Read(temp), "nuovo");
  EXPECT_EQ(dir.Read("fuori"), "altrove");
  std::string other;
  ASSERT_EQ(folder.WriteTemp("altro", other), 0);
  EXPECT_NE(other, temp);
  EXPECT_EQ(dir.Read(temp), "nuovo");
}

// Only the program's own leftovers go: its name for a temporary file, a
// process that is gone, and the mode the program gives a temporary file
// until it takes its place. A user's file of such a name stays.
TEST_F(DiskFolderTest, LeftoversOfEndedRunsAreRemovedAndNothingElse) {
  const auto leftover = [&](const std::string& name, const std::string& bytes) {
    dir.Write(name, bytes);
    ASSERT_EQ(chmod((dir.path() + "/" + name).c_str(), S_ISVTX | 0600), 0);
  };
  leftover("~tmp.99999999", "morto");  // a process that is gone
  leftover("~tmp.99999999.7", "");
  leftover("~tmp.1", "vivo");                           // init runs: not ours to take
  leftover("~tmp." + std::to_string(getpid()), "mio");  // this run's own
  dir.Write("~tmp", "mio");                             // the user's, by name
  dir.Write("~tmp.99999997", "\"CIAO\"\r\n");           // the user's, by mode
  dir.Write("~tmp.ana", "\"CIAO\"\r\n");                // the user's
  dir.Write("~tmpx", "x");
  leftover("~tmp.99999999.abc", "x");
  ASSERT_EQ(mkdir((dir.path() + "/~tmp.99999998").c_str(), 0755), 0);
  // The first write of a run clears them away.
  std::string temp;
  ASSERT_EQ(folder.WriteTemp("x", temp), 0);
  ASSERT_EQ(folder.Remove(temp), 0);
  std::vector<std::string> kept = {"~tmp",          "~tmp." + std::to_string(getpid()),
                                   "~tmp.1",        "~tmp.99999997",
                                   "~tmp.99999998", "~tmp.99999999.abc",
                                   "~tmp.ana",      "~tmpx"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(dir.Names(), kept);
}

// A run killed after its temporary file took its final mode and before the
// rename leaves a file of an ordinary mode: its times still tell it from a
// user's, and the next run removes it. A user's file of such a name, even
// one the program wrote and the user renamed later, stays.
TEST_F(DiskFolderTest, ALeftoverGivenItsFinalModeIsRemovedToo) {
  ASSERT_EQ(mkdir((dir.path() + "/cartella").c_str(), 0755), 0);
  dir.Write("cartella/dentro", "x");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DiskFolder own(dir.path());
    std::string temp;
    if (own.WriteTemp("\"CIAO\"\r\n", temp) != 0) _exit(1);
    // A directory in the way: the mode is given, the rename fails, and the
    // run is killed right there.
    if (own.RenameReplace(temp, "cartella") == 0) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string left = "~tmp." + std::to_string(child);
  ASSERT_TRUE(dir.Exists(left));
  struct stat st {};
  ASSERT_EQ(stat((dir.path() + "/" + left).c_str(), &st), 0);
  ASSERT_EQ(st.st_mode & S_ISVTX, 0u) << "the leftover has its final mode";
  // A user's file: written by the program once, renamed by hand long after
  // (its status changed then, well after its last write).
  dir.Write("~tmp.99999996", "\"CIAO\"\r\n");
  const std::string user = dir.path() + "/~tmp.99999996";
  struct stat marked {};
  ASSERT_EQ(stat((dir.path() + "/" + left).c_str(), &marked), 0);
  const timespec old[2] = {{0, UTIME_OMIT}, {marked.st_mtim.tv_sec - 3600, marked.st_mtim.tv_nsec}};
  ASSERT_EQ(utimensat(AT_FDCWD, user.c_str(), old, 0), 0);
  std::string temp;
  ASSERT_EQ(folder.WriteTemp("x", temp), 0);
  ASSERT_EQ(folder.Remove(temp), 0);
  EXPECT_FALSE(dir.Exists(left));
  EXPECT_TRUE(dir.Exists("~tmp.99999996"));
}

// Symbolic links are not the program's files: never listed or read, and a
// rename or a delete acts on the link, never on what it leads to.
TEST_F(DiskFolderTest, LinksAreNeverFollowed) {
  TempDir outside;
  outside.Write("vero.ana", "\"CIAO\"\r\n");
  const std::string target = outside.path() + "/vero.ana";
  ASSERT_EQ(symlink(target.c_str(), (dir.path() + "/link.ana").c_str()), 0);
  ASSERT_EQ(symlink(target.c_str(), (dir.path() + "/due.ana").c_str()), 0);
  dir.Write("casa.ana", "\"CASA\"\r\n");
  EXPECT_EQ(Listed(), std::vector<std::string>{"casa.ana"});
  std::string bytes;
  EXPECT_EQ(folder.Read("link.ana", bytes, 100), errors::kFileNotFound);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(folder.RenameNoReplace("casa.ana", "link.ana"), errors::kFileExists);
  std::string temp;
  ASSERT_EQ(folder.WriteTemp("\"NUOVO\"\r\n", temp), 0);
  ASSERT_EQ(folder.RenameReplace(temp, "link.ana"), 0);
  EXPECT_EQ(dir.Read("link.ana"), "\"NUOVO\"\r\n");
  ASSERT_EQ(folder.Remove("due.ana"), 0);
  EXPECT_FALSE(dir.Exists("due.ana"));
  EXPECT_EQ(outside.Read("vero.ana"), "\"CIAO\"\r\n");
}

TEST_F(DiskFolderTest, ReadTakesOnlyPlainFiles) {
  ASSERT_EQ(mkfifo((dir.path() + "/tubo.ana").c_str(), 0644), 0);
  ASSERT_EQ(mkdir((dir.path() + "/cartella.ana").c_str(), 0755), 0);
  std::string bytes;
  EXPECT_EQ(folder.Read("tubo.ana", bytes, 100), errors::kFileNotFound);  // and does not hang
  EXPECT_NE(folder.Read("cartella.ana", bytes, 100), 0);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(DiskFolderTest, NamesReachingOutsideTheFolderAreRefused) {
  dir.Write("a.ana", "x");
  std::string bytes;
  for (const std::string name : {"", ".", "..", "../x.ana", "a/b.ana"}) {
    EXPECT_EQ(folder.Read(name, bytes, 10), errors::kBadFileName) << name;
    EXPECT_EQ(folder.RenameNoReplace("a.ana", name), errors::kBadFileName) << name;
    EXPECT_EQ(folder.RenameReplace("a.ana", name), errors::kBadFileName) << name;
    EXPECT_EQ(folder.Remove(name), errors::kBadFileName) << name;
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.ana"});
}

TEST_F(DiskFolderTest, AWriteProtectedFolderRefusesWithPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  dir.Write("prova.ana", "vecchio");
  dir.Write("~tmp", "nuovo");
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  std::string temp;
  EXPECT_EQ(folder.WriteTemp("x", temp), errors::kPermissionDenied);
  EXPECT_EQ(temp, "");
  EXPECT_EQ(folder.RenameNoReplace("~tmp", "terzo.ana"), errors::kPermissionDenied);
  EXPECT_EQ(folder.Remove("prova.ana"), errors::kPermissionDenied);
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.Read("prova.ana"), "vecchio");
}

}  // namespace

// The listing trusts the entry's type and asks the disk only about the
// names that pass: folders and links (wherever they lead) are left out,
// times come only when asked for.
TEST_F(DiskFolderTest, ListingFiltersByNameAndLeavesOutLinks) {
  dir.Write("uno.ana", "1");
  dir.Write("due.txt", "2");
  ASSERT_EQ(::mkdir((dir.path() + "/cartella.ana").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("uno.ana", (dir.path() + "/legame.ana").c_str()), 0);
  ASSERT_EQ(::symlink("manca", (dir.path() + "/rotto.ana").c_str()), 0);
  const auto endsInAna = [](std::string_view n) { return n.ends_with(".ana"); };
  for (const EntryTimes times : {EntryTimes::Without, EntryTimes::With}) {
    std::vector<FolderEntry> entries;
    ASSERT_EQ(folder.List(entries, endsInAna, times), 0);
    std::vector<std::string> names;
    for (const auto& e : entries) {
      names.push_back(e.name);
      if (times == EntryTimes::With) {
        EXPECT_NE(e.modified, 0) << e.name;
      }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"uno.ana"}));
  }
  EXPECT_EQ(Listed(), (std::vector<std::string>{"due.txt", "uno.ana"}));
}

TEST_F(DiskFolderTest, LookupFindsOnlyAPlainFileOfThatName) {
  dir.Write("uno.ana", "1");
  ASSERT_EQ(::mkdir((dir.path() + "/cartella.ana").c_str(), 0755), 0);
  FolderEntry found;
  ASSERT_EQ(folder.Lookup("uno.ana", found), 0);
  EXPECT_EQ(found.name, "uno.ana");
  EXPECT_NE(found.modified, 0);
  ASSERT_EQ(::symlink("uno.ana", (dir.path() + "/legame.ana").c_str()), 0);
  for (const char* missing : {"due.ana", "cartella.ana", "legame.ana", "uno.ana/x", "", ".."})
    EXPECT_EQ(folder.Lookup(missing, found), errors::kFileNotFound) << missing;
}

// The path as the browser shows it: a character code page 850 lacks is a
// "?" in its place, never dropped.
TEST(DiskFolderPath, CharactersCodePage850LacksShowAsQuestionMarks) {
  EXPECT_EQ(DiskFolder("/tmp/citt\xC3\xA0/\xE2\x82\xAC uro/\xE4\xB8\xAD").Path(),
            "/tmp/citt\x85/? uro/?");
}
