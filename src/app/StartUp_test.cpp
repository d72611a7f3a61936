// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// The first run starts on an empty folder, so a count of 1 after the restart can only come from
// RestartProgram going on into StartUp, which lists the folder again.
TEST(RestartProgram, CountsTheFilesAgainAndResetsTheState) {
  ProgramHarness h;
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.state().fileCount, 0);
  h.dir.Write("nuovo.ana", "\"A\"\r\n");
  h.state().sourcePhrase = "CASA";
  h.state().fileName = "x.ana";
  h.program.con.clearWidth = BlankWidth::Cols40;
  ASSERT_TRUE(h.RunFrom(ScreenId::Restart));
  EXPECT_EQ(h.state().fileCount, 1);
  EXPECT_EQ(h.state().sourcePhrase, "");
  EXPECT_EQ(h.state().fileName, "");
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols80);
  // The menu's first item on row 7 shows that the restart ended on the main menu, the screen
  // StartUp returns when no unsaved work is kept.
  EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
}

TEST(RestartProgram, EveryFieldGoesBackToItsStartValue) {
  ProgramHarness h;
  h.dir.Write("uno.ana", "\"A\"\r\n");
  ASSERT_TRUE(h.Run());
  // With uno.ana these 89 make 90 files, exactly kMaxFiles, the lowest count at which IsFolderFull
  // is true.
  for (int i = 0; i < 89; ++i) h.dir.Write("f" + std::to_string(i) + ".ana", "\"A\"\r\n");
  // The reference stays good across the restart because RestartProgram assigns a fresh
  // ProgramState to the same object.
  ProgramState& st = h.state();
  // Neither the 1 file counted by the first run nor the 90 now there, so a stale count would show.
  st.fileCount = 5;
  st.noFiles = true;
  st.folderFull = true;
  st.sourcePhrase = "CASA";
  st.listState = ListState::ListChanged;
  st.fileState = FileState::PhraseAndListSaved;
  st.fileName = "casa.ana";
  st.browseMode = BrowseMode::Save;
  h.list().SetPhrase("CASA");
  h.list().Add("ACAS");
  h.program.pending = PendingAnagram{true, "AC + AS", "AC", "AS"};
  h.program.bench.workLine = "AC";
  h.program.bench.residue = "AS";
  h.program.bench.mode = WorkbenchMode::SwapMoveMode;
  h.program.bench.showSourcePhrase = true;
  h.program.con.clearWidth = BlankWidth::Cols40;
  // Left set, this would outlive the restart, as StartUp resets clearWidth but not this flag;
  // RestartProgram clears it itself.
  h.program.con.statusLineCovered = true;

  ASSERT_TRUE(h.RunFrom(ScreenId::Restart));
  // The files are counted again: 90 now, so the menu finds the folder full.
  EXPECT_EQ(st.fileCount, 90);
  EXPECT_FALSE(st.noFiles);
  EXPECT_TRUE(st.folderFull);
  EXPECT_EQ(st.sourcePhrase, "");
  EXPECT_EQ(st.listState, ListState::NoList);
  EXPECT_EQ(st.fileState, FileState::NotSaved);
  EXPECT_EQ(st.fileName, "");
  EXPECT_EQ(st.browseMode, BrowseMode::Load);
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.list().Phrase(), "");
  EXPECT_FALSE(h.program.pending.isPartial);
  EXPECT_EQ(h.program.pending.text, "");
  EXPECT_EQ(h.program.bench.workLine, "");
  EXPECT_EQ(h.program.bench.residue, "");
  EXPECT_EQ(h.program.bench.mode, WorkbenchMode::InsertDeleteMode);
  EXPECT_FALSE(h.program.bench.showSourcePhrase);
  EXPECT_EQ(h.program.con.clearWidth, BlankWidth::Cols80);
  EXPECT_FALSE(h.program.con.statusLineCovered);
  // The main menu is drawn whole, with the full status line.
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_EQ(h.Row(25), kStatusLine);
}

}  // namespace
