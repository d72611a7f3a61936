// SPDX-License-Identifier: MIT
// F1 on the screens that show a help page: the right page comes up, any key
// closes it, and the screen is drawn again as if newly entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"

namespace {

const std::vector<Key> kClosingKeys = {keys::kF1, keys::kEsc, keys::kEnter, Key::Char('x')};

TEST(HelpFromMainMenu, F1ShowsPage1AndAnyKeyBringsTheMenuBackWhole) {
  ProgramHarness onPage;
  onPage.Keys({keys::kF1});
  ASSERT_TRUE(onPage.Run());
  EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 1));

  ProgramHarness fresh;
  ASSERT_TRUE(fresh.Run());
  for (const Key& key : kClosingKeys) {
    SCOPED_TRACE(Describe(key));
    ProgramHarness h;
    h.Keys({keys::kF1, key});
    ASSERT_TRUE(h.Run());
    EXPECT_EQ(h.terminal.Reads(), 3);  // the menu, the page, the menu again
    EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
  }
}

// The phrase screen with a phrase whose file state picks the page.
void ShowPhrase(ProgramHarness& h, FileState fileState) {
  h.state().sourcePhrase = "ROMA E CITTA";
  h.state().fileState = fileState;
  if (fileState == FileState::PhraseAndListSaved) {
    h.state().listState = ListState::ListChanged;
    h.list().Add("AMICO TERRA");
  }
}

TEST(HelpFromPhraseScreen, PageFollowsTheFileStateAndTheScreenComesBackFromACleanScreen) {
  struct Case {
    FileState fileState;
    int page;
  };
  for (const Case c : {Case{FileState::NotSaved, 2}, Case{FileState::PhraseSaved, 3},
                       Case{FileState::PhraseAndListSaved, 3}}) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    ProgramHarness onPage;
    ShowPhrase(onPage, c.fileState);
    onPage.Keys({keys::kF1});
    ASSERT_TRUE(onPage.RunFrom(ScreenId::PhraseScreen));
    EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), c.page));

    // After the page the screen starts again from a new screen: the count
    // line on row 2, the phrase on row 12, the status line on row 25.
    ProgramHarness fresh;
    ShowPhrase(fresh, c.fileState);
    NewScreen(fresh.program.con);
    ASSERT_TRUE(fresh.RunFrom(ScreenId::PhraseScreen));
    for (const Key& key : kClosingKeys) {
      SCOPED_TRACE(Describe(key));
      ProgramHarness h;
      ShowPhrase(h, c.fileState);
      h.Keys({keys::kF1, key});
      ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
      EXPECT_EQ(h.terminal.Reads(), 3);
      EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
      EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 10 lettere) è:");
      EXPECT_EQ(h.Row(12), "ROMA E CITTA");
    }
  }
}

// The loaded-file screen after a file with the given entries was loaded.
void ShowLoadedFile(ProgramHarness& h, const std::vector<std::string>& entries) {
  h.list().SetPhrase("ROMA E CITTA");
  for (const std::string& entry : entries) h.list().Add(entry);
  h.state().fileName = "roma.ana";
  h.state().fileState = FileState::PhraseSaved;
  h.state().listState = entries.empty() ? ListState::NoList : ListState::ListUnchanged;
}

TEST(HelpFromLoadedFileScreen, PageFollowsTheListAndTheScreenComesBackWhole) {
  struct Case {
    std::vector<std::string> entries;
    int page;
  };
  for (const Case& c : {Case{{}, 4}, Case{{"AMICO TERRA", "TRAMA + CITOE"}, 5}}) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    ProgramHarness onPage;
    ShowLoadedFile(onPage, c.entries);
    onPage.Keys({keys::kF1});
    ASSERT_TRUE(onPage.RunFrom(ScreenId::LoadedFileScreen));
    EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), c.page));

    ProgramHarness fresh;
    ShowLoadedFile(fresh, c.entries);
    ASSERT_TRUE(fresh.RunFrom(ScreenId::LoadedFileScreen));
    for (const Key& key : kClosingKeys) {
      SCOPED_TRACE(Describe(key));
      ProgramHarness h;
      ShowLoadedFile(h, c.entries);
      h.Keys({keys::kF1, key});
      ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
      EXPECT_EQ(h.terminal.Reads(), 3);
      EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
    }
  }
}

TEST(HelpFromPhraseEditor, F1ShowsPage13AndTheEditorComesBackWithItsEdit) {
  const std::vector<Key> edit = {keys::kRight, keys::kRight, Key::Char('z')};
  const auto open = [&](ProgramHarness& h, std::vector<Key> more) {
    h.state().sourcePhrase = "CIAO";
    h.Keys(edit).Keys(std::move(more));
    return h.RunFrom(ScreenId::PhraseEditor, ScreenId::PhraseScreen);
  };
  ProgramHarness onPage;
  ASSERT_TRUE(open(onPage, {keys::kF1}));
  EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 13));

  ProgramHarness fresh;
  ASSERT_TRUE(open(fresh, {}));
  for (const Key& key : kClosingKeys) {
    SCOPED_TRACE(Describe(key));
    ProgramHarness h;
    ASSERT_TRUE(open(h, {keys::kF1, key}));
    EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
    EXPECT_EQ(h.Row(6), "CIZAO");
  }
}

// The result screen over a list and file state.
struct ResultCase {
  const char* name;
  ListState listState;
  FileState fileState;
  int entries;
  bool partial;
};

void ShowResult(ProgramHarness& h, const ResultCase& c) {
  h.state().sourcePhrase = "ROMA E CITTA";
  h.list().SetPhrase("ROMA E CITTA");
  for (int i = 0; i < c.entries; ++i) h.list().Add("CITTA ROMA E");
  h.state().listState = c.listState;
  h.state().fileState = c.fileState;
  h.state().fileName = "roma.ana";
  h.program.pending = c.partial ? PendingAnagram{true, "", "CITTA", "ROMAE"}
                                : PendingAnagram{false, "CITTA_E_ROMA_", "", ""};
}

TEST(HelpFromResultScreen, F1ShowsPage6ThenTheMessageItsBeepAndItem1Again) {
  for (const ResultCase& c :
       {ResultCase{"complete", ListState::NoList, FileState::NotSaved, 0, false},
        ResultCase{"partial", ListState::ListUnchanged, FileState::PhraseSaved, 3, true},
        // With 100 entries the full-list warning stands above the menu.
        ResultCase{"full list", ListState::ListChanged, FileState::NotSaved, 100, false}}) {
    SCOPED_TRACE(c.name);
    ProgramHarness onPage;
    ShowResult(onPage, c);
    onPage.Keys({keys::kDown, keys::kF1});
    ASSERT_TRUE(onPage.RunFrom(ScreenId::ResultScreen));
    EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 6));

    ProgramHarness fresh;
    ShowResult(fresh, c);
    ASSERT_TRUE(fresh.RunFrom(ScreenId::ResultScreen));
    const long long beepsOnEntry = fresh.screen().BeepCount();
    ASSERT_GE(beepsOnEntry, 1);
    for (const Key& key : kClosingKeys) {
      SCOPED_TRACE(Describe(key));
      // Down moves the highlight to item 2 first: the redraw presets item 1.
      ProgramHarness h;
      ShowResult(h, c);
      h.Keys({keys::kDown, keys::kF1, key});
      ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
      EXPECT_EQ(h.terminal.Reads(), 4);  // the menu twice, the page, the menu again
      EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
      EXPECT_EQ(h.Bg(12, 1), colors::kGrey);
      EXPECT_EQ(h.Bg(13, 1), colors::kBlack);
      EXPECT_EQ(h.screen().BeepCount(), 2 * beepsOnEntry);
      EXPECT_EQ(h.list().Count(), c.entries);  // the closing key chose nothing
    }
  }
}

TEST(HelpFromListViewer, F1ShowsPage7ThenTheSamePageWithItsFirstEntryHighlighted) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 20; ++i) {
    entries.push_back(i % 3 == 0 ? "TRAMA " + std::to_string(i) + " + CITOE"
                                 : "AMICO TERRA " + std::to_string(i));
  }
  // "Visualizza la lista" is item 4 of the loaded-file screen; PgDn then
  // shows entries 9 to 16.
  const std::vector<Key> toPage2 = {keys::kDown, keys::kDown, keys::kDown, keys::kEnter,
                                    keys::kPgDn};
  ProgramHarness onPage;
  ShowLoadedFile(onPage, entries);
  onPage.Keys(toPage2).Keys({keys::kDown, keys::kDown, keys::kF1});
  ASSERT_TRUE(onPage.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 7));

  ProgramHarness fresh;
  ShowLoadedFile(fresh, entries);
  fresh.Keys(toPage2);
  ASSERT_TRUE(fresh.RunFrom(ScreenId::LoadedFileScreen));
  ASSERT_EQ(fresh.Row(5), "Anagrammi trovati (completi o parziali): 20 . Lista dal n. 9  al n. 16");
  for (const Key& key : kClosingKeys) {
    SCOPED_TRACE(Describe(key));
    ProgramHarness h;
    ShowLoadedFile(h, entries);
    h.Keys(toPage2).Keys({keys::kDown, keys::kDown, keys::kF1, key});
    ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
    EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
    EXPECT_EQ(h.Bg(7, 1), colors::kGrey);  // entry 9, the first of the page
    EXPECT_EQ(h.Bg(11, 1), colors::kBlack);
    // The closing key deleted nothing and took nothing back.
    EXPECT_EQ(h.list().Count(), 20);
  }
}

// The first key wait that showed row r as text, or -1.
int FirstShowing(const ScriptedTerminal& t, int row, const std::string& text) {
  for (std::size_t i = 0; i < t.shown.size(); ++i) {
    if (cp850::ToUtf8(t.shown[i].RowTrimmed(row)) == text) return static_cast<int>(i);
  }
  return -1;
}

// The folder browser opened with "$" from the name entry of loading or of
// saving; its key help starts on row 20 when loading, 21 when saving.
struct BrowserCase {
  const char* name;
  ScreenId from;
  std::vector<Key> toNameEntry;
  int page;
  int keyHelpRow;
};

TEST(HelpFromFolderBrowser, F1ShowsPage10Or11AndTheBrowserComesBackOnTheSameName) {
  const std::string ana = "\"ROMA E CITTA\"\r\n\"AMICO TERRA\"\r\n";
  for (const BrowserCase& c : {BrowserCase{"loading", ScreenId::LoadAnaFile, {}, 10, 20},
                               // "Salva la frase in un file" is item 4 of the phrase screen.
                               BrowserCase{"saving",
                                           ScreenId::PhraseScreen,
                                           {keys::kDown, keys::kDown, keys::kDown, keys::kEnter},
                                           11,
                                           21}}) {
    SCOPED_TRACE(c.name);
    for (const Key& key : kClosingKeys) {
      SCOPED_TRACE(Describe(key));
      // One run, so that the folder path on row 1 is the same: the browser
      // as first built, then Right, F1, the closing key, and the browser
      // again with the highlight still on the second name.
      ProgramHarness rig;
      for (const char* name : {"a.ana", "b.ana", "c.ana"}) rig.Write(name, ana);
      rig.state().fileCount = 3;
      rig.state().sourcePhrase = "ROMA E CITTA";
      rig.Keys(c.toNameEntry).Type("$").Keys({keys::kEnter, keys::kRight, keys::kF1, key});
      ASSERT_TRUE(rig.RunFrom(c.from));
      const std::vector<TextScreen>& shown = rig.terminal.shown;
      ASSERT_GE(shown.size(), 3u);
      EXPECT_TRUE(ShowsHelpPage(shown[shown.size() - 2], c.page));
      const int opened =
          FirstShowing(rig.terminal, c.keyHelpRow,
                       "Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:");
      ASSERT_GE(opened, 0);
      // The screen before F1, the highlight moved on by Right.
      EXPECT_TRUE(SameScreen(shown.back(), shown[static_cast<std::size_t>(opened) + 1]));
      EXPECT_EQ(rig.Row(2), "A.ANA           B.ANA           C.ANA");
      EXPECT_EQ(rig.Bg(2, 1), colors::kBlack);
      EXPECT_EQ(rig.Bg(2, 17), colors::kGrey);
      // The closing key loaded, deleted and renamed nothing.
      EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"a.ana", "b.ana", "c.ana"}));
      EXPECT_EQ(rig.state().fileName, "$");
    }
  }
}

// The unsaved-work warning from its two callers: "Riparti dall'inizio"
// (item 4 here) on the result screen of an unsaved list, and Esc on the
// workbench with an unsaved phrase.
struct WarningCase {
  const char* name;
  ScreenId from;
  std::vector<Key> toWarning;
  std::string subjectLine;
};

void PrepareWarning(ProgramHarness& h, const WarningCase& c) {
  h.state().sourcePhrase = "ROMA E CITTA";
  h.list().SetPhrase("ROMA E CITTA");
  if (c.from == ScreenId::ResultScreen) {
    h.list().Add("CITTA ROMA E");
    h.state().listState = ListState::ListChanged;
    h.program.pending = {false, "CITTA_ROMA_E", "", ""};
  }
}

TEST(HelpFromUnsavedWorkWarning, F1ShowsPage12AndTheWarningComesBackWithItsBeep) {
  for (const WarningCase& c :
       {WarningCase{"result screen",
                    ScreenId::ResultScreen,
                    {keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter},
                    "Ricorda che questa lista NON è stata salvata"},
        WarningCase{"workbench",
                    ScreenId::EnterWorkbench,
                    {Key::Char('r'), Key::Char('o'), keys::kEsc},
                    "Ricorda che questa frase NON è stata salvata"}}) {
    SCOPED_TRACE(c.name);
    ProgramHarness onPage;
    PrepareWarning(onPage, c);
    onPage.Keys(c.toWarning).Keys({keys::kF1});
    ASSERT_TRUE(onPage.RunFrom(c.from));
    EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 12));

    ProgramHarness fresh;
    PrepareWarning(fresh, c);
    fresh.Keys(c.toWarning);
    ASSERT_TRUE(fresh.RunFrom(c.from));
    ASSERT_EQ(fresh.Row(1), "            ATTENZIONE !!");
    ASSERT_EQ(fresh.Row(3), c.subjectLine);
    const long long beepsOnWarning = fresh.screen().BeepCount();
    for (const Key& key : kClosingKeys) {
      SCOPED_TRACE(Describe(key));
      ProgramHarness h;
      PrepareWarning(h, c);
      h.Keys(c.toWarning).Keys({keys::kF1, key});
      ASSERT_TRUE(h.RunFrom(c.from));
      // The warning again, message and beep included; the closing key
      // neither saved nor went on with the choice.
      EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
      EXPECT_EQ(h.screen().BeepCount(), beepsOnWarning + 1);
      EXPECT_TRUE(h.dir.Names().empty());
      EXPECT_EQ(h.state().fileState, FileState::NotSaved);
    }
  }
}

}  // namespace
