// F1 on the screens that show a help page: the right page comes up, any key
// closes it, and the screen is drawn again as if newly entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "screen/Cp850.h"
#include "screen/Kit.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"

namespace {

const std::vector<std::string> kClosingKeys = {keys::kF1, keys::kEsc, keys::kEnter, "x"};

TEST(HelpFromMainMenu, F1ShowsPage1AndAnyKeyBringsTheMenuBackWhole) {
  ProgramHarness onPage;
  onPage.Keys({keys::kF1});
  ASSERT_TRUE(onPage.Run());
  EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 1));

  ProgramHarness fresh;
  ASSERT_TRUE(fresh.Run());
  for (const std::string& key : kClosingKeys) {
    SCOPED_TRACE(cp850::ToUtf8(key));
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
    for (const std::string& key : kClosingKeys) {
      SCOPED_TRACE(cp850::ToUtf8(key));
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
    for (const std::string& key : kClosingKeys) {
      SCOPED_TRACE(cp850::ToUtf8(key));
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
  const std::vector<std::string> edit = {keys::kRight, keys::kRight, "z"};
  const auto open = [&](ProgramHarness& h, std::vector<std::string> more) {
    h.state().sourcePhrase = "CIAO";
    h.state().editorReturn = EditorReturn::PhraseScreen;
    h.Keys(edit).Keys(std::move(more));
    return h.RunFrom(ScreenId::PhraseEditor);
  };
  ProgramHarness onPage;
  ASSERT_TRUE(open(onPage, {keys::kF1}));
  EXPECT_TRUE(ShowsHelpPage(onPage.terminal.Shown(), 13));

  ProgramHarness fresh;
  ASSERT_TRUE(open(fresh, {}));
  for (const std::string& key : kClosingKeys) {
    SCOPED_TRACE(cp850::ToUtf8(key));
    ProgramHarness h;
    ASSERT_TRUE(open(h, {keys::kF1, key}));
    EXPECT_TRUE(SameScreen(h.terminal.Shown(), fresh.terminal.Shown()));
    EXPECT_EQ(h.Row(6), "CIZAO");
  }
}

}  // namespace
