#include "platform/DiskFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    EXPECT_EQ(folder.List(entries), 0);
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
  ASSERT_EQ(folder.WriteSynced("caff\x8A.ana", "x"), 0);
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

TEST_F(DiskFolderTest, AppendNeedsAnExistingFile) {
  EXPECT_EQ(folder.AppendSynced("manca.ana", "x"), errors::kFileNotFound);
  EXPECT_FALSE(dir.Exists("manca.ana"));
  dir.Write("c.ana", "ab");
  ASSERT_EQ(folder.AppendSynced("c.ana", "cd"), 0);
  EXPECT_EQ(dir.Read("c.ana"), "abcd");
}

TEST_F(DiskFolderTest, WritingAFileNeverChangesAnotherNameForTheSameData) {
  // A hard link, as a rename on a file system without no-replace renames
  // can leave one behind: writing the first name must not reach the second.
  dir.Write("~tmp", "salvato");
  ASSERT_EQ(link((dir.path() + "/~tmp").c_str(), (dir.path() + "/prova.ana").c_str()), 0);
  ASSERT_EQ(folder.WriteSynced("~tmp", "altro"), 0);
  EXPECT_EQ(dir.Read("prova.ana"), "salvato");
  EXPECT_EQ(dir.Read("~tmp"), "altro");
}

TEST_F(DiskFolderTest, NamesReachingOutsideTheFolderAreRefused) {
  for (const std::string name : {"", ".", "..", "../x.ana", "a/b.ana"}) {
    EXPECT_EQ(folder.WriteSynced(name, "x"), errors::kBadFileName) << name;
  }
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(DiskFolderTest, AWriteProtectedFolderRefusesWithPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  dir.Write("prova.ana", "vecchio");
  dir.Write("~tmp", "nuovo");
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  EXPECT_EQ(folder.WriteSynced("altro", "x"), errors::kPermissionDenied);
  EXPECT_EQ(folder.RenameNoReplace("~tmp", "terzo.ana"), errors::kPermissionDenied);
  EXPECT_EQ(folder.Remove("prova.ana"), errors::kPermissionDenied);
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.Read("prova.ana"), "vecchio");
}

}  // namespace
