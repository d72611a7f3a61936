// SPDX-License-Identifier: MIT
#include "files/FileNameEntry.h"

#include <initializer_list>

#include "core/Constants.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "kit/LineInput.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// Draws the name entry screen, then reads answers in a loop until one can be handed back in
// fileName. An empty answer goes back unchecked, and so does a browse request when there are files
// to show; other names go through NameRefusal, which puts the verdict of CheckFileName into words.
// Refusals and folder warnings share one message row and wait for no key, so they stay visible
// while the next answer is typed. browseMode, noFiles and folderFull must be set before the call,
// as nothing here works them out from fileCount.
constexpr int kAnswerRow = 10;
constexpr int kWarningTextRow = 17;  // a folder warning's lines, under its "ATTENZIONE !!"

// An answer fits on its row after the prompt, so the blanked row always
// takes the whole of the last answer away.
constexpr std::size_t kMaxAnswer = TextScreen::kCols - 2;

// The rows come from the order of the writes, not from Locate: the title is row 1 and the last
// line of help row 9, just above kAnswerRow. One more line here would run into the answer.
void DrawEntryScreen(Program& p) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  const bool save = p.state.browseMode == BrowseMode::Save;
  NewScreen(con);
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine(save ? "     SALVA LA FRASE O LA LISTA IN UN FILE     "
                   : "    CARICA LA FRASE O LA LISTA DA UN FILE     ");
  s.SetColor(colors::kYellow, colors::kBlack);
  s.NewLine();
  s.NewLine();
  s.Write("Inserisci il nome del file ( <= 8 lettere, e senza");
  s.WriteLine(" estensione .ANA !)");
  s.WriteLine("  Per visualizzare i files *.ANA già presenti nella cartella"_cp850);
  s.Write("(attualmente sono");
  WriteNumberIn(s, colors::kWhite, p.state.fileCount);
  WriteIn(s, colors::kYellow, ") inserisci :");
  s.NewLine();
  s.Write("--un segno $ (");
  WriteIn(s, colors::kWhite, "$");
  WriteIn(s, colors::kYellow, ") se li vuoi in ordine ALFABETICO");
  s.NewLine();
  s.Write("--due segni $ (");
  WriteIn(s, colors::kWhite, "$$");
  WriteIn(s, colors::kYellow, ") se li vuoi in ordine CRONOLOGICO (dal più recente)"_cp850);
  s.NewLine();
  s.Write("  Per annullare l'operazione e tornare al menu precedente,");
  s.WriteLine(" premi solo [INVIO].");
  s.SetColor(colors::kWhite, colors::kBlack);
  // Drawn last, over the finished screen, and only when saving: a full folder can still be loaded
  // from.
  if (save && p.state.folderFull) FolderFullWarning(p);
}

// The two folder warnings: "ATTENZIONE !!" on row 15, their lines in
// yellow from row 17.
void WriteFolderWarning(Program& p, std::initializer_list<std::string_view> lines) {
  TextScreen& s = p.con.screen;
  ShowMessage(p.con, kNameEntryMessageRow, "          ATTENZIONE !!          ");
  s.Locate(kWarningTextRow, 1);
  s.ShowCursor(false);
  s.SetColor(colors::kYellow, colors::kBlack);
  // One row for each line, so the four lines of the full-folder warning take rows 17 to 20.
  for (const std::string_view line : lines) s.WriteLine(line);
}

}  // namespace

void FileNameEntry(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  DrawEntryScreen(p);
  st.fileName.clear();
  for (;;) {
    st.fileName = ReadNameAnswer(con, kAnswerRow);
    const std::string& answer = st.fileName;
    const bool browse = IsBrowseRequest(answer);
    // With a full folder in save mode any answer ends the entry, even one of 11 characters, so
    // fileName is then not a checked name.
    if (browse || answer.empty() || (st.browseMode == BrowseMode::Save && st.folderFull)) {
      if (st.noFiles && browse) {
        NoFilesWarning(p);
        continue;
      }
      return;
    }
    const std::string_view refusal = NameRefusal(answer);
    if (refusal.empty()) return;
    ShowMessage(con, kNameEntryMessageRow, refusal);
  }
}

NameCheck CheckFileName(std::string_view name) {
  // Length comes first: "abcdefg.i" has nine characters and is TooLong, although its dot is
  // forbidden too.
  if (name.size() > 8) return NameCheck::TooLong;
  // A blank inside a name is fine; one at either end makes a name that looks
  // like another ("ab .ana" beside "ab.ana") or like none (" .ana").
  if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) return NameCheck::BadChar;
  for (const char c : name) {
    if (kForbiddenNameChars.find(c) != std::string_view::npos) return NameCheck::BadChar;
  }
  // An empty name also ends here as Ok; the entry takes it as a cancel before any check.
  return NameCheck::Ok;
}

std::string_view NameRefusal(std::string_view name) {
  switch (CheckFileName(name)) {
    case NameCheck::TooLong:
      return "    Il nome è troppo lungo (> 8) !!    "_cp850;
    case NameCheck::BadChar:
      return "     Il nome contiene caratteri non consentiti !     ";
    case NameCheck::Ok:
      break;
  }
  return {};
}

std::string ReadNameAnswer(Console& con, int row) {
  TextScreen& s = con.screen;
  ClearRows(con, row, 1, BlankWidth::Cols80);
  s.Locate(row, 1);
  s.SetCursorShape(CursorShape::Underline);
  // Switched on at each read, because a folder warning leaves the cursor hidden.
  s.ShowCursor(true);
  s.SetColor(colors::kWhite, colors::kBlack);
  return ReadLine(con, kMaxAnswer);
}

bool IsBrowseRequest(std::string_view answer) {
  // The whole answer must match: "a$b" is an ordinary file name.
  return answer == "$" || answer == "$$";
}

void FolderFullWarning(Program& p) {
  // The 90 is plain text here, while the warning depends on folderFull, so a new limit must be
  // changed in both places.
  WriteFolderWarning(
      p, {"La cartella contiene attualmente 90 files di anagrammi",
          "(massimo numero consentito). E' necessario cancellarne",
          "qualcuno, o spostarlo in altra cartella, per poter salvare ", "nuovi files !!!"});
}

void NoFilesWarning(Program& p) {
  WriteFolderWarning(p, {"La cartella NON contiene alcun file di anagrammi (*.ANA) !"});
}
