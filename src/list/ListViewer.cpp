// SPDX-License-Identifier: MIT
#include "list/ListViewer.h"

#include <algorithm>
#include <string>

#include "core/ListFileFlows.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

constexpr int kPageSize = 8;
constexpr int kPageTitleRow = 5;  // the count and the numbers of the page
constexpr int kFirstEntryRow = 7;
constexpr int kLastEntryRow = 22;
constexpr int kMoveKeysRow = 23;
constexpr int kActionKeysRow = 24;

struct Viewer {
  int pageFirst = 1;
  int pageEnd = 0;
  int selection = 1;
  bool doubleSpaced = false;
};

// The position of entry i on its page, 1 to 8.
int PositionOnPage(int i) {
  const int r = i % kPageSize;
  return r == 0 ? kPageSize : r;
}

int PageLast(const Viewer& v, const Program& p) {
  return std::min(v.pageEnd, p.list.Count());
}

// The entry under the highlight, or 0 when the highlight stands where no
// entry is shown (after the last entries of the last page were deleted).
int HighlightedEntry(const Viewer& v, const Program& p) {
  const int k = v.pageFirst - 1 + v.selection;
  return k <= PageLast(v, p) ? k : 0;
}

// Writes a piece by the writing rule, but nothing past column 80 of
// lastRow: a piece that would start below it is dropped, one that would
// run past it is cut.
void WriteWithin(TextScreen& s, std::string_view piece, int lastRow) {
  if (s.CursorRow() > lastRow) return;
  if (s.StartsOnNextRow(piece)) {
    if (s.CursorRow() == lastRow) return;
    s.NewLine();
  }
  const int room =
      (lastRow - s.CursorRow()) * TextScreen::kCols + (TextScreen::kCols + 1 - s.CursorCol());
  s.Write(piece.substr(0, static_cast<std::size_t>(std::max(0, room))));
}

// One entry and the end of its line. Each entry gets at most two rows, so
// that a page of eight always ends by row 22 and never scrolls the key help
// away: an entry that wraps takes no empty line after it, and what would
// run past its second row is not shown.
void DrawEntry(TextScreen& s, const std::string& entry, bool highlighted, bool doubleSpaced) {
  const int bg = highlighted ? colors::kGrey : colors::kBlack;
  const int fg = highlighted ? colors::kBlue : colors::kWhite;
  const int firstRow = s.CursorRow();
  const int lastRow = firstRow + 1;
  s.SetColor(fg, bg);
  if (IsPartial(entry)) {
    const PartialParts parts = SplitPartial(entry);
    WriteWithin(s, parts.workText, lastRow);
    WriteWithin(s, " + ", lastRow);
    s.SetColor(colors::kRed, bg);
    // Without colours the residue is bold, as the split residue's vowels are.
    s.SetEmphasis(true);
    WriteWithin(s, parts.residueText, lastRow);
  } else {
    WriteWithin(s, entry, lastRow);
  }
  const bool wrapped = s.CursorRow() > firstRow;
  s.SetColor(colors::kWhite, colors::kBlack);
  s.NewLine();
  if (doubleSpaced && !wrapped) s.NewLine();
}

void DrawPage(Program& p, const Viewer& v) {
  TextScreen& s = p.screen();
  const int pageLast = PageLast(v, p);
  ClearRows(p.con, kPageTitleRow, kLastEntryRow - kPageTitleRow + 1, BlankWidth::Cols80);
  s.Locate(kPageTitleRow, 1);
  WriteIn(s, colors::kYellow, "Anagrammi trovati (completi o parziali):");
  WriteNumberIn(s, colors::kWhite, p.list.Count());
  WriteIn(s, colors::kYellow, ". Lista dal n.");
  WriteNumberIn(s, colors::kWhite, v.pageFirst);
  WriteIn(s, colors::kYellow, " al n.");
  WriteNumberIn(s, colors::kWhite, pageLast);
  s.Locate(kFirstEntryRow, 1);
  for (int i = v.pageFirst; i <= pageLast; ++i) {
    DrawEntry(s, p.list.Entry(i), PositionOnPage(i) == v.selection, v.doubleSpaced);
  }
  s.SetColor(colors::kWhite, colors::kBlack);
}

// The whole screen, on the page and with the selection the viewer holds.
void DrawFrame(Program& p, const Viewer& v) {
  TextScreen& s = p.screen();
  NewScreen(p.con);
  s.ShowCursor(false);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("Frase iniziale:");
  s.NewLine();
  s.SetColor(colors::kWhite, colors::kBlack);
  s.WriteLine(p.list.Phrase());
  if (v.doubleSpaced) s.NewLine();
  s.Locate(kMoveKeysRow, 1);
  WriteIn(s, colors::kYellow,
          "[PAGE ↑/↓] Scorri la lista -  [CURSOR ↑/↓] Seleziona la frase"_cp850);
  s.Locate(kActionKeysRow, 1);
  s.Write("[CANC] Elimina la frase-  [INVIO] Carica anagramma parziale-  [ESC] Interrompi");
  DrawPage(p, v);
}

}  // namespace

std::optional<PartialParts> ShowListViewer(Program& p) {
  TextScreen& s = p.screen();
  Viewer v;
  v.doubleSpaced = p.list.Phrase().size() < 80;
  v.pageEnd = p.list.Count() > kPageSize ? kPageSize : p.list.Count();
  v.selection = 1;
  DrawFrame(p, v);
  for (;;) {
    const Key key = KeyReader(p.con);
    const int count = p.list.Count();
    const bool lastPage = PageLast(v, p) == count;
    if (key == keys::kF1) {
      ShowHelpPage(p.con, HelpPageId::ListViewer);
      v.selection = 1;
      DrawFrame(p, v);
      continue;
    }
    if (key == keys::kEsc) return std::nullopt;
    if (key == keys::kPgDn && PageLast(v, p) < count) {
      v.pageFirst = v.pageEnd + 1;
      v.pageEnd += kPageSize;
      v.selection = 1;
    } else if (key == keys::kPgUp && v.pageFirst >= kPageSize + 1) {
      v.pageEnd = v.pageFirst - 1;
      v.pageFirst = v.pageEnd - (kPageSize - 1);
      v.selection = 1;
    } else if (key == keys::kDown) {
      v.selection = v.selection == kPageSize ? 1 : v.selection + 1;
      if (lastPage && v.selection > PositionOnPage(PageLast(v, p))) v.selection = 1;
    } else if (key == keys::kUp) {
      v.selection = v.selection == 1 ? kPageSize : v.selection - 1;
      if (lastPage && v.selection == kPageSize) v.selection = PositionOnPage(PageLast(v, p));
    } else if (key == keys::kEnter || key == keys::kDel) {
      const int k = HighlightedEntry(v, p);
      if (k == 0) {
        // Nothing shown under the highlight: nothing to act on.
        s.Beep();
      } else if (key == keys::kDel) {
        // The file first: the list loses the entry only once the file has,
        // so that list and file never part. A message covered row 1.
        if (p.state.fileState != FileState::NotSaved && !p.flows.rewriteAnaFile(p, k)) {
          DrawFrame(p, v);
          continue;
        }
        lifecycle::EntryDeleted(p, k);
      } else if (IsPartial(p.list.Entry(k))) {
        PartialParts parts = SplitPartial(p.list.Entry(k));
        lifecycle::PartialTakenBack(p);
        return parts;
      }
    } else {
      s.Beep();
    }
    DrawPage(p, v);
  }
}
