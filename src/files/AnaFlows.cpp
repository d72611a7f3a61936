// SPDX-License-Identifier: MIT
#include "files/AnaFlows.h"

#include "core/Constants.h"
#include "core/ErrorReport.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/AnaFile.h"
#include "files/FileErrors.h"
#include "files/FileNameEntry.h"
#include "files/FolderBrowser.h"
#include "files/FolderOps.h"
#include "help/HelpPages.h"
#include "kit/ErrorDisplay.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// The name entry's row under the answer where a save is told.
constexpr int kSavedRow = 13;

// The browser opened from a name entry, again after each help page. True
// when it ended on a chosen file (load mode), whose name is in fileName.
bool Browse(Program& p, HelpPageId helpPage) {
  const std::string asked = p.state.fileName;
  std::string selected;
  for (;;) {
    const BrowserEnd end = FolderBrowser(p, &selected);
    if (end == BrowserEnd::Chosen) return true;
    if (end != BrowserEnd::Help) return false;
    ShowHelpPage(p.con, helpPage);
    p.state.fileName = asked;
  }
}

enum class SaveOutcome { Saved, Cancelled, Failed };

// Asks for a name and writes the phrase and the list under it. Saved:
// fileName is the new file's name. Cancelled or Failed (the failure was
// shown): the list and every file are as they were.
SaveOutcome SaveToAnaFile(Program& p) {
  ProgramState& st = p.state;
  for (;;) {
    st.browseMode = BrowseMode::Save;
    FileNameEntry(p);
    if (st.fileName.empty()) return SaveOutcome::Cancelled;
    if (IsBrowseRequest(st.fileName)) {
      Browse(p, HelpPageId::BrowserSave);
      continue;
    }
    if (st.folderFull) continue;
    st.fileName += ".ana";
    const std::vector<std::string> slots = p.list.Slots();
    int count = st.fileCount;
    const int err = WriteAnaFileIfRoom(p.folder, st.fileName, slots, count);
    if (err == kFolderFullNow) {
      // Another copy of the program filled the folder meanwhile.
      st.fileCount = count;
      st.folderFull = true;
      st.fileName.clear();
      continue;
    }
    if (err) {
      ReportError(p, err, ErrorContext::SaveAs);
      // A taken name is asked again; any other failure ends the save.
      if (err == errors::kFileExists) continue;
      st.fileName.clear();
      return SaveOutcome::Failed;
    }
    st.fileContent = AnaFileBytes(slots);
    lifecycle::Saved(p);
    st.fileCount = count;
    st.noFiles = false;
    st.folderFull = IsFolderFull(st.fileCount);
    if (st.folderFull) FolderFullWarning(p);
    return SaveOutcome::Saved;
  }
}

SaveOutcome SaveWithMessage(Program& p, std::string_view savedText) {
  const SaveOutcome outcome = SaveToAnaFile(p);
  if (outcome == SaveOutcome::Saved) {
    constexpr std::string_view kKey = ". Premi un tasto";
    const std::size_t room = TextScreen::kCols - savedText.size() - kKey.size();
    ShowMessage(p.con, kSavedRow,
                std::string(savedText) + NameInRoom(p.state.fileName, room) + std::string(kKey));
    KeyReader(p.con);
  }
  NewScreen(p.con);
  return outcome;
}

constexpr std::string_view kPhraseSaved = "  La frase è salvata in "_cp850;
constexpr std::string_view kListSaved = "  La lista è salvata in "_cp850;

// The list's file gets slots in place of what it held. True when it did;
// otherwise the failure was shown, and a file that another program changed
// is let go: the list is then in no file, to be saved under a new name.
bool WriteListFileAgain(Program& p, const std::vector<std::string>& slots) {
  ProgramState& st = p.state;
  const int err = ReplaceAnaFile(p.folder, st.fileName, st.fileContent, slots);
  if (err == kChangedElsewhere) {
    ShowFileChanged(p);
    lifecycle::FileChangedElsewhere(p);
    return false;
  }
  if (err) {
    ReportError(p, err, ErrorContext::NamedFile);
    return false;
  }
  st.fileContent = AnaFileBytes(slots);
  return true;
}

}  // namespace

ScreenId LoadAnaFile(Program& p) {
  ProgramState& st = p.state;
  for (;;) {
    if (st.noFiles) return ScreenId::MainMenu;
    st.browseMode = BrowseMode::Load;
    FileNameEntry(p);
    ClearRows(p.con, kMessageRow, 1, BlankWidth::Cols80);
    if (st.fileName.empty()) return ScreenId::MainMenu;
    if (IsBrowseRequest(st.fileName)) {
      if (!Browse(p, HelpPageId::BrowserLoad)) continue;
    } else {
      st.fileName += ".ana";
    }
    std::vector<std::string> slots;
    std::string bytes;
    const int err = ReadAnaFile(p.folder, st.fileName, slots, bytes);
    if (err == kNotAnAnaFile) {
      ShowRowOneMessage(p.con, "File non valido !! Premi un tasto");
    } else if (err) {
      ReportError(p, err, ErrorContext::NamedFile);
    }
    if (err) {
      ClearRows(p.con, kNameEntryMessageRow, 1, BlankWidth::Cols80);
      continue;
    }
    p.list.Clear();
    p.list.SetPhrase(slots[0]);
    for (std::size_t k = 1; k < slots.size(); ++k) p.list.Add(slots[k]);
    st.fileContent = std::move(bytes);
    lifecycle::FileLoaded(p);
    return ScreenId::LoadedFileScreen;
  }
}

void SavePhraseToFile(Program& p) {
  SaveWithMessage(p, kPhraseSaved);
}

void SaveListToFile(Program& p) {
  SaveWithMessage(p, kListSaved);
}

bool SaveUnsavedWork(Program& p, UnsavedSubject subject) {
  const bool list = subject == UnsavedSubject::List;
  return SaveWithMessage(p, list ? kListSaved : kPhraseSaved) != SaveOutcome::Failed;
}

void AppendToListAndFile(Program& p) {
  ProgramState& st = p.state;
  if (p.list.IsFull()) return;  // never offered on a full list
  // The file first: when it cannot take the entry, the list and the states
  // stay, and the result screen offers its choices again.
  std::vector<std::string> slots = p.list.Slots();
  slots.push_back(p.pending.text);
  if (!WriteListFileAgain(p, slots)) return;
  lifecycle::AnagramAddedToFile(p);
  AddPendingToList(p);  // with fileState PhraseAndListSaved: no message of its own
  constexpr std::string_view kBefore = "Lista e file ";
  constexpr std::string_view kAfter = " aggiornati ! Premi un tasto.";
  const std::size_t room = TextScreen::kCols - kBefore.size() - kAfter.size();
  ShowMessage(p.con, kListUpdatedRow,
              std::string(kBefore) + NameInRoom(st.fileName, room) + std::string(kAfter));
  KeyReader(p.con);
}

bool RewriteAnaFile(Program& p, int k) {
  std::vector<std::string> slots = p.list.Slots();
  slots.erase(slots.begin() + k);
  return WriteListFileAgain(p, slots);
}
