// SPDX-License-Identifier: MIT
#include "files/FolderBrowser.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/AnaNames.h"
#include "files/FileNameEntry.h"
#include "files/FolderOps.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"
#include "platform/Key.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

constexpr int kPathRow = kTopRow;
constexpr int kFirstGridRow = 2;  // grid row 1, under the path
// The key help ends on row 24; it has a line more to load a file.
constexpr int kLoadKeyHelpRow = 20;
constexpr int kSaveKeyHelpRow = 21;
// A delete or rename prompt blanks rows 19-24 and writes its lines from
// row 20; the new name is typed on row 23, and a refused one is told on
// row 24.
constexpr int kPromptAreaRow = 19;
constexpr int kPromptRow = 20;
constexpr int kNewNameRow = 23;
constexpr int kRefusalRow = 24;

// One opening of the grid: the names are taken from the folder's listing,
// never read back from the screen, so a long name or one with blanks is
// still acted on whole.
struct Grid {
  std::vector<FolderEntry> names;
  std::vector<std::string> rows;  // the 80 columns of grid row r at r - 1
  int lastRow = 1;
  int lastRowNames = 1;
  int selRow = 1;
  int selCol = 1;
  int prevRow = 1;

  const std::string& Selected() const {
    return names[static_cast<std::size_t>((selRow - 1) * kGridCols + selCol - 1)].name;
  }
  // On the last row a column beyond its names becomes its last name.
  void ClampToLastRow() {
    if (selRow == lastRow) selCol = std::min(selCol, lastRowNames);
  }
};

std::string CellText(const std::string& name) {
  return PadTo(NameInCapitals(name).substr(0, kCellNameWidth), kCellWidth);
}

// Row 1 holds at most 80 columns, so a long path never pushes the grid
// down: its end, the folder's own name, is what is kept.
std::string PathLine(const std::string& path) {
  if (path.size() <= TextScreen::kCols) return path;
  return "..." + path.substr(path.size() - (TextScreen::kCols - 3));
}

void DrawKeyHelp(Program& p) {
  TextScreen& s = p.con.screen;
  const bool load = p.state.browseMode == BrowseMode::Load;
  ClearRows(p.con, kRefusalRow, 1, BlankWidth::Cols80);
  s.ShowCursor(false);
  s.Locate(load ? kLoadKeyHelpRow : kSaveKeyHelpRow, 1);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("Usa i tasti-cursore ◄ ► ↑ ↓ per spostare la selezione, poi:"_cp850);
  if (load) s.WriteLine("---> Premi [INVIO] per caricare il file");
  s.WriteLine("---> Premi [CANC] per cancellare il file dal disco");
  s.WriteLine("---> Premi [HOME] per rinominare il file");
  s.Write("      oppure premi [ESC] per tornare al menu precedente.");
  s.SetColor(colors::kWhite, colors::kBlack);
}

void DrawHighlight(Program& p, const Grid& g) {
  TextScreen& s = p.con.screen;
  ClearRows(p.con, g.selRow + kFirstGridRow - 1, 1, BlankWidth::ShortOfRowEnd);
  ClearRows(p.con, g.prevRow + kFirstGridRow - 1, 1, BlankWidth::ShortOfRowEnd);
  s.Locate(g.prevRow + kFirstGridRow - 1, 1);
  WriteIn(s, colors::kWhite, g.rows[static_cast<std::size_t>(g.prevRow - 1)]);
  const std::string& row = g.rows[static_cast<std::size_t>(g.selRow - 1)];
  const std::size_t cellStart = static_cast<std::size_t>((g.selCol - 1) * kCellWidth);
  s.Locate(g.selRow + kFirstGridRow - 1, 1);
  s.Write(row.substr(0, cellStart));
  s.SetColor(colors::kRed, colors::kGrey);
  s.Write(row.substr(cellStart, kCellWidth));
  WriteIn(s, colors::kWhite, row.substr(cellStart + kCellWidth));
  s.ShowCursor(false);
}

// The chosen name in lower case, as the load flow takes it; the name as the
// folder spells it when the lower case is another file of the listing (files
// differing only in case, made by another program on a disk that tells cases
// apart), or would find this one only by listing the folder again (a name in
// mixed case). The listing just made tells, without asking the disk again.
std::string HandedOverName(const std::vector<FolderEntry>& listed, const std::string& name) {
  const std::string lower = NameInLowerCase(name);
  if (lower == name) return lower;
  if (!IsLikelySpelling(lower, name)) return name;
  for (const FolderEntry& e : listed) {
    if (e.name == lower) return name;
  }
  return lower;
}

// Row 1: the folder's path.
void DrawPathRow(Program& p) {
  TextScreen& s = p.con.screen;
  ClearRows(p.con, kPathRow, 1, BlankWidth::Cols80);
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Locate(kPathRow, 1);
  s.Write(PathLine(p.folder.Path()));
}

// Where the selection was, to be found again in a new listing: on the
// same name when it is still there, else at the same place (as near as
// the grid allows).
struct Selection {
  std::string name;
  int row = 1;
  int col = 1;
};

void Select(Grid& g, const Selection& keep) {
  const auto found = std::find_if(g.names.begin(), g.names.end(),
                                  [&](const FolderEntry& e) { return e.name == keep.name; });
  if (found != g.names.end()) {
    const int i = static_cast<int>(found - g.names.begin());
    g.selRow = i / kGridCols + 1;
    g.selCol = i % kGridCols + 1;
  } else {
    g.selRow = std::clamp(keep.row, 1, g.lastRow);
    g.selCol = std::clamp(keep.col, 1, kGridCols);
    g.ClampToLastRow();
  }
  g.prevRow = g.selRow;
}

enum class GridBuilt { Shown, Failed, Empty };

// Builds and draws the grid from a fresh listing, the selection on keep.
GridBuilt BuildGrid(Program& p, ListingOrder order, Grid& g, const Selection& keep) {
  TextScreen& s = p.con.screen;
  NewScreen(p.con);
  g = Grid{};
  if (const int err = BrowserListing(p.folder, order, g.names)) {
    ReportError(p, err, ErrorContext::BrowserListing);
    return GridBuilt::Failed;
  }
  if (g.names.empty()) return GridBuilt::Empty;
  for (std::size_t i = 0; i < g.names.size(); i += kGridCols) {
    std::string row;
    for (std::size_t k = i; k < std::min(i + kGridCols, g.names.size()); ++k) {
      row += CellText(g.names[k].name);
    }
    g.rows.push_back(PadTo(row, TextScreen::kCols));
  }
  const int count = static_cast<int>(g.names.size());
  g.lastRow = (count + kGridCols - 1) / kGridCols;
  g.lastRowNames = count - (g.lastRow - 1) * kGridCols;
  Select(g, keep);
  DrawPathRow(p);
  s.SetColor(colors::kWhite, colors::kBlack);
  for (std::size_t r = 0; r < g.rows.size(); ++r) {
    s.Locate(static_cast<int>(r) + kFirstGridRow, 1);
    s.Write(g.rows[r]);
  }
  DrawKeyHelp(p);
  DrawHighlight(p, g);
  return GridBuilt::Shown;
}

// True for Enter, false for Esc; other keys are not heard.
bool ConfirmedWithEnter(Console& con) {
  for (;;) {
    const Key key = KeyReader(con);
    if (key == keys::kEnter) return true;
    if (key == keys::kEsc) return false;
  }
}

// The folder holds fewer files than before (one deleted, or all gone):
// it is no longer full unless other programs put more than the limit
// there, and with none left there are no files.
void FilesLeft(ProgramState& st, int count) {
  st.fileCount = count;
  st.folderFull = IsFolderFull(count);
  if (count == 0) st.noFiles = true;
}

void DeleteConfirm(Program& p, const std::string& name) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  ProgramState& st = p.state;
  ClearRows(con, kPromptAreaRow, kRefusalRow - kPromptAreaRow + 1, BlankWidth::ShortOfRowEnd);
  s.Locate(kPromptRow, 1);
  constexpr std::string_view kBefore = "IL FILE ";
  constexpr std::string_view kAfter = " STA PER ESSERE CANCELLATO DAL DISCO !";
  WriteIn(s, colors::kYellow + colors::kBlink, kBefore);
  WriteIn(s, colors::kWhite + colors::kBlink,
          NameInRoom(name, TextScreen::kCols - kBefore.size() - kAfter.size()));
  WriteIn(s, colors::kYellow + colors::kBlink, kAfter);
  s.Locate(kPromptRow + 1, 1);
  WriteIn(s, colors::kYellow, "Premi [INVIO] per conferma, o [ESC] per annullare.");
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Beep();
  if (!ConfirmedWithEnter(con)) return;
  if (const int err = p.folder.Remove(name)) {
    ReportError(p, err, ErrorContext::NamedFile);
    return;
  }
  FilesLeft(st, std::max(0, st.fileCount - 1));
}

// The new name is refused with 58 when any file of the folder already has
// it in any case, other than the file being renamed (a change of case only).
int RenameFile(Folder& folder, const std::string& from, const std::string& to) {
  std::vector<FolderEntry> taken;
  const NameFilter takenName = [&](std::string_view n) { return n != from && SameFileName(n, to); };
  if (const int err = folder.List(taken, takenName, EntryTimes::Without)) return err;
  if (!taken.empty()) return errors::kFileExists;
  return folder.RenameNoReplace(from, to);
}

// The name the file has when the prompt ends: the new one, or name.
std::string RenamePrompt(Program& p, const std::string& name) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  ClearRows(con, kPromptAreaRow, kRefusalRow - kPromptAreaRow + 1, BlankWidth::ShortOfRowEnd);
  s.Locate(kPromptRow, 1);
  constexpr std::string_view kAsk = "Inserisci un nuovo nome per il file ";
  WriteIn(s, colors::kYellow, kAsk);
  WriteIn(s, colors::kWhite, NameInRoom(name, TextScreen::kCols - kAsk.size()));
  s.Locate(kPromptRow + 1, 1);
  WriteIn(s, colors::kYellow, " (<= 8 caratteri, e SENZA estensione .ANA !)");
  s.Locate(kPromptRow + 2, 1);
  s.Write("oppure premi solo [INVIO] per tornare al menu precedente");
  for (;;) {
    const std::string answer = ReadNameAnswer(con, kNewNameRow);
    if (answer.empty()) return name;
    if (const std::string_view refusal = NameRefusal(answer); !refusal.empty()) {
      ShowMessage(con, kRefusalRow, refusal);
      continue;
    }
    const std::string renamed = answer + ".ana";
    const int err = RenameFile(p.folder, name, renamed);
    if (err == 0) return renamed;
    // A taken name, or one the file system refuses: say so and ask again,
    // the folder's path back on row 1 once the message is read.
    ReportError(p, err, ErrorContext::NamedFile);
    DrawPathRow(p);
    ClearRows(con, kRefusalRow, 1, BlankWidth::Cols80);
  }
}

}  // namespace

int BrowserListing(Folder& folder, ListingOrder order, std::vector<FolderEntry>& names) {
  std::vector<FolderEntry> all;
  names.clear();
  const EntryTimes times =
      order == ListingOrder::NewestFirst ? EntryTimes::With : EntryTimes::Without;
  if (const int err = folder.List(all, IsAnaFileName, times)) return err;
  const auto byName = [](const FolderEntry& a, const FolderEntry& b) {
    const std::string ua = NameInCapitals(a.name);
    const std::string ub = NameInCapitals(b.name);
    return ua != ub ? ua < ub : a.name < b.name;
  };
  if (order == ListingOrder::ByName) {
    std::sort(all.begin(), all.end(), byName);
  } else {
    std::sort(all.begin(), all.end(), [&](const FolderEntry& a, const FolderEntry& b) {
      return a.modified != b.modified ? a.modified > b.modified : byName(a, b);
    });
  }
  if (all.size() > kMaxGridNames) all.resize(kMaxGridNames);
  names = std::move(all);
  return 0;
}

BrowserEnd FolderBrowser(Program& p, std::string* selected) {
  Console& con = p.con;
  ProgramState& st = p.state;
  const std::string asked = st.fileName;
  const ListingOrder order = asked == "$$" ? ListingOrder::NewestFirst : ListingOrder::ByName;
  Grid g;
  Selection keep;
  if (selected) keep.name = *selected;
  for (;;) {
    st.fileName = asked;
    const GridBuilt built = BuildGrid(p, order, g, keep);
    if (built == GridBuilt::Failed) return BrowserEnd::Escaped;
    if (built == GridBuilt::Empty) {
      // Emptied by another program: as after deleting the last file.
      FilesLeft(st, 0);
      return BrowserEnd::Emptied;
    }
    for (bool rebuild = false; !rebuild;) {
      const Key key = KeyReader(con);
      if (key == keys::kLeft) {
        g.selCol = g.selCol == 1 ? kGridCols : g.selCol - 1;
        g.ClampToLastRow();
      } else if (key == keys::kRight) {
        ++g.selCol;
        if (g.selCol > kGridCols || (g.selRow == g.lastRow && g.selCol > g.lastRowNames))
          g.selCol = 1;
      } else if (key == keys::kDown) {
        if (g.selRow >= g.lastRow) continue;
        g.prevRow = g.selRow++;
        g.ClampToLastRow();
      } else if (key == keys::kUp) {
        if (g.selRow <= 1) continue;
        g.prevRow = g.selRow--;
      } else if (key == keys::kEnter && st.browseMode == BrowseMode::Load) {
        st.fileName = HandedOverName(g.names, g.Selected());
        return BrowserEnd::Chosen;
      } else if (key == keys::kDel || key == keys::kHome) {
        const std::string name = g.Selected();
        if (key == keys::kDel) {
          DeleteConfirm(p, name);
        } else {
          RenamePrompt(p, name);
        }
        // The grid is built anew, as the help page tells: the highlight on
        // its first name.
        keep = Selection{};
        if (st.noFiles) {
          st.fileName = asked;
          return BrowserEnd::Emptied;
        }
        rebuild = true;
        continue;
      } else if (key == keys::kF1) {
        if (selected) *selected = g.Selected();
        return BrowserEnd::Help;
      } else if (key == keys::kEsc) {
        return BrowserEnd::Escaped;
      } else {
        continue;
      }
      DrawHighlight(p, g);
    }
  }
}
