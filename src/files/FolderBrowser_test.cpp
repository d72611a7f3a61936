// SPDX-License-Identifier: MIT
#include "files/FolderBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/AnaFlows.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// Scripted keys drive the folder browser over files on disk, and the checks read the screen cells,
// the program state and the names left in the folder. Files and keys are set up first, then
// FolderBrowser is run in a given mode and order. A run is expected to give true when the browser
// returned by itself and false when the keys ran out while it still waited, which leaves its last
// screen to be examined. Tests that start at ScreenId::LoadAnaFile follow the chosen name on
// through the loading.
const std::string kAna = "\"ROMA\"\r\n\"AMOR\"\r\n";

// Kept apart from the gtest fixture so that a test can also make a fresh one for each row of a
// table, as the cursor-key cases do.
struct BrowserRig {
  ProgramHarness rig;
  BrowserEnd end{};

  // Files a.ana, b.ana ... in the folder.
  void Files(int n) {
    // One letter a name, so n stays within 26: i = 0 gives a.ana and i = 6 gives g.ana.
    for (int i = 0; i < n; ++i)
      rig.Write(std::string(1, static_cast<char>('a' + i)) + ".ana", kAna);
    // The grid is filled from the listing, but a delete counts down from fileCount, so the two
    // must agree before the browser runs.
    rig.state().fileCount = n;
  }
  // The order is put in fileName before each run because the browser reads it there ("$$" newest
  // first) and Enter overwrites it with the chosen name. end is assigned only when FolderBrowser
  // returns, so it tells something only after a true result.
  bool Browse(BrowseMode mode, const std::string& order = "$") {
    rig.state().browseMode = mode;
    rig.state().fileName = order;
    return rig.Call([this](Program& p) { end = FolderBrowser(p); });
  }
  // The highlighted cell as (grid row, cell), or (0, 0); the highlight must
  // be one cell of 16 columns.
  std::pair<int, int> Highlight() const {
    std::pair<int, int> found{0, 0};
    int cells = 0;
    // Screen rows 2 to 19 are the 18 grid rows, hence row - 1; a column becomes a cell by (col -
    // 1) / 16 + 1, so column 17 is the first of cell 2.
    for (int row = 2; row <= 19; ++row) {
      for (int col = 1; col <= 80; ++col) {
        if (rig.Bg(row, col) != colors::kGrey) continue;
        ++cells;
        if (found.first == 0) found = {row - 1, (col - 1) / 16 + 1};
      }
    }
    // An old highlight left beside the new one would count 32 columns and a missing one 0; both
    // give (0, 0), which no real cell has.
    return cells == 16 ? found : std::pair<int, int>{0, 0};
  }
};

struct BrowserTest : ::testing::Test, BrowserRig {};

TEST_F(BrowserTest, TheGridAndTheKeyHelpInLoadMode) {
  Files(7);
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(1), rig.dir.path());
  EXPECT_EQ(rig.Row(2), "A.ANA           B.ANA           C.ANA           D.ANA           E.ANA");
  // Seven names make a full row of five and a last row of two.
  EXPECT_EQ(rig.Row(3), "F.ANA           G.ANA");
  EXPECT_EQ(rig.Row(4), "");
  EXPECT_EQ(rig.Fg(2, 1), colors::kRed);
  EXPECT_EQ(rig.Fg(2, 17), colors::kWhite);
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
  EXPECT_EQ(rig.Row(20), "Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:");
  EXPECT_EQ(rig.Row(21), "---> Premi [INVIO] per caricare il file");
  EXPECT_EQ(rig.Row(22), "---> Premi [CANC] per cancellare il file dal disco");
  EXPECT_EQ(rig.Row(23), "---> Premi [HOME] per rinominare il file");
  EXPECT_EQ(rig.Row(24), "      oppure premi [ESC] per tornare al menu precedente.");
  EXPECT_EQ(rig.Fg(24, 7), colors::kYellow);
  EXPECT_FALSE(rig.program.con.screen.CursorVisible());
}

// Without the Enter line the help is one line shorter and starts on row 21, so row 20 stays blank.
// Enter is passed over in this mode and the browser goes on waiting.
TEST_F(BrowserTest, SaveModeHasNoEnterLineAndIgnoresEnter) {
  Files(2);
  rig.Keys({keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Save));
  EXPECT_EQ(rig.Row(20), "");
  EXPECT_EQ(rig.Row(21), "Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:");
  EXPECT_EQ(rig.Row(22), "---> Premi [CANC] per cancellare il file dal disco");
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
}

TEST_F(BrowserTest, CursorKeysAndTheirWraps) {
  const Key L = keys::kLeft, R = keys::kRight, U = keys::kUp, D = keys::kDown;
  // The last row may be short, and most of these cases turn on that. With 7 files it holds 7 - 5 =
  // 2 names: Left from its first cell goes to 5 and is cut to 2, and Down from column 4 lands on
  // 2. Up then stays in column 2, for the earlier column is not remembered. With 10 files the last
  // row is full and nothing is cut.
  const struct {
    int files;
    std::vector<Key> keys;
    std::pair<int, int> cell;
  } cases[] = {
      {1, {L}, {1, 1}},
      {1, {R}, {1, 1}},
      {1, {U}, {1, 1}},
      {1, {D}, {1, 1}},
      {7, {L}, {1, 5}},
      {7, {R, R, R, R, R}, {1, 1}},
      {7, {D}, {2, 1}},
      {7, {D, R}, {2, 2}},
      {7, {D, R, R}, {2, 1}},
      {7, {D, L}, {2, 2}},
      {7, {R, R, R, D}, {2, 2}},
      {7, {R, R, R, D, U}, {1, 2}},
      {7, {D, D}, {2, 1}},
      {10, {D, D}, {2, 1}},
      {10, {U}, {1, 1}},
      {10, {D, L}, {2, 5}},
      {10, {D, R, R, R, R, R}, {2, 1}},
      {10, {R, R, R, R, D}, {2, 5}},
      {10, {Key::Char('x'), keys::kPgDn, keys::kIns}, {1, 1}},
  };
  for (const auto& c : cases) {
    // A new folder and state for each case, since files of an earlier one would change the grid's
    // shape.
    BrowserRig t;
    t.Files(c.files);
    t.rig.Keys(c.keys);
    EXPECT_FALSE(t.Browse(BrowseMode::Load));
    EXPECT_EQ(t.Highlight(), c.cell) << c.files << " files, " << c.keys.size() << " keys";
  }
}

TEST_F(BrowserTest, EnterHandsOverTheWholeNameInLowerCase) {
  rig.Write("PROVA.ANA", kAna);
  rig.Write("un nome lungo.ana", kAna);
  rig.state().fileCount = 2;
  rig.Keys({keys::kRight, keys::kEnter});
  EXPECT_TRUE(Browse(BrowseMode::Load));
  EXPECT_EQ(end, BrowserEnd::Chosen);
  EXPECT_EQ(rig.state().fileName, "un nome lungo.ana");
  // A cell shows 12 characters, so the long name loses its last letter and extension here, while
  // fileName above holds it whole.
  EXPECT_EQ(rig.Row(2), "PROVA.ANA       UN NOME LUNG");
  // Rename and delete act on the whole name as well.
  rig.Keys({keys::kRight, keys::kHome}).Type("corto").Keys({keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"PROVA.ANA", "corto.ana"}));
  // No cursor key is needed: CORTO now sorts before PROVA, so the highlight starts on the file
  // just renamed.
  rig.Keys({keys::kDel, keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.dir.Names(), std::vector<std::string>{"PROVA.ANA"});
}

TEST_F(BrowserTest, EscAndF1LeaveTheOrderInFileName) {
  Files(3);
  for (const auto& [key, want] :
       {std::pair{keys::kEsc, BrowserEnd::Escaped}, std::pair{keys::kF1, BrowserEnd::Help}}) {
    // The move to the right comes first so that leaving is tried with a selection other than the
    // starting one; even then no name reaches fileName.
    rig.Keys({keys::kRight, key});
    EXPECT_TRUE(Browse(BrowseMode::Load, "$$"));
    EXPECT_EQ(end, want);
    EXPECT_EQ(rig.state().fileName, "$$");
  }
}

TEST_F(BrowserTest, NewestFirstPutsTheLastWrittenFileFirst) {
  Files(3);
  const auto now = std::filesystem::file_time_type::clock::now();
  // Times are set by hand because files written one after the other may get equal ones, and equal
  // times fall back to name order. Ages of 3, 1 and 2 hours give B, C, A, which name order could
  // not produce.
  std::filesystem::last_write_time(rig.dir.path() + "/a.ana", now - std::chrono::hours(3));
  std::filesystem::last_write_time(rig.dir.path() + "/b.ana", now - std::chrono::hours(1));
  std::filesystem::last_write_time(rig.dir.path() + "/c.ana", now - std::chrono::hours(2));
  EXPECT_FALSE(Browse(BrowseMode::Load, "$$"));
  EXPECT_EQ(rig.Row(2), "B.ANA           C.ANA           A.ANA");
  EXPECT_FALSE(Browse(BrowseMode::Load, "$"));
  EXPECT_EQ(rig.Row(2), "A.ANA           B.ANA           C.ANA");
}

TEST_F(BrowserTest, OnlyAnaFilesAndAtMostTheFirstNinety) {
  // Numbers from 100 keep three digits, so text order is number order: of f100 to f194 the first
  // 90 end at f189, the last cell of row 19. The key help follows directly on row 20.
  for (int i = 0; i < 95; ++i) rig.Write("f" + std::to_string(100 + i) + ".ana", kAna);
  rig.Write("note.txt", "x");
  rig.Write("x.anax", "x");
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(2).substr(0, 7), "F100.AN");
  EXPECT_EQ(rig.Row(19),
            "F185.ANA        F186.ANA        F187.ANA        F188.ANA        F189.ANA");
  EXPECT_EQ(rig.Row(20), "Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:");
}

TEST(FolderBrowser, ALongPathIsCutToOneRow) {
  ProgramHarness rig(std::string(60, 'p') + "/" + std::string(60, 'q'));
  rig.Write("a.ana", kAna);
  rig.state().fileName = "$";
  EXPECT_FALSE(rig.Call([](Program& p) { FolderBrowser(p); }));
  EXPECT_EQ(rig.Row(1).size(), 80u);
  EXPECT_EQ(rig.Row(1).substr(0, 3), "...");
  // The path keeps its last 77 characters after the three dots, 80 in all. The 60 letters of the
  // folder's own name therefore fill columns 21 to 80.
  EXPECT_EQ(rig.Row(1).substr(20), std::string(60, 'q'));
  EXPECT_EQ(rig.Row(2), "A.ANA");
}

TEST_F(BrowserTest, DeleteAsksAndRebuildsTheGrid) {
  Files(3);
  // Set although three files are far below the limit, so that its clearing further down shows the
  // delete working the flag out again from the new count.
  rig.state().folderFull = true;
  rig.Keys({keys::kRight, keys::kDel});
  // The keys end at the question, so the prompt is still on the screen and nothing has been
  // deleted.
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(20), "IL FILE B.ANA STA PER ESSERE CANCELLATO DAL DISCO !");
  EXPECT_EQ(rig.Fg(20, 1), colors::kYellow + colors::kBlink);
  // "IL FILE " takes 8 columns, so the name starts in column 9 with its own colour.
  EXPECT_EQ(rig.Fg(20, 9), colors::kWhite + colors::kBlink);
  EXPECT_EQ(rig.Row(21), "Premi [INVIO] per conferma, o [ESC] per annullare.");
  EXPECT_EQ(rig.Row(22), "");
  // Other keys wait; Esc keeps the file; the grid is built anew, the
  // highlight on its first name.
  rig.Keys({keys::kRight, keys::kDel, Key::Char('x'), keys::kEsc});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_TRUE(rig.Exists("b.ana"));
  EXPECT_EQ(rig.Row(2), "A.ANA           B.ANA           C.ANA");
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
  EXPECT_EQ(rig.state().fileCount, 3);
  // Deleted: the highlight on the first name again.
  rig.Keys({keys::kRight, keys::kDel, keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_FALSE(rig.Exists("b.ana"));
  EXPECT_EQ(rig.Row(2), "A.ANA           C.ANA");
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
  EXPECT_EQ(rig.state().fileCount, 2);
  EXPECT_FALSE(rig.state().folderFull);
  EXPECT_FALSE(rig.state().noFiles);
}

// The count goes from 1 to 0, which sets noFiles, and the browser returns at once instead of
// building an empty grid. Save mode is used here, as deleting does not depend on the mode.
TEST_F(BrowserTest, DeletingTheOnlyFileEndsTheBrowser) {
  Files(1);
  rig.Keys({keys::kDel, keys::kEnter});
  EXPECT_TRUE(Browse(BrowseMode::Save));
  EXPECT_EQ(end, BrowserEnd::Emptied);
  EXPECT_TRUE(rig.state().noFiles);
  EXPECT_EQ(rig.state().fileCount, 0);
  EXPECT_TRUE(rig.dir.Names().empty());
}

TEST_F(BrowserTest, DeletingTheOnlyFileWhileLoadingGoesBackToTheMainMenu) {
  Files(1);
  // "$" answers the name prompt and opens the browser; the last Enter confirms the delete.
  rig.Type("$").Keys({keys::kEnter, keys::kDel, keys::kEnter});
  EXPECT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), kMainMenuBanner);
  EXPECT_EQ(rig.Row(17), "La cartella NON contiene alcun file di anagrammi (*.ANA) !");
}

TEST_F(BrowserTest, RenameRefusesTakenAndBadNamesThenRenames) {
  Files(3);
  rig.Keys({keys::kHome});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(20), "Inserisci un nuovo nome per il file A.ANA");
  // The question takes 36 columns, so the old name starts in column 37.
  EXPECT_EQ(rig.Fg(20, 37), colors::kWhite);
  EXPECT_EQ(rig.Row(21), " (<= 8 caratteri, e SENZA estensione .ANA !)");
  EXPECT_EQ(rig.Row(22), "oppure premi solo [INVIO] per tornare al menu precedente");
  EXPECT_EQ(rig.Row(23), "?");
  EXPECT_TRUE(rig.program.con.screen.CursorVisible());

  rig.Keys({keys::kHome}).Type("troppolungo").Keys({keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(24), "    Il nome è troppo lungo (> 8) !!");
  // A refused name does not end the prompt: it asks again on row 23 with the reason left below on
  // row 24.
  EXPECT_EQ(rig.Row(23), "?");
  for (const char* bad : {"a;b", "ab ", " ab"}) {
    rig.Keys({keys::kHome}).Type(bad).Keys({keys::kEnter});
    EXPECT_FALSE(Browse(BrowseMode::Load));
    EXPECT_EQ(rig.Row(24), "     Il nome contiene caratteri non consentiti !") << bad;
    EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"a.ana", "b.ana", "c.ana"})) << bad;
  }

  // C, in capitals on disk, is taken whatever the case typed.
  std::filesystem::rename(rig.dir.path() + "/c.ana", rig.dir.path() + "/C.ANA");
  rig.terminal.shown.clear();
  rig.Keys({keys::kHome}).Type("c").Keys({keys::kEnter, Key::Char('x')});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  // Looked for among what was shown during the run, because the key that ends the message also
  // brings the folder's path back over it on row 1.
  EXPECT_TRUE(rig.terminal.EverShowed(1, "Questo file ESISTE GIA' !! Premi un tasto"));
  EXPECT_EQ(rig.Row(23), "?");
  EXPECT_EQ(rig.Row(24), "");
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"C.ANA", "a.ana", "b.ana"}));

  rig.Keys({keys::kHome}).Type("zeta").Keys({keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"C.ANA", "b.ana", "zeta.ana"}));
  EXPECT_EQ(rig.Read("zeta.ana"), kAna);
  // The grid sorts without regard to case, so B comes before C.ANA here, while the names read from
  // the folder above put capitals first.
  EXPECT_EQ(rig.Row(2), "B.ANA           C.ANA           ZETA.ANA");
  EXPECT_EQ(rig.state().fileCount, 3);
}

TEST_F(BrowserTest, AnEmptyRenameAnswerKeepsTheName) {
  Files(2);
  rig.Keys({keys::kHome, keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"a.ana", "b.ana"}));
  EXPECT_EQ(rig.Row(2), "A.ANA           B.ANA");
  // The key help is back where the rename question stood, which shows that the grid was drawn
  // anew.
  EXPECT_EQ(rig.Row(20), "Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:");
}

TEST_F(BrowserTest, AFileWrittenByAnotherProgramInCapitalsLoads) {
  rig.Write("PROVA.ANA", kAna);
  rig.Write("un nome lungo.ana", "\"CASA\"\r\n");
  rig.state().fileCount = 2;
  // The browser hands over prova.ana, since the capitals on disk are among the spellings tried
  // when a file is looked up; the load must still find PROVA.ANA.
  rig.Type("$").Keys({keys::kEnter, keys::kEnter});
  EXPECT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), "E' stato caricato il file PROVA.ANA");
  EXPECT_EQ(rig.program.list.Entry(1), "AMOR");
  rig.Type("$").Keys({keys::kEnter, keys::kRight, keys::kEnter});
  EXPECT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), "E' stato caricato il file UN NOME LUNGO.ANA");
  EXPECT_EQ(rig.program.list.Phrase(), "CASA");
}

// Needs a disk that tells cases apart, or the second write would replace the first file. The names
// are equal in capitals, so plain byte order puts PROVA.ANA first. Its lower case is the other
// file, so it is handed over as spelled. Row 1 reads the same for both, and only the phrase tells
// which one was loaded.
TEST_F(BrowserTest, OfTwoFilesDifferingOnlyInCaseTheChosenOneLoads) {
  rig.Write("PROVA.ANA", "\"CASA\"\r\n");
  rig.Write("prova.ana", kAna);
  rig.state().fileCount = 2;
  for (const auto& [right, phrase] : {std::pair{false, "CASA"}, std::pair{true, "ROMA"}}) {
    rig.Type("$").Keys({keys::kEnter});
    if (right) rig.Keys({keys::kRight});
    rig.Keys({keys::kEnter});
    EXPECT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
    EXPECT_EQ(rig.program.list.Phrase(), phrase);
    EXPECT_EQ(rig.Row(1), "E' stato caricato il file PROVA.ANA");
  }
}

TEST_F(BrowserTest, EscInTheBrowserAsksForTheNameAgain) {
  Files(2);
  rig.Type("$$").Keys({keys::kEnter, keys::kEsc});
  EXPECT_TRUE(rig.RunFrom(ScreenId::LoadAnaFile));
  EXPECT_EQ(rig.Row(1), "    CARICA LA FRASE O LA LISTA DA UN FILE");
}

}  // namespace

// One listing per user action, and none at all where the name is known:
// whatever the spelling on disk, opening the browser lists the folder once
// and the Enter that loads the chosen file lists it no more; a name typed
// as it is on disk is looked up directly.
TEST(FolderBrowser, OneListingToBrowseAndNoneToLoad) {
  // Prova.Ana is the odd one: looking up prova.ana tries lower case, capitals and other extensions
  // but never a capital P alone, so the browser hands that name over as spelled. The other three
  // are found from the lower case.
  const char* const spellings[] = {"prova.ana", "PROVA.ANA", "Prova.Ana", "prova.ANA"};
  for (const char* onDisk : spellings) {
    SCOPED_TRACE(onDisk);
    {
      ProgramHarness r;
      r.Write(onDisk, kAna);
      r.state().fileCount = 1;
      r.Type("$").Keys({keys::kEnter, keys::kEnter});
      r.RunFrom(ScreenId::LoadAnaFile);
      EXPECT_EQ(r.Row(1), "E' stato caricato il file PROVA.ANA");
      EXPECT_EQ(r.program.list.Entry(1), "AMOR");
      EXPECT_EQ(r.folder.lists, 1) << "the browser's listing, and none to load";
    }
    {
      // Typed as it is on disk (the program adds ".ana").
      ProgramHarness r;
      r.Write(onDisk, kAna);
      r.state().fileCount = 1;
      // Only the five letters before the dot are typed. "Prova" becomes Prova.ana, and the look-up
      // tries the same base with .Ana, which finds Prova.Ana without a listing.
      r.Type(std::string(onDisk).substr(0, 5)).Keys({keys::kEnter});
      r.RunFrom(ScreenId::LoadAnaFile);
      EXPECT_EQ(r.Row(1), "E' stato caricato il file PROVA.ANA");
      EXPECT_EQ(r.folder.lists, 0);
    }
  }
}

// A rename refused because the name is taken: once the message is read,
// row 1 shows the folder's path again. Given up or renamed, the grid is
// built anew with the highlight on its first name.
TEST_F(BrowserTest, ARefusedRenameRedrawsRowOneAndTheGridIsBuiltAnew) {
  Files(3);
  rig.Keys({keys::kRight, keys::kHome}).Type("c").Keys({keys::kEnter, Key::Char('x')});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_TRUE(rig.terminal.EverShowed(1, "Questo file ESISTE GIA' !! Premi un tasto"));
  EXPECT_EQ(rig.Row(1), rig.dir.path());
  EXPECT_EQ(rig.Row(23), "?");
  // Given up with an empty answer.
  rig.Keys({keys::kRight, keys::kHome})
      .Type("c")
      .Keys({keys::kEnter, Key::Char('x'), keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(1), rig.dir.path());
  // The selection was on B, so this shows that it is not kept even when the name has not changed.
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
  // Renamed to a name sorted last.
  rig.Keys({keys::kRight, keys::kHome}).Type("zeta").Keys({keys::kEnter});
  EXPECT_FALSE(Browse(BrowseMode::Load));
  EXPECT_EQ(rig.Row(2), "A.ANA           C.ANA           ZETA.ANA");
  EXPECT_EQ(Highlight(), std::make_pair(1, 1));
}

// A folder past the limit (files put there by other programs) stays full
// after one delete: only below 90 files is a new file saved again.
TEST(BrowserLimit, ADeletePastTheLimitLeavesTheFolderFull) {
  // 95 and 91 leave 94 and 90, still full; 90 leaves 89, the first count with room. With 95 files
  // the grid shows only 90, so the new count has to come from fileCount and not from the names in
  // the grid.
  for (const int files : {95, 91, 90}) {
    SCOPED_TRACE(files);
    ProgramHarness rig;
    for (int i = 0; i < files; ++i) rig.Write("f" + std::to_string(100 + i) + ".ana", kAna);
    rig.state().fileCount = files;
    rig.state().folderFull = true;
    rig.state().browseMode = BrowseMode::Load;
    rig.state().fileName = "$";
    rig.Keys({keys::kDel, keys::kEnter});
    EXPECT_FALSE(rig.Call([](Program& p) { FolderBrowser(p); }));
    EXPECT_EQ(rig.state().fileCount, files - 1);
    EXPECT_EQ(rig.state().folderFull, files - 1 >= 90);
  }
}
