// SPDX-License-Identifier: MIT
#include "app/Screens.h"
#include "core/Constants.h"
#include "core/ListLifecycle.h"
#include "core/MenuItem.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/AnaFlows.h"
#include "files/FolderOps.h"
#include "files/TextExport.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "list/ListViewer.h"
#include "list/Warnings.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// The phrase screen: the phrase from row 12, under a line ended on row 11;
// its menu, or the message that the phrase is too long, from row 17.
constexpr int kPhraseRow = 12;
constexpr int kPhraseMenuRow = 17;
constexpr int kTooLongRow = kPhraseMenuRow;
// The loaded file screen's menu.
constexpr int kLoadedMenuRow = 12;

// "La frase da anagrammare ( 25 lettere) è:" and the end of the line.
void WriteLetterCount(TextScreen& s, std::string_view phrase) {
  WriteIn(s, colors::kYellow, "La frase da anagrammare (");
  WriteNumberIn(s, colors::kWhite, static_cast<long long>(StripSpaces(phrase).size()));
  WriteIn(s, colors::kYellow, "lettere) è:"_cp850);
  s.NewLine();
}

}  // namespace

Route PhraseScreen(Program& p, std::optional<PartialParts> waiting) {
  Console& con = p.con;
  ProgramState& st = p.state;
  TextScreen& s = con.screen;
  p.list.SetPhrase(st.sourcePhrase);
  for (;;) {
    s.NewLine();
    WriteLetterCount(s, st.sourcePhrase);
    s.ShowCursor(false);
    s.Locate(kPhraseRow - 1, 1);
    s.NewLine();
    s.SetColor(colors::kWhite, colors::kBlack);
    s.WriteLine(st.sourcePhrase);
    if (static_cast<int>(st.sourcePhrase.size()) > kMaxPhraseLength) {
      ShowMessage(con, kTooLongRow, "Troppo LUNGA (> 120 caratteri) ! Premi un tasto");
      KeyReader(con);
      return ScreenId::MainMenu;
    }
    std::vector<MenuItem> items = {MenuItem::AnagramPhrase, MenuItem::RestartFromStart,
                                   MenuItem::EditPhrase};
    if (st.fileState == FileState::NotSaved && !st.folderFull)
      items.push_back(MenuItem::SavePhrase);
    const MenuAnswer answer = ChooseMenuItem(con, items, kPhraseMenuRow);
    if (answer.HelpAsked()) {
      ShowHelpPage(con, st.fileState == FileState::NotSaved ? HelpPageId::UnsavedPhrase
                                                            : HelpPageId::SavedPhrase);
      NewScreen(con);
      continue;
    }
    const MenuItem chosen = *answer.item;
    // Back at this screen through "Riparti con la stessa frase" the list
    // kept its entries: before leaving the phrase they get the same chance
    // to be saved as on the result screen.
    if ((chosen == MenuItem::RestartFromStart || chosen == MenuItem::EditPhrase) &&
        p.list.Count() > 0 && st.fileState == FileState::NotSaved) {
      ShowUnsavedWorkWarning(p, UnsavedSubject::List);
    }
    switch (chosen) {
      case MenuItem::AnagramPhrase:
        if (p.list.IsFull()) {
          // The workbench never starts on a full list: the phrase and its
          // new list will go to a new file.
          lifecycle::FullListStartedOver(p);
          NewScreen(con);
          continue;
        }
        return {ScreenId::EnterWorkbench, std::move(waiting)};
      case MenuItem::RestartFromStart:
        return ScreenId::MainMenu;
      case MenuItem::EditPhrase:
        return {ScreenId::PhraseEditor, std::move(waiting)};
      case MenuItem::SavePhrase:
        SavePhraseToFile(p);
        continue;
      default:  // not on this menu
        continue;
    }
  }
}

Route LoadedFileScreen(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  TextScreen& s = con.screen;
  // The loaded file's phrase is the one worked on, before anything is drawn.
  st.sourcePhrase = p.list.Phrase();
  for (;;) {
    NewScreen(con);
    constexpr std::string_view kLoaded = "E' stato caricato il file ";
    WriteIn(s, colors::kYellow, kLoaded);
    WriteIn(s, colors::kWhite, NameInRoom(st.fileName, TextScreen::kCols - kLoaded.size()));
    s.NewLine();
    s.NewLine();
    WriteLetterCount(s, p.list.Phrase());
    s.NewLine();
    s.SetColor(colors::kWhite, colors::kBlack);
    s.WriteLine(p.list.Phrase());
    s.SetColor(colors::kYellow, colors::kBlack);
    s.NewLine();
    s.NewLine();
    if (st.listState == ListState::NoList) {
      WriteIn(s, colors::kYellow, "Non è stato registrato alcun anagramma !"_cp850);
    } else {
      WriteIn(s, colors::kYellow, " Il file contiene");
      WriteNumberIn(s, colors::kWhite, p.list.Count());
      WriteIn(s, colors::kYellow, "anagrammi");
    }
    s.NewLine();
    std::vector<MenuItem> items = {MenuItem::AnagramPhrase, MenuItem::RestartFromStart,
                                   MenuItem::EditPhrase};
    if (p.list.Count() > 0) {
      items.push_back(MenuItem::ViewList);
      items.push_back(MenuItem::ExportList);
      // Let go by its file (another program changed it under a delete in
      // the viewer), the list is offered a file of its own.
      if (st.fileState == FileState::NotSaved && !st.folderFull)
        items.push_back(MenuItem::SaveList);
    }
    if (p.list.IsFull()) ShowFullListWarning(p, FullListKind::LoadedFile);
    const MenuAnswer answer = ChooseMenuItem(con, items, kLoadedMenuRow);
    if (answer.HelpAsked()) {
      ShowHelpPage(con, p.list.Count() == 0 ? HelpPageId::LoadedPhrase : HelpPageId::LoadedList);
      continue;
    }
    switch (*answer.item) {
      case MenuItem::AnagramPhrase:
        return ScreenId::StartOverSamePhrase;
      case MenuItem::RestartFromStart:
        return ScreenId::MainMenu;
      case MenuItem::EditPhrase:
        return ScreenId::PhraseEditor;
      case MenuItem::ViewList:
        if (std::optional<PartialParts> takenBack = ShowListViewer(p)) {
          return {ScreenId::StartOverSamePhrase, std::move(takenBack)};
        }
        continue;
      case MenuItem::SaveList:
        SaveListToFile(p);
        continue;
      case MenuItem::ExportList:
        ExportListAsText(p);
        continue;
      default:  // not on this menu
        continue;
    }
  }
}
