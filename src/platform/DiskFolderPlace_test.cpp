// SPDX-License-Identifier: MIT
// The folder the program works in is the one it opened, whatever happens
// to its name; a file written again keeps what it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/DiskFolder.h"
#include "platform/ErrorNumbers.h"
#include "support/ProgramHarness.h"

namespace {

// A temporary file renamed to name: a new file, or over the old one.
int WriteAs(DiskFolder& folder, const std::string& name, const std::string& bytes, bool replace) {
  std::string temp;
  if (const int err = folder.WriteTemp(bytes, temp)) return err;
  const int err = replace ? folder.RenameReplace(temp, name) : folder.RenameNoReplace(temp, name);
  if (err) folder.Remove(temp);
  return err;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Renamed while the program runs, with another folder and a link put
// under its old name, the folder stays the one the program works in.
TEST(DiskFolderPlace, TheFolderIsTheOneOpenedWhateverBecomesOfItsName) {
  TempDir root;
  const std::string first = root.path() + "/lavoro";
  const std::string moved = root.path() + "/spostata";
  ASSERT_EQ(::mkdir(first.c_str(), 0755), 0);
  DiskFolder folder(first);
  ASSERT_EQ(::rename(first.c_str(), moved.c_str()), 0);
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link under the old name" : "another folder under the old name");
    if (link) {
      ASSERT_EQ(::rmdir(first.c_str()), 0);
      const std::string other = root.path() + "/altra";
      ASSERT_EQ(::mkdir(other.c_str(), 0755), 0);
      ASSERT_EQ(::symlink(other.c_str(), first.c_str()), 0);
    } else {
      ASSERT_EQ(::mkdir(first.c_str(), 0755), 0);
    }
    const std::string name = link ? "due.ana" : "uno.ana";
    ASSERT_EQ(WriteAs(folder, name, "\"ROMA\"\r\n", false), 0);
    EXPECT_TRUE(::access((moved + "/" + name).c_str(), F_OK) == 0);
    EXPECT_FALSE(::access((first + "/" + name).c_str(), F_OK) == 0);
    std::vector<FolderEntry> entries;
    ASSERT_EQ(folder.List(entries, {}, EntryTimes::Without), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, name);
    EXPECT_EQ(folder.Remove(name), 0);
    EXPECT_FALSE(::access((moved + "/" + name).c_str(), F_OK) == 0);
  }
  EXPECT_EQ(folder.Path(), first);  // the name it had, only shown
}

// A folder whose path is nearly as long as a path may be: every operation
// works, since none joins the path to a name.
TEST(DiskFolderPlace, APathOfAnyLengthWorks) {
  TempDir root;
  std::string path = root.path();
  const std::string step(200, 'c');
  while (path.size() + step.size() + 1 < 4090) {
    path += "/" + step;
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  }
  DiskFolder folder(path);
  ASSERT_EQ(folder.OpenError(), 0);
  ASSERT_EQ(WriteAs(folder, "prova.ana", "\"ROMA\"\r\n", false), 0);
  ASSERT_EQ(WriteAs(folder, "prova.ana", "\"ROMA\"\r\n\"AMOR\"\r\n", true), 0);
  std::string bytes;
  ASSERT_EQ(folder.Read("prova.ana", bytes, 100), 0);
  EXPECT_EQ(bytes, "\"ROMA\"\r\n\"AMOR\"\r\n");
  FolderEntry found;
  EXPECT_EQ(folder.Lookup("prova.ana", found), 0);
  EXPECT_EQ(folder.Remove("prova.ana"), 0);
}

// A rewrite keeps the file's mode; a new file gets the mode of any new file.
TEST(DiskFolderPlace, ARewriteKeepsTheFilesMode) {
  TempDir dir;
  DiskFolder folder(dir.path());
  for (const mode_t mode : {0600, 0660, 0640, 0604, 0664}) {
    SCOPED_TRACE(mode);
    dir.Write("c.ana", "\"ROMA\"\r\n");
    ASSERT_EQ(::chmod((dir.path() + "/c.ana").c_str(), mode), 0);
    ASSERT_EQ(WriteAs(folder, "c.ana", "\"ROMA\"\r\n\"AMOR\"\r\n", true), 0);
    EXPECT_EQ(ModeOf(dir.path() + "/c.ana"), mode);
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(WriteAs(folder, "nuovo.ana", "\"ROMA\"\r\n", false), 0);
  EXPECT_EQ(ModeOf(dir.path() + "/nuovo.ana"), 0666 & ~mask);
}

// The administrator writing another user's file gives the new file that
// user and group; anyone else keeps what the system lets them.
TEST(DiskFolderPlace, ARewriteKeepsTheOwnerWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator may give a file away";
  TempDir dir;
  DiskFolder folder(dir.path());
  dir.Write("c.ana", "\"ROMA\"\r\n");
  ASSERT_EQ(::chown((dir.path() + "/c.ana").c_str(), 1234, 4321), 0);
  ASSERT_EQ(WriteAs(folder, "c.ana", "\"ROMA\"\r\n\"AMOR\"\r\n", true), 0);
  struct stat st {};
  ASSERT_EQ(::lstat((dir.path() + "/c.ana").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 4321u);
}

// A file the user may not write (by its mode, for the administrator too)
// and a file with another name are left as they were, and no temporary
// file stays behind.
TEST(DiskFolderPlace, AReadOnlyOrLinkedFileIsNotWrittenAgain) {
  TempDir dir;
  DiskFolder folder(dir.path());
  dir.Write("protetto.ana", "\"ROMA\"\r\n");
  ASSERT_EQ(::chmod((dir.path() + "/protetto.ana").c_str(), 0444), 0);
  dir.Write("doppio.ana", "\"ROMA\"\r\n");
  ASSERT_EQ(::link((dir.path() + "/doppio.ana").c_str(), (dir.path() + "/altro.ana").c_str()), 0);
  const struct {
    const char* name;
    int error;
  } cases[] = {{"protetto.ana", errors::kPermissionDenied}, {"doppio.ana", errors::kLinkedFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteAs(folder, c.name, "\"ROMA\"\r\n\"AMOR\"\r\n", true), c.error);
    EXPECT_EQ(dir.Read(c.name), "\"ROMA\"\r\n");
  }
  EXPECT_EQ(ModeOf(dir.path() + "/protetto.ana"), 0444u);
  EXPECT_EQ(dir.Read("altro.ana"), "\"ROMA\"\r\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"altro.ana", "doppio.ana", "protetto.ana"}));
}

// A name with a control character (DEL too) is none the program can type:
// it is not listed, so nothing shows that no operation would reach.
TEST(DiskFolderPlace, NamesWithControlCharactersAreNotListed) {
  TempDir dir;
  DiskFolder folder(dir.path());
  dir.Write("x\x7F.ana", "\"ROMA\"\r\n");
  dir.Write("y\x01.ana", "\"ROMA\"\r\n");
  dir.Write("z.ana", "\"ROMA\"\r\n");
  std::vector<FolderEntry> entries;
  ASSERT_EQ(folder.List(entries, {}, EntryTimes::Without), 0);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "z.ana");
}

// The lock is the folder's: a second handle on the same folder (another
// copy of the program) waits for it, and is told when it cannot have it.
TEST(DiskFolderPlace, TheLockKeepsOutASecondCopyForAShortWaitOnly) {
  TempDir dir;
  DiskFolder one(dir.path());
  DiskFolder two(dir.path());
  ASSERT_EQ(one.LockChanges(), 0);
  EXPECT_EQ(two.LockChanges(), errors::kFileLocked);
  one.UnlockChanges();
  ASSERT_EQ(two.LockChanges(), 0);
  two.UnlockChanges();
}

}  // namespace
