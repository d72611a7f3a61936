// SPDX-License-Identifier: MIT
#include "files/FileNameEntry.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

// Checks the name rules on their own, then the whole entry through a harness that plays queued
// keys and keeps the screen. The fixture sets the state the entry reads before it is called. When
// the keys run out while the entry still waits, the call gives false, so EXPECT_FALSE(Run()) means
// "still asking" and leaves the screen as the user would see it; true means that the entry
// returned with an answer.
TEST(CheckFileName, LengthIsCheckedBeforeCharacters) {
  const struct {
    std::string name;
    NameCheck want;
  } cases[] = {
      {"abcdefgh", NameCheck::Ok},
      {"abcdefghi", NameCheck::TooLong},
      {"abcdefg.i", NameCheck::TooLong},
      {"a.b", NameCheck::BadChar},
      {"x:y", NameCheck::BadChar},
      {"ab,c", NameCheck::BadChar},
      {"a b", NameCheck::Ok},
      {"a$b", NameCheck::Ok},
      {"caff\x8A", NameCheck::Ok},
      {"\x87", NameCheck::BadChar},
      {"a\x9C", NameCheck::BadChar},
      {"\xF5x", NameCheck::BadChar},
      {"\"", NameCheck::BadChar},
      {"a\\b", NameCheck::BadChar},
      {"a/b", NameCheck::BadChar},
      {"~tmp", NameCheck::Ok},
      // A blank at either end would make " .ana" or "ab .ana" beside "ab.ana".
      {" ", NameCheck::BadChar},
      {"ab ", NameCheck::BadChar},
      {" ab", NameCheck::BadChar},
      {"  a b  ", NameCheck::BadChar},
      {"ab       ", NameCheck::TooLong},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckFileName(c.name), c.want) << c.name;
  // Each character is put after "ab", so neither the length nor a blank can be the cause of the
  // refusal. The cast prints its code, as some of them are not ASCII.
  for (const char c : std::string_view("\".+*<>|?=\\/\x87\x9C,;:\xF5")) {
    EXPECT_EQ(CheckFileName(std::string("ab") + c), NameCheck::BadChar) << static_cast<int>(c);
  }
}

struct NameEntryTest : ::testing::Test {
  ProgramHarness rig;
  // The two flags are derived from the count here because the entry tests only the flags and uses
  // fileCount just for the number it shows.
  void Enter(BrowseMode mode, int fileCount) {
    rig.state().browseMode = mode;
    rig.state().fileCount = fileCount;
    rig.state().noFiles = fileCount == 0;
    rig.state().folderFull = fileCount == 90;
  }
  bool Run() { return rig.Call(FileNameEntry); }
};

TEST_F(NameEntryTest, LoadScreenRowsAndColours) {
  Enter(BrowseMode::Load, 12);
  // No key is queued, so the screen is caught at its first wait.
  EXPECT_FALSE(Run());
  const struct {
    int row;
    const char* text;
  } rows[] = {
      {1, "    CARICA LA FRASE O LA LISTA DA UN FILE"},
      {2, ""},
      {3, ""},
      {4, "Inserisci il nome del file ( <= 8 lettere, e senza estensione .ANA !)"},
      {5, "  Per visualizzare i files *.ANA già presenti nella cartella"},
      {6, "(attualmente sono 12 ) inserisci :"},
      {7, "--un segno $ ($) se li vuoi in ordine ALFABETICO"},
      {8, "--due segni $ ($$) se li vuoi in ordine CRONOLOGICO (dal più recente)"},
      {9, "  Per annullare l'operazione e tornare al menu precedente, premi solo [INVIO]."},
      {10, "?"},
      {15, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(rig.Row(r.row), r.text) << "row " << r.row;
  EXPECT_EQ(rig.Fg(1, 1), colors::kWhite + colors::kBlink);
  EXPECT_EQ(rig.Bg(1, 1), colors::kBlue);
  EXPECT_EQ(rig.Fg(6, 1), colors::kYellow);
  // "(attualmente sono" takes 17 columns and the number's leading blank the 18th, so the first
  // digit is in column 19.
  EXPECT_EQ(rig.Fg(6, 19), colors::kWhite);  // the count
  // "--un segno $ (" is 14 columns wide, which puts the highlighted "$" in column 15 and the
  // yellow ")" in 16.
  EXPECT_EQ(rig.Fg(7, 15), colors::kWhite);  // the "$"
  EXPECT_EQ(rig.Fg(7, 16), colors::kYellow);
  const TextScreen& s = rig.program.con.screen;
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.GetCursorShape(), CursorShape::Underline);
  EXPECT_EQ(s.CursorRow(), 10);
  // The prompt takes two columns, so typing starts in the third.
  EXPECT_EQ(s.CursorCol(), 3);
}

TEST_F(NameEntryTest, SaveScreenTitle) {
  Enter(BrowseMode::Save, 3);
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(1), "     SALVA LA FRASE O LA LISTA IN UN FILE");
  EXPECT_EQ(rig.Row(6), "(attualmente sono 3 ) inserisci :");
}

TEST_F(NameEntryTest, RefusedNamesAreReportedOnRow15AndAskedAgain) {
  Enter(BrowseMode::Save, 3);
  rig.Type("abcdefghi").Keys({keys::kEnter});
  // Nine letters are refused and the entry asks again, with no key left to answer it.
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(15), "    Il nome è troppo lungo (> 8) !!");
  EXPECT_EQ(rig.Fg(15, 5), colors::kLightGreen + colors::kBlink);
  // The refused name is gone: the row is blanked before each read.
  EXPECT_EQ(rig.Row(10), "?");
  rig.Type("a.b").Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(15), "     Il nome contiene caratteri non consentiti !");
  EXPECT_EQ(rig.Row(10), "?");
  // A name that passes comes back as typed, without extension.
  rig.Type("a.b").Keys({keys::kEnter}).Type("a$b").Keys({keys::kEnter});
  // One call takes both answers: "a.b" costs another round, and "a$b" ends it.
  EXPECT_TRUE(Run());
  EXPECT_EQ(rig.state().fileName, "a$b");
}

TEST_F(NameEntryTest, BlanksAtEitherEndAreRefusedAsBadCharacters) {
  Enter(BrowseMode::Save, 5);
  // Both answers are short enough, so only the blanks can refuse them. A single blank is not an
  // empty answer either, or the call would have returned at once.
  rig.Type(" ").Keys({keys::kEnter}).Type("ab ").Keys({keys::kEnter});
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(15), "     Il nome contiene caratteri non consentiti !");
  EXPECT_EQ(rig.Row(10), "?");
}

TEST_F(NameEntryTest, AnswersReturnedAtOnce) {
  // The empty answer with no files is a cancel, not a browse request, so no warning holds it back.
  // With 90 files a save returns even "troppolungo", which the length check would refuse.
  const struct {
    BrowseMode mode;
    int files;
    std::string typed;
  } cases[] = {
      {BrowseMode::Load, 5, ""},    {BrowseMode::Save, 5, ""},
      {BrowseMode::Save, 0, ""},    {BrowseMode::Load, 5, "$"},
      {BrowseMode::Save, 5, "$$"},  {BrowseMode::Load, 5, "abcdefgh"},
      {BrowseMode::Save, 5, "a b"}, {BrowseMode::Save, 90, "troppolungo"},
      {BrowseMode::Save, 90, "$"},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so that no state or key is carried over from the one before.
    ProgramHarness r;
    r.state().browseMode = c.mode;
    r.state().fileCount = c.files;
    r.state().noFiles = c.files == 0;
    r.state().folderFull = c.files == 90;
    r.Type(c.typed).Keys({keys::kEnter});
    EXPECT_TRUE(r.Call(FileNameEntry)) << c.typed;
    EXPECT_EQ(r.state().fileName, c.typed);
  }
}

TEST_F(NameEntryTest, BrowsingAnEmptyFolderShowsTheNoFilesWarning) {
  Enter(BrowseMode::Load, 0);
  rig.Type("$$").Keys({keys::kEnter});
  // The browse request is turned down and the entry waits for another answer.
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(15), "          ATTENZIONE !!");
  EXPECT_EQ(rig.Row(17), "La cartella NON contiene alcun file di anagrammi (*.ANA) !");
  EXPECT_EQ(rig.Row(10), "?");
  EXPECT_EQ(rig.state().fileName, "$$");  // what was typed, not an answer
}

TEST_F(NameEntryTest, AFullFolderIsWarnedOfBeforeTheFirstKeyInSaveModeOnly) {
  Enter(BrowseMode::Save, 90);
  EXPECT_FALSE(Run());
  EXPECT_EQ(rig.Row(15), "          ATTENZIONE !!");
  EXPECT_EQ(rig.Row(17), "La cartella contiene attualmente 90 files di anagrammi");
  EXPECT_EQ(rig.Row(20), "nuovi files !!!");
  // The warning hid the cursor, and the read that follows brought it back.
  EXPECT_TRUE(rig.program.con.screen.CursorVisible());
  // Load mode needs its own harness, as the first one already has the warning on its screen. The
  // folder is just as full, yet row 15 must stay blank.
  ProgramHarness load;
  load.state().browseMode = BrowseMode::Load;
  load.state().fileCount = 90;
  load.state().folderFull = true;
  EXPECT_FALSE(load.Call(FileNameEntry));
  EXPECT_EQ(load.Row(15), "");
}

}  // namespace
