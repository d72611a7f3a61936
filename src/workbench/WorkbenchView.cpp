// SPDX-License-Identifier: MIT
#include "workbench/WorkbenchView.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "screen/Cp850Text.h"
#include "workbench/Residue.h"
#include "workbench/WordPanel.h"

using namespace cp850::literals;

namespace {

constexpr int kBlanked40 = 40;

constexpr int kSourcePhraseRow = kTopRow;  // and 2, when shown
constexpr int kResidueRow = 3;
constexpr int kConsonantsRow = 4;  // under the vowels of the split residue
constexpr int kWorkLineRow = 6;    // and 7
constexpr int kKeyHelpRow = 10;    // the box's title; its keys from row 11 to row 24

using Rows = std::span<const std::string_view>;

// The rows both modes show, in two runs at the same places of both boxes.
constexpr std::string_view kViewRows[] = {
    "[PAGE ↑]  mostra/nascondi la frase iniziale"_cp850,
    "[PAGE ↓]  switch vocali+consonanti"_cp850,
    "[CURSOR◄ ►] sposta il cursore"_cp850,
};
// Where the terminal may send Ctrl+Enter as Enter, the box names Ctrl+J.
constexpr std::string_view kCtrlEnterRow = "[CTRL+INVIO] modifica la frase";
constexpr std::string_view kCtrlJRow = "[CTRL+J] modifica la frase";
constexpr std::string_view kLineRows[] = {
    "[HOME]      cursore a inizio riga",
    "[END]       cursore a fine riga",
    "[INVIO]     riparti con la STESSA frase",
    kCtrlEnterRow,
    "[ESC]       break (o anagramma parziale)",
    "[CURSOR ↓]  rimescola il residuo"_cp850,
    "[CURSOR ↑]  residuo in ordine alfabetico"_cp850,
};

constexpr std::string_view kSwapMoveLetters[] = {"", "LETTERE     scambia puntato con residuo"};
constexpr std::string_view kSwapMoveCtrl[] = {"[CTRL]+◄ ►  sposta la lettera puntata"_cp850};
constexpr std::string_view kSwapMoveIns[] = {"[INS]  passa al modo INSERT/CANC"};

constexpr std::string_view kInsertDeleteLetters[] = {"LETTERE/[SPACE] inserisci lettera/spazio"};
constexpr std::string_view kInsertDeleteErase[] = {
    "[CANC]      cancella DOPO il cursore",
    "[BACKSPACE] cancella PRIMA del cursore",
};
constexpr std::string_view kInsertDeleteIns[] = {"[INS]  passa al modo SCAMBIA/SPOSTA"};

struct KeyHelpBox {
  std::string_view title;
  int titleFg;
  int textFg;
  std::array<Rows, 5> parts;  // rows 11 to 24, one part after the other
};

const KeyHelpBox kSwapMoveBox = {
    "Tasti in modo SCAMBIA/SPOSTA",
    colors::kRed,
    colors::kLightRed,
    {kSwapMoveLetters, kViewRows, kSwapMoveCtrl, kLineRows, kSwapMoveIns},
};

const KeyHelpBox kInsertDeleteBox = {
    "Tasti in modo INSERT/CANC",
    colors::kBlue,
    colors::kLightCyan,
    {kInsertDeleteLetters, kViewRows, kInsertDeleteErase, kLineRows, kInsertDeleteIns},
};

}  // namespace

void DrawWorkbench(Program& p) {
  TextScreen& s = p.screen();
  NewScreen(p.con);
  p.bench.drawn.lineLength = 0;
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Locate(kResidueRow, 1);
  s.Write(p.bench.residue);
  DrawKeyHelp(p);
}

void DrawWorkLine(Program& p) {
  TextScreen& s = p.screen();
  WorkbenchState& b = p.bench;
  // A line that once reached past the 40 blanked columns would leave its
  // tail behind: blank the full width until it is drawn short again.
  const BlankWidth width =
      p.con.clearWidth == BlankWidth::Cols40 && b.drawn.lineLength <= kBlanked40
          ? BlankWidth::Cols40
          : BlankWidth::Cols80;
  ClearRows(p.con, kWorkLineRow, 2, width);
  const auto split = static_cast<std::size_t>(b.cursorIndex);
  // One piece, so that the line runs on from column 80 of row 6 to row 7.
  std::string shown = b.workLine.substr(0, split);
  shown += kGapMarks[static_cast<std::size_t>(b.mode)];
  shown += b.workLine.substr(split);
  s.Locate(kWorkLineRow, 1);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.Write(shown);
  b.drawn.lineLength = static_cast<int>(shown.size());
}

void PlaceCursor(Program& p) {
  TextScreen& s = p.screen();
  const WorkbenchState& b = p.bench;
  const int col = b.cursorIndex + 1;
  if (col > TextScreen::kCols) {
    s.Locate(kWorkLineRow + 1, col - TextScreen::kCols);
  } else {
    s.Locate(kWorkLineRow, col);
  }
  s.SetCursorShape(b.mode == WorkbenchMode::SwapMoveMode ? CursorShape::Block
                                                         : CursorShape::LowerHalf);
  s.ShowCursor(true);
}

void DrawKeyHelp(Program& p) {
  TextScreen& s = p.screen();
  const KeyHelpBox& box =
      p.bench.mode == WorkbenchMode::SwapMoveMode ? kSwapMoveBox : kInsertDeleteBox;
  ClearRows(p.con, kKeyHelpRow, TextScreen::kScrollRows - kKeyHelpRow + 1,
            BlankWidth::ShortOfRowEnd);
  s.Locate(kKeyHelpRow, 1);
  s.SetColor(box.titleFg, colors::kGrey);
  s.Write(box.title);
  s.SetColor(box.textFg, colors::kBlack);
  const bool ctrlJ = !p.con.terminal.CtrlEnterApart();
  int row = kKeyHelpRow + 1;
  for (const Rows part : box.parts) {
    for (const std::string_view text : part) {
      // Each row by position, without ending the line: row 24 must not scroll.
      s.Locate(row++, 1);
      s.Write(ctrlJ && text == kCtrlEnterRow ? kCtrlJRow : text);
    }
  }
  // The blanking above covered the panel's columns too.
  DrawWordPanel(p);
}

void RedrawResidue(Program& p, bool sorted) {
  TextScreen& s = p.screen();
  const WorkbenchState& b = p.bench;
  ClearRows(p.con, kResidueRow, 2, BlankWidth::Cols80);
  if (b.splitVowels) {
    const VowelSplit split = SplitVowels(b.residue);
    s.Locate(kResidueRow, 1);
    s.SetColor(sorted ? colors::kLightGreen : colors::kLightRed, colors::kBlack);
    // Without colours the vowels, and a freshly sorted residue, are bold.
    s.SetEmphasis(true);
    s.Write(split.vowels);
    s.Locate(kConsonantsRow, 1);
    s.SetColor(sorted ? colors::kLightGreen : colors::kWhite, colors::kBlack);
    s.SetEmphasis(sorted);
    s.Write(split.consonants);
  } else {
    s.Locate(kResidueRow, 1);
    s.SetColor(sorted ? colors::kLightGreen : colors::kWhite, colors::kBlack);
    s.SetEmphasis(sorted);
    s.Write(b.residue);
  }
}

void ToggleSourcePhrase(Program& p) {
  TextScreen& s = p.screen();
  WorkbenchState& b = p.bench;
  b.showSourcePhrase = !b.showSourcePhrase;
  if (b.showSourcePhrase) {
    // The colours in force: yellow left by the anagram line, or white when
    // the status line was just brought back.
    s.ShowCursor(false);
    s.Locate(kSourcePhraseRow, 1);
    s.Write(p.state.sourcePhrase);
  } else {
    ClearRows(p.con, kSourcePhraseRow, 2, BlankWidth::Cols80);
  }
}
