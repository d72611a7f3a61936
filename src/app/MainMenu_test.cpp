// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// Runs the program on scripted keys and checks the rows, colours and state it leaves at the main
// menu. A test writes its files and queues its keys first, because the run stops where the keys
// run out. Run then gives true if the program was still waiting for a key, and false if it ended.
TEST(MainMenu, StartUpScreen) {
  ProgramHarness h;
  h.dir.Write("a.ana", "\"A\"\r\n");
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_EQ(h.Fg(1, 1), colors::kWhite + colors::kBlink);
  EXPECT_EQ(h.Bg(1, 1), colors::kBlue);
  EXPECT_EQ(h.Row(5), "Sposta con i cursori ↓ ↑ e scegli con INVIO");
  EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
  EXPECT_EQ(h.Row(8), "   Carica un file (*.ANA) dal disco");
  EXPECT_EQ(h.Row(9), "   Confronta due parole o frasi");
  EXPECT_EQ(h.Row(10), "   Fine programma !!");
  EXPECT_EQ(h.Fg(7, 39), colors::kRed);
  EXPECT_EQ(h.Bg(7, 39), colors::kGrey);
  // The selection bar ends at column 39, so column 40 is already black.
  EXPECT_EQ(h.Bg(7, 40), colors::kBlack);
  EXPECT_EQ(h.Fg(8, 1), colors::kWhite);
  EXPECT_EQ(h.Row(25), kStatusLine);
  EXPECT_EQ(h.Fg(25, 40), colors::kBlue + colors::kBlink);
  EXPECT_EQ(h.Row(15), "");
  EXPECT_EQ(h.state().fileCount, 1);
}

TEST(MainMenu, GoodbyeEndsTheProgram) {
  ProgramHarness h;
  // Up from item 1 wraps round to the last item, the one that ends the program.
  h.Keys({keys::kUp, keys::kEnter});
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.Row(1), "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!");
  EXPECT_EQ(h.Row(25), "");
  EXPECT_EQ(h.program.shellLine, "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!     ");
}

}  // namespace

namespace {

// Numbered names, f0.ana to f2.ana for n = 3, keep the files distinct, so each one adds to the
// count; n = 0 writes nothing.
void WriteAnaFiles(ProgramHarness& h, int n) {
  for (int i = 0; i < n; ++i) h.dir.Write("f" + std::to_string(i) + ".ana", "\"A\"\r\n");
}

TEST(MainMenu, FolderWarningsFollowTheFileCount) {
  struct Case {
    int files;
    bool noFiles, folderFull;
  };
  // Both sides of the limit: 89 files bring no warning, 90 make the folder full, and it stays full
  // at 91 and 95.
  for (const Case c : {Case{0, true, false}, Case{89, false, false}, Case{90, false, true},
                       Case{91, false, true}, Case{95, false, true}}) {
    // A fresh harness for each case, so the files of one don't add to the count of the next.
    ProgramHarness h;
    WriteAnaFiles(h, c.files);
    ASSERT_TRUE(h.Run());
    EXPECT_EQ(h.state().noFiles, c.noFiles) << c.files;
    EXPECT_EQ(h.state().folderFull, c.folderFull) << c.files;
    const bool warned = c.noFiles || c.folderFull;
    EXPECT_EQ(h.Row(15), warned ? "          ATTENZIONE !!" : "") << c.files;
    EXPECT_EQ(h.Row(17), c.noFiles ? "La cartella NON contiene alcun file di anagrammi (*.ANA) !"
                         : c.folderFull ? "La cartella contiene attualmente 90 files di anagrammi"
                                        : "")
        << c.files;
    EXPECT_EQ(h.Row(20), c.folderFull ? "nuovi files !!!" : "") << c.files;
  }
}

TEST(MainMenu, LoadWithoutFilesShowsTheMenuAgain) {
  ProgramHarness h;
  h.Keys({keys::kDown, keys::kEnter});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_EQ(h.Row(17), "La cartella NON contiene alcun file di anagrammi (*.ANA) !");
  EXPECT_EQ(h.Bg(7, 1), colors::kGrey);  // item 1 selected again
}

// Two harnesses run the same keys, the second with one more: the first stops on the help page, the
// second back at the menu.
TEST(MainMenu, F1ShowsPageOneThenTheMenuWithItemOne) {
  ProgramHarness h;
  h.Keys({keys::kDown, keys::kF1});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Bg(1, 1), colors::kGrey);  // the help page covers the screen

  // A key closes the page; the menu comes back with item 1 selected, not
  // the item that was highlighted when F1 was pressed.
  ProgramHarness back;
  back.Keys({keys::kDown, keys::kF1, Key::Char('x')});
  ASSERT_TRUE(back.Run());
  EXPECT_EQ(back.Row(1), kMainMenuBanner);
  EXPECT_EQ(back.Bg(7, 1), colors::kGrey);
  EXPECT_EQ(back.Bg(8, 1), colors::kBlack);
}

TEST(MainMenu, ComingBackDropsTheListAndTheFileState) {
  ProgramHarness h;
  // Set by hand, with no file written: the 4 still there at the end shows that this screen takes
  // the count as it finds it.
  h.state().fileCount = 4;
  h.list().Add("CASA");
  h.state().listState = ListState::ListChanged;
  h.state().fileState = FileState::PhraseAndListSaved;
  // Starts at the main menu itself, not at start-up, so the resets checked below happen on
  // entering this screen.
  ASSERT_TRUE(h.RunFrom(ScreenId::MainMenu));
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.state().listState, ListState::NoList);
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
  EXPECT_EQ(h.state().fileCount, 4);
}

}  // namespace
