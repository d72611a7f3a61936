#include "app/Screens.h"
#include "core/Constants.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/AnaFlows.h"
#include "files/FolderOps.h"
#include "files/TextExport.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "kit/MenuChooser.h"
#include "list/ListViewer.h"
#include "list/Warnings.h"

namespace {

// "La frase da anagrammare ( 25 lettere) è:" and the end of the line.
void WriteLetterCount(TextScreen& s, std::string_view phrase) {
  WriteIn(s, colors::kYellow, "La frase da anagrammare (");
  WriteNumberIn(s, colors::kWhite, static_cast<long long>(StripSpaces(phrase).size()));
  WriteIn(s, colors::kYellow, "lettere) \x8A:");
  s.NewLine();
}

}  // namespace

ScreenId PhraseScreen(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  TextScreen& s = con.screen;
  for (;;) {
    s.NewLine();
    WriteLetterCount(s, st.sourcePhrase);
    s.ShowCursor(false);
    s.Locate(11, 1);
    s.NewLine();
    p.list.SetPhrase(st.sourcePhrase);
    s.SetColor(colors::kWhite, colors::kBlack);
    s.WriteLine(st.sourcePhrase);
    if (static_cast<int>(st.sourcePhrase.size()) > kMaxPhraseLength) {
      ShowMessage(con, 17, "Troppo LUNGA (> 120 caratteri) ! Premi un tasto");
      KeyReader(con);
      return ScreenId::MainMenu;
    }
    st.editorReturn = EditorReturn::PhraseScreen;
    std::vector<std::string_view> items = {kMenuLabels[5], kMenuLabels[13], kMenuLabels[14]};
    if (st.fileState == FileState::NotSaved && !st.folderFull) items.push_back(kMenuLabels[4]);
    int selection = 1;
    MenuChooser(con, items, 17, selection);
    if (con.f1Pressed) {
      ShowHelpPage(con, st.fileState == FileState::NotSaved ? 2 : 3);
      NewScreen(con);
      continue;
    }
    // Back at this screen through "Riparti con la stessa frase" the list
    // kept its entries: before leaving the phrase they get the same chance
    // to be saved as on the result screen.
    if ((selection == 2 || selection == 3) && p.list.Count() > 0 &&
        st.fileState == FileState::NotSaved) {
      st.unsavedSubject = UnsavedSubject::List;
      ShowUnsavedWorkWarning(p);
    }
    switch (selection) {
      case 1:
        if (p.list.IsFull()) {
          // The workbench never starts on a full list: the phrase and its
          // new list will go to a new file.
          lifecycle::FullListStartedOver(p);
          NewScreen(con);
          continue;
        }
        return ScreenId::EnterWorkbench;
      case 2:
        return ScreenId::MainMenu;
      case 3:
        return ScreenId::PhraseEditor;
      default:
        SavePhraseToFile(p);
        continue;
    }
  }
}

ScreenId LoadedFileScreen(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  TextScreen& s = con.screen;
  for (;;) {
    NewScreen(con);
    WriteIn(s, colors::kYellow, "E' stato caricato il file ");
    WriteIn(s, colors::kWhite, NameInCapitals(st.fileName));
    s.NewLine();
    s.NewLine();
    WriteLetterCount(s, p.list.Phrase());
    s.NewLine();
    s.SetColor(colors::kWhite, colors::kBlack);
    s.WriteLine(p.list.Phrase());
    s.SetColor(colors::kYellow, colors::kBlack);
    s.NewLine();
    s.NewLine();
    st.sourcePhrase = p.list.Phrase();
    if (st.listState == ListState::NoList) {
      WriteIn(s, colors::kYellow, "Non \x8A stato registrato alcun anagramma !");
    } else {
      WriteIn(s, colors::kYellow, " Il file contiene");
      WriteNumberIn(s, colors::kWhite, p.list.Count());
      WriteIn(s, colors::kYellow, "anagrammi");
    }
    s.NewLine();
    st.editorReturn = EditorReturn::PhraseScreen;
    std::vector<std::string_view> items = {kMenuLabels[5], kMenuLabels[13], kMenuLabels[14]};
    if (p.list.Count() > 0) {
      items.push_back(kMenuLabels[6]);
      items.push_back(kMenuLabels[7]);
    }
    if (p.list.IsFull()) ShowFullListWarning(p, FullListKind::LoadedFile);
    int selection = 1;
    MenuChooser(con, items, 12, selection);
    if (con.f1Pressed) {
      ShowHelpPage(con, p.list.Count() == 0 ? 4 : 5);
      continue;
    }
    switch (selection) {
      case 1:
        return ScreenId::StartOverSamePhrase;
      case 2:
        return ScreenId::MainMenu;
      case 3:
        return ScreenId::PhraseEditor;
      case 4:
        ShowListViewer(p);
        if (st.resumePartial) return ScreenId::StartOverSamePhrase;
        continue;
      default:
        ExportListAsText(p);
        continue;
    }
  }
}
