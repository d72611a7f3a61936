// SPDX-License-Identifier: MIT
// The recovery keeps every piece of work and tells what it finds: a list
// taken back where it can be saved, the anagram of a result screen, the
// line typed just before another screen, a write that fails, a file that
// cannot be read, the files that wait after the one offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/AnaFile.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/KeepingHarness.h"
#include "support/ScreenTexts.h"

namespace {

RecoveryRecord ListInNoFile() {
  RecoveryRecord r = EndedWorkRecord();
  r.place = WorkPlace::PhraseScreen;
  r.bench = WorkbenchWork{};
  r.entries = {"RAMO", "AMOR"};
  return r;
}

TEST(RecoveryKeepsAll, AListTakenBackIsShownWithItsMenu) {
  KeepingHarness h;
  h.Write(kEndedFile, RecoveryBytes(ListInNoFile()));
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(6), "AMOR");
  EXPECT_EQ(h.Row(9), "La lista contiene  2  anagrammi");
  EXPECT_NE(h.Row(12).find("Salva la lista in un file"), std::string::npos);
  EXPECT_NE(h.Row(13).find("Visualizza la lista"), std::string::npos);
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->entries, ListInNoFile().entries);
}

// A list in its file leaves nothing unsaved, but the anagram on the result
// screen is not in it yet, partial or whole.
TEST(RecoveryKeepsAll, TheAnagramOfAResultScreenIsKeptUntilTheListHoldsIt) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* line;
    const char* message;
  };
  for (const Case& c :
       {Case{
            "partial", {Key::Char('m'), Key::Char('o'), keys::kEsc}, "MO", "Anagramma PARZIALE !!"},
        Case{"completed",
             {Key::Char('m'), Key::Char('o'), Key::Char('r'), Key::Char('a')},
             "MORA",
             "Anagramma completato !!"}}) {
    KeepingHarness h;
    h.Write("roma.ana", AnaFileBytes({"ROMA", "RAMO"}));
    h.state().fileCount = 1;
    h.Type("roma\r");
    ASSERT_TRUE(h.RunFrom(ScreenId::LoadAnaFile)) << c.name;
    std::vector<Key> keys{keys::kEnter};  // "Anagramma la frase"
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    h.Keys(keys);
    ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen)) << c.name;
    ASSERT_NE(h.Row(1).find(c.message), std::string::npos) << c.name;
    const auto kept = h.Kept();
    ASSERT_TRUE(kept) << c.name;
    EXPECT_EQ(kept->bench.workLine, c.line) << c.name;
    EXPECT_EQ(kept->place, WorkPlace::Workbench) << c.name;
  }
}

// F1, F3 and Ctrl+J leave the workbench for another screen before any
// pause: the line typed is kept first.
TEST(RecoveryKeepsAll, LeavingTheWorkbenchKeepsTheLine) {
  for (const Key& leave : {keys::kF1, keys::kCtrlEnter}) {
    KeepingHarness h;
    h.Phrase("ROMA");
    h.Keys({Key::Char('r'), Key::Char('a'), leave});
    ASSERT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
    const auto kept = h.Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bench.workLine, "RA");
  }
}

// A full disk: the write fails, and it is said once on row 1, as any
// failed write; a change later tries again, and writes once there is room.
TEST(RecoveryKeepsAll, AFailedWriteIsToldOnceAndTriedAgain) {
  KeepingHarness h;
  h.Phrase("ROMA");
  h.folder.fault = Fault::DiskFull;
  h.terminal.record = true;
  // The workbench is kept as it is entered: the key the message waits for,
  // then letters with pauses.
  h.Keys({Key::Char('x'), Key::Char('r')});
  h.terminal.Pause();
  h.Keys({Key::Char('a')});
  h.terminal.Pause();
  h.Keys({Key::Char('m')});
  h.terminal.Pause();
  ASSERT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  int told = 0;
  bool showing = false;
  for (const TextScreen& s : h.terminal.shown) {
    const bool now = cp850::ToUtf8(s.RowTrimmed(1)).rfind("ERRORE n. 61", 0) == 0;
    told += now && !showing;
    showing = now;
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(h.program.bench.workLine, "RAM") << "only one key went to the message";
  EXPECT_FALSE(h.Kept());
  h.folder.fault = Fault::None;
  h.Keys({Key::Char('o')});
  h.terminal.Pause();
  ASSERT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bench.workLine, "RAMO");
}

// A file that cannot be read at all (mode 000, say) is told by its name
// and set aside, as one that is damaged.
TEST(RecoveryKeepsAll, AFileThatCannotBeReadIsTold) {
  KeepingHarness h;
  h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
  h.folder.readError = errors::kPermissionDenied;
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(3), "Il file di recupero ~recupero.2147480000");
  EXPECT_EQ(h.Row(6), "Non viene cancellato: ora si chiama ~recupero-danneggiato.2147480000.");
}

TEST(RecoveryKeepsAll, TheFilesThatWaitAfterTheOneOfferedAreCounted) {
  KeepingHarness h;
  h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
  RecoveryRecord other = ListInNoFile();
  other.owner.pid = kEndedPid + 1;
  h.Write("~recupero.2147480001", RecoveryBytes(other));
  h.terminal.record = true;
  h.Keys({keys::kEsc, keys::kEsc});  // the first let go
  ASSERT_TRUE(h.Run());
  EXPECT_TRUE(h.terminal.EverShowed(13, "(ancora 1 dopo questo)"));
  EXPECT_EQ(h.Row(1), "         R E C U P E R O   D E L   L A V O R O");
  EXPECT_EQ(h.Row(13), "");
}

// A copy still at work holds the lock on its own file: its process number
// may say nothing here (another process namespace), its work is left alone.
TEST(RecoveryKeepsAll, AFileWhoseLockIsHeldIsARunningCopys) {
  KeepingHarness h;
  h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
  DiskFolder other(h.path);
  other.HoldLock(kEndedFile);
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_TRUE(h.Exists(kEndedFile));
  // Its copy ended: the lock went with it.
  other.HoldLock({});
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.Run());
  // Taken back, the work is this program's: its own file, its lock held.
  ASSERT_TRUE(h.Kept());
  EXPECT_TRUE(other.LockHeldElsewhere(h.Own()));
}

// One listing serves the count of the .ANA files and the look for the
// work of ended runs.
TEST(RecoveryKeepsAll, TheStartListsTheFolderOnce) {
  KeepingHarness h;
  h.Write("roma.ana", AnaFileBytes({"ROMA"}));
  h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.state().fileCount, 1);
  EXPECT_EQ(h.Row(6), "ROMA");
  EXPECT_EQ(h.folder.lists, 1);
}

}  // namespace
