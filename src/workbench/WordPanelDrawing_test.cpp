// SPDX-License-Identifier: MIT
// The panel's drawing alone, from content made by hand: where each line
// goes, how it is cut, its colours, and that it stays in its 35 x 15 cells.
#include <gtest/gtest.h>

#include <string>

#include "kit/Kit.h"
#include "screen/Cp850.h"
#include "workbench/WordPanel.h"

namespace {

// Columns 46-80 of a row, as code page 850.
std::string PanelRow(const TextScreen& s, int row) {
  return s.RowText(row).substr(45);
}

// A screen with every cell outside the panel marked, to see that the
// drawing touches none of them.
TextScreen Marked() {
  TextScreen s;
  s.SetColor(colors::kGreen, colors::kBlack);
  for (int row = 1; row <= 24; ++row) {
    s.Locate(row, 1);
    s.Write(std::string(45, '#'));
  }
  return s;
}

WordPanelContent TwoPages() {
  WordPanelContent c;
  c.count = 12;
  c.page = 0;
  c.pages = 2;
  c.words = {{"CANE", "CANE", false, false},
             {"ROMOLO", "ROMOLO", true, true},
             {"PRECIPITEVOLISSIMEVOLMENTEXYZW", "X", false, false},
             {"PRECIPITEVOLISSIMEVOLMENTEXYZW", "X", true, false}};
  c.completions = {"MA RECITATO", "AMARE CITTA"};
  c.signal = "Lettere inutilizzabili: Q";
  return c;
}

TEST(WordPanelDrawing, EntriesTitlePageCompletionsAndSignal) {
  TextScreen s = Marked();
  WordPanelQuery q;
  DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, q, TwoPages());
  const std::string blank(35, ' ');
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {10, "PAROLE POSSIBILI 12" + std::string(16, ' ')},
      // The digit, the word from column 48, the count ending in column 80.
      {11, "1 CANE" + std::string(26, ' ') + "  4"},
      // A name as names are written.
      {12, "2 Romolo*" + std::string(23, ' ') + "  6"},
      // 30 letters in 29 cells: 28 of them and the cut mark; with the
      // user's mark, 27.
      {13, "3 PRECIPITEVOLISSIMEVOLMENTEXY~  30"},
      {14, "4 PRECIPITEVOLISSIMEVOLMENTEX~*  30"},
      {15, blank},
      {20, blank},
      {21, "pag. 1/2 [TAB]" + std::string(21, ' ')},
      {22, "= MA RECITATO" + std::string(22, ' ')},
      {23, "= AMARE CITTA" + std::string(22, ' ')},
      {24, "Lettere inutilizzabili: Q" + std::string(10, ' ')},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(PanelRow(s, r.row), r.text) << "row " << r.row;
  }
  // The title bar in the INSERT/CANC box's title colours; entries and the
  // page white; completions light green; the signal yellow.
  for (int col = 46; col <= 80; ++col) {
    EXPECT_EQ(s.At(10, col).fg, colors::kBlue);
    EXPECT_EQ(s.At(10, col).bg, colors::kGrey);
  }
  EXPECT_EQ(s.At(11, 46).fg, colors::kWhite);
  EXPECT_EQ(s.At(11, 48).fg, colors::kWhite);
  EXPECT_EQ(s.At(11, 80).fg, colors::kWhite);
  EXPECT_EQ(s.At(21, 46).fg, colors::kWhite);
  EXPECT_EQ(s.At(22, 46).fg, colors::kLightGreen);
  EXPECT_EQ(s.At(24, 46).fg, colors::kYellow);
  // Nothing outside the panel changed, and nothing scrolled.
  const TextScreen before = Marked();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (row >= 10 && row <= 24 && col >= 46) continue;
      ASSERT_EQ(s.At(row, col), before.At(row, col)) << "row " << row << ", column " << col;
    }
  }
  for (int row = 10; row <= 24; ++row)
    EXPECT_EQ(s.At(row, 80).bg, row == 10 ? colors::kGrey : colors::kBlack);
}

TEST(WordPanelDrawing, SwapMoveTitleColoursAndTheTenthEntryIsZero) {
  TextScreen s;
  WordPanelContent c;
  c.count = 10;
  c.pages = 1;
  for (int i = 0; i < 10; ++i)
    c.words.push_back({std::string(1, static_cast<char>('A' + i)) + "E", "", false, false});
  DrawWordPanelContent(s, WorkbenchMode::SwapMoveMode, WordPanelQuery{}, c);
  EXPECT_EQ(PanelRow(s, 20).substr(0, 4), "0 JE");
  EXPECT_EQ(PanelRow(s, 19).substr(0, 4), "9 IE");
  EXPECT_EQ(s.RowTrimmed(21), std::string(45, ' ') + "pag. 1/1");  // one page: no [TAB]
  EXPECT_EQ(s.At(10, 46).fg, colors::kRed);
  EXPECT_EQ(s.At(10, 46).bg, colors::kGrey);
  EXPECT_EQ(s.At(11, 48).fg, colors::kWhite);  // the same in both modes
}

TEST(WordPanelDrawing, APrefixNamesTheWordBeingTypedAndHidesTheCompletions) {
  TextScreen s;
  WordPanelQuery q;
  q.prefix = "CA";
  q.wantCompletions = false;
  WordPanelContent c = TwoPages();
  c.count = 3;
  DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, q, c);
  EXPECT_EQ(s.RowTrimmed(10), std::string(45, ' ') + "PAROLE CON CA 3");
  EXPECT_EQ(s.RowTrimmed(22), "");
  EXPECT_EQ(s.RowTrimmed(23), "");

  // A prefix too long for the title keeps its end and the count.
  q.prefix = "PRECIPITEVOLISSIMEVOLMENTE";
  c.count = 0;
  DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, q, c);
  // 11 + 22 + 2 cells: the count ends in column 80.
  EXPECT_EQ(s.RowText(10).substr(45), "PAROLE CON ~PITEVOLISSIMEVOLMENTE 0");
}

TEST(WordPanelDrawing, ANoticeStandsInPlaceOfTheListBrokenBetweenWords) {
  TextScreen s = Marked();
  WordPanelQuery q;
  q.prefix = "CA";
  q.cursorInsideWord = true;
  // What was drawn before is blanked.
  DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, q, TwoPages());
  WordPanelContent c;
  c.notice = "Manca il dizionario: apt-get install witalian";
  DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, q, c);
  EXPECT_EQ(PanelRow(s, 10), "PAROLE POSSIBILI" + std::string(19, ' '));
  EXPECT_EQ(PanelRow(s, 11), "Manca il dizionario: apt-get" + std::string(7, ' '));
  EXPECT_EQ(PanelRow(s, 12), "install witalian" + std::string(19, ' '));
  for (int row = 13; row <= 24; ++row) EXPECT_EQ(PanelRow(s, row), std::string(35, ' ')) << row;
  EXPECT_EQ(s.RowText(11).substr(0, 45), std::string(45, '#'));
}

TEST(WordPanelDrawing, TheLastRowTellsOfSkippedUserLinesWhenNoSignalIsDue) {
  const struct {
    std::string signal;
    int skipped;
    bool cut;
    bool fileNoticeFirst;  // the opening that read PAROLE.TXT anew
    std::string shown;
  } cases[] = {
      {"Vocali 28%", 3, false, false, "Vocali 28%"},
      {"", 1, false, false, "PAROLE.TXT: 1 riga scartata"},
      {"", 3, false, false, "PAROLE.TXT: 3 righe scartate"},
      {"", 3, true, false, "PAROLE.TXT letto solo in parte"},
      {"", 0, false, false, ""},
      {"Lettere inutilizzabili: K", 0, true, true, "PAROLE.TXT letto solo in parte"},
      {"Lettere inutilizzabili: K", 2, false, true, "PAROLE.TXT: 2 righe scartate"},
      {"Lettere inutilizzabili: K", 0, false, true, "Lettere inutilizzabili: K"},
      {"", 0, false, true, ""},
  };
  for (const auto& c : cases) {
    TextScreen s;
    WordPanelContent content;
    content.signal = c.signal;
    content.skippedUserLines = c.skipped;
    content.userFileCut = c.cut;
    DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, WordPanelQuery{}, content,
                         c.fileNoticeFirst);
    const std::string shown = c.shown.empty() ? "" : std::string(45, ' ') + c.shown;
    EXPECT_EQ(s.RowTrimmed(24), shown) << c.shown;
  }
}

// A PAROLE.TXT that is there but cannot be read is said on row 24, below
// a signal about the residue.
TEST(WordPanelDrawing, AnUnreadableUserFileIsSaidOnTheBottomRow) {
  for (const char* signal : {"", "Vocali 28%"}) {
    TextScreen s;
    WordPanelContent content;
    content.signal = signal;
    content.userFileUnreadable = true;
    DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, WordPanelQuery{}, content);
    const std::string shown = *signal ? signal : "PAROLE.TXT illeggibile";
    EXPECT_EQ(s.RowTrimmed(24), std::string(45, ' ') + shown);
  }
}

}  // namespace

// The completion rows: whole lines, wrapped between words onto the second
// row, a mark and the view's key where a line does not fit, "nessuna" only
// when the search went through without one.
TEST(WordPanelDrawing, CompletionRowsAreWholeOrMarked) {
  const std::string longWay = "PERCHE PRECIPITEVOLISSIMEVOLMENTE STRETTO CRAMPO BRILLANTE";
  const std::string tooLong = longWay + " " + longWay;
  const struct {
    const char* what;
    std::vector<std::string> completions;
    bool finished;
    std::string row22, row23;
  } cases[] = {
      {"two short ways", {"MA RECITATO", "AMARE CITTA"}, true, "= MA RECITATO", "= AMARE CITTA"},
      {"one long way wraps",
       {longWay, "MA RECITATO"},
       true,
       "= PERCHE PRECIPITEVOLISSIMEVOLMENTE",
       "  STRETTO CRAMPO BRILLANTE"},
      {"a way too long for both rows",
       {tooLong},
       true,
       "= PERCHE PRECIPITEVOLISSIMEVOLMENTE",
       "  STRETTO CRAMPO BRILLANTE ~ [F3]"},
      {"none, the search went through", {}, true, "= nessuna", ""},
      {"none, the search gave up", {}, false, "= ~ [F3]", ""},
  };
  for (const auto& c : cases) {
    TextScreen s = Marked();
    WordPanelContent content = TwoPages();
    content.completions = c.completions;
    content.completionsFinished = c.finished;
    DrawWordPanelContent(s, WorkbenchMode::InsertDeleteMode, WordPanelQuery{}, content);
    EXPECT_EQ(PanelRow(s, 22), PadTo(c.row22, 35)) << c.what;
    EXPECT_EQ(PanelRow(s, 23), PadTo(c.row23, 35)) << c.what;
  }
}
