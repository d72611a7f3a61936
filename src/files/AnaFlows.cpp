#include "files/AnaFlows.h"

#include "core/Constants.h"
#include "core/ErrorHandler.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/AnaFile.h"
#include "files/FileErrors.h"
#include "files/FileNameEntry.h"
#include "files/FolderBrowser.h"
#include "files/FolderOps.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"

namespace {

// The browser opened from a name entry, again after each help page. True
// when it ended on a chosen file (load mode), whose name is in fileName.
bool Browse(Program& p, HelpPageId helpPage) {
  const std::string asked = p.state.fileName;
  for (;;) {
    const BrowserEnd end = FolderBrowser(p);
    if (end == BrowserEnd::Chosen) return true;
    if (end != BrowserEnd::Help) return false;
    ShowHelpPage(p.con, helpPage);
    p.state.fileName = asked;
  }
}

// Asks for a name and writes the phrase and the list under it. True when a
// file was written (fileName is then its name); false when the user
// cancelled or the write failed, with the list and every file as they were.
bool SaveToAnaFile(Program& p) {
  ProgramState& st = p.state;
  for (;;) {
    st.browseMode = BrowseMode::Save;
    FileNameEntry(p);
    if (st.fileName.empty()) return false;
    if (IsBrowseRequest(st.fileName)) {
      Browse(p, HelpPageId::BrowserSave);
      continue;
    }
    if (st.folderFull) continue;
    st.fileName += ".ana";
    const int err = WriteAnaFile(p.folder, st.fileName, p.list.Slots());
    if (err == errors::kFileExists) {
      ErrorHandler(p, err);
      continue;
    }
    if (err) {
      ShowFileError(p, err);
      st.fileName.clear();
      return false;
    }
    lifecycle::Saved(p);
    ++st.fileCount;
    st.noFiles = false;
    st.folderFull = st.fileCount == kMaxFiles;
    if (st.folderFull) FolderFullWarning(p);
    return true;
  }
}

void SaveWithMessage(Program& p, std::string_view savedText) {
  if (SaveToAnaFile(p)) {
    constexpr std::string_view kKey = ". Premi un tasto";
    const std::size_t room = TextScreen::kCols - savedText.size() - kKey.size();
    ShowMessage(p.con, 13,
                std::string(savedText) + NameInRoom(p.state.fileName, room) + std::string(kKey));
    KeyReader(p.con);
  }
  NewScreen(p.con);
}

}  // namespace

ScreenId LoadAnaFile(Program& p) {
  ProgramState& st = p.state;
  for (;;) {
    if (st.noFiles) return ScreenId::MainMenu;
    st.browseMode = BrowseMode::Load;
    FileNameEntry(p);
    ClearRows(p.con, 1, 1, BlankWidth::Cols80);
    if (st.fileName.empty()) return ScreenId::MainMenu;
    if (IsBrowseRequest(st.fileName)) {
      if (!Browse(p, HelpPageId::BrowserLoad)) continue;
    } else {
      st.fileName += ".ana";
    }
    std::vector<std::string> slots;
    const int err = ReadAnaFile(p.folder, st.fileName, slots);
    if (err == kNotAnAnaFile) {
      ClearRows(p.con, 1, 1, BlankWidth::Cols80);
      ShowMessage(p.con, 1, "File non valido !! Premi un tasto");
      KeyReader(p.con);
    } else if (err) {
      ReportFileError(p, err);
    }
    if (err) {
      ClearRows(p.con, 15, 1, BlankWidth::Cols80);
      continue;
    }
    p.list.Clear();
    p.list.SetPhrase(slots[0]);
    for (std::size_t k = 1; k < slots.size(); ++k) p.list.Add(slots[k]);
    lifecycle::FileLoaded(p);
    return ScreenId::LoadedFileScreen;
  }
}

void SavePhraseToFile(Program& p) {
  SaveWithMessage(p, "  La frase \x8A salvata in ");
}

void SaveListToFile(Program& p) {
  SaveWithMessage(p, "  La lista \x8A salvata in ");
}

void SaveUnsavedWork(Program& p) {
  if (p.state.unsavedSubject == UnsavedSubject::List) {
    SaveListToFile(p);
  } else {
    SavePhraseToFile(p);
  }
}

void AppendToListAndFile(Program& p) {
  ProgramState& st = p.state;
  if (p.list.IsFull()) return;  // never offered on a full list
  // The file first: when it cannot take the entry, neither the list nor
  // the states change, and the result screen offers the same choices again.
  if (const int err = AppendAnaEntry(p.folder, st.fileName, p.pending.text)) {
    ReportFileError(p, err);
    return;
  }
  lifecycle::AnagramAddedToFile(p);
  AddPendingToList(p);  // with fileState PhraseAndListSaved: no message of its own
  constexpr std::string_view kBefore = "Lista e file ";
  constexpr std::string_view kAfter = " aggiornati ! Premi un tasto.";
  const std::size_t room = TextScreen::kCols - kBefore.size() - kAfter.size();
  ShowMessage(p.con, 20,
              std::string(kBefore) + NameInRoom(st.fileName, room) + std::string(kAfter));
  KeyReader(p.con);
}

bool RewriteAnaFile(Program& p) {
  if (const int err = ReplaceAnaFile(p.folder, p.state.fileName, p.list.Slots())) {
    ShowFileError(p, err);
    return false;
  }
  return true;
}
