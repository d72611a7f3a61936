// SPDX-License-Identifier: MIT
#include "workbench/WordPanel.h"

#include <memory>
#include <string_view>
#include <vector>

#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "words/WordHelp.h"
#include "workbench/Residue.h"

namespace {

// The panel's cells: rows 10-24, columns 46-80.
constexpr int kFirstRow = 10;
constexpr int kRowCount = 15;
constexpr int kFirstCol = 46;
constexpr std::size_t kWidth = 35;
constexpr int kEntryRow = 11;  // entries 1 to 9, then 0, on rows 11-20
constexpr int kPageRow = 21;
constexpr int kCompletionRow = 22;  // and 23
constexpr std::size_t kCompletionRows = 2;
constexpr int kSignalRow = 24;
constexpr std::string_view kViewMark = " ~ [F3]";
// An entry: its digit and a blank, the word and the user's mark, a blank,
// the letter count in 3 columns ending at column 80.
constexpr std::size_t kWordCells = kWidth - 2 - 1 - 3;
constexpr char kUserWordMark = '*';
constexpr char kCutMark = '~';  // ends a word too long for its cells
constexpr std::string_view kWhichToHide = "Nascondi: premi la sua cifra";

const Key kHideKey = Key::Char('-');
const Key kShowHiddenKey = Key::Char('+');
const Key kPhraseWordsKey = Key::Ctrl('F');

bool InSwapMove(const WorkbenchState& b) {
  return b.mode == WorkbenchMode::SwapMoveMode;
}

// One row of the panel, its 35 cells in one colour: rows written whole
// need no blanking first, and row 24 ends in column 80 without a line end.
void WriteRow(TextScreen& s, int row, int fg, int bg, std::string_view text) {
  s.SetColor(fg, bg);
  s.Locate(row, kFirstCol);
  s.Write(PadTo(text, kWidth));
}

// The prefix at the gap (insert/delete mode only: in swap/move mode the
// cursor stands on a letter and no word is being typed).
WordPanelQuery QueryFor(const WorkbenchState& b) {
  WordPanelQuery q;
  q.residue = b.residue;
  if (!InSwapMove(b)) SetGap(q, b.workLine, static_cast<std::size_t>(b.cursorIndex));
  q.wantCompletions = q.prefix.empty() && !q.cursorInsideWord;
  q.page = b.wordPanel.page;
  q.refreshUserWords = !b.wordPanel.drawn;
  return q;
}

// A name is shown as a name is written, with a capital first letter
// (Roma, Ugo), the other words in capitals.
std::string Shown(const WordPanelEntry& e) {
  std::string word = e.word;
  if (!e.name) return word;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (word[i] >= 'A' && word[i] <= 'Z') word[i] = static_cast<char>(word[i] - 'A' + 'a');
  }
  return word;
}

std::string EntryText(const WordPanelEntry& e) {
  std::string word = Shown(e);
  const std::size_t room = e.userWord ? kWordCells - 1 : kWordCells;
  if (word.size() > room) {
    word.resize(room - 1);
    word += kCutMark;
  }
  if (e.userWord) word += kUserWordMark;
  std::string count = std::to_string(e.word.size());
  if (count.size() < 3) count.insert(0, 3 - count.size(), ' ');
  return PadTo(word, kWordCells + 1) + count;
}

std::string Title(const WordPanelQuery& q, const WordPanelContent& c) {
  // Appended, not joined with +: GCC 12 at -O3 warns falsely (-Wrestrict) on
  // the insert that a literal + std::string inlines.
  const std::string count =
      c.notice.empty() ? std::string(" ").append(std::to_string(c.count)) : "";
  if (q.prefix.empty() || q.cursorInsideWord) return "PAROLE POSSIBILI" + count;
  std::string prefix = q.prefix;
  // A prefix too long for the row keeps its last letters and the count.
  const std::size_t room = kWidth - std::string_view("PAROLE CON ").size() - count.size();
  if (prefix.size() > room) prefix = kCutMark + prefix.substr(prefix.size() - (room - 1));
  return "PAROLE CON " + prefix + count;
}

std::string PageLine(const WordPanelContent& c) {
  if (c.pages == 0) return "";
  std::string line = "pag. " + std::to_string(c.page + 1) + "/" + std::to_string(c.pages);
  if (c.pages > 1) line += " [TAB]";
  return line;
}

// Row 24: the signal about the residue, else what became of PAROLE.TXT.
std::string FileNotice(const WordPanelContent& c) {
  if (c.userFileUnreadable) return "PAROLE.TXT illeggibile";
  if (c.userFileCut) return "PAROLE.TXT letto solo in parte";
  if (c.skippedUserLines == 1) return "PAROLE.TXT: 1 riga scartata";
  if (c.skippedUserLines > 1) {
    return "PAROLE.TXT: " + std::to_string(c.skippedUserLines) + " righe scartate";
  }
  return "";
}

std::string BottomLine(const WordPanelContent& c, bool fileNoticeFirst) {
  const std::string file = FileNotice(c);
  if (c.signal.empty() || (fileNoticeFirst && !file.empty())) return file;
  return c.signal;
}

// The two completion rows: each way to use up the residue whole, wrapped
// between words onto the next row; one that does not fit in the rows left
// ends in "~" and the key of the view that shows it whole.
std::vector<std::string> CompletionRows(const WordPanelContent& c) {
  std::vector<std::string> rows;
  if (c.completions.empty()) {
    rows.push_back(c.completionsFinished ? "= nessuna" : "= ~ [F3]");
    return rows;
  }
  for (const std::string& way : c.completions) {
    std::vector<std::string> lines{"="};
    std::size_t at = 0;
    while (at < way.size()) {
      std::size_t end = way.find(' ', at);
      if (end == std::string::npos) end = way.size();
      const std::string word = way.substr(at, end - at);
      if (lines.back().size() + 1 + word.size() > kWidth) lines.push_back(" ");
      lines.back() += ' ' + word;
      at = end + 1;
    }
    if (rows.size() + lines.size() <= kCompletionRows) {
      rows.insert(rows.end(), lines.begin(), lines.end());
      continue;
    }
    if (!rows.empty()) break;  // the first one shown whole is enough
    // Too long even for both rows: cut between words, with the mark.
    rows = {lines[0], lines[1]};
    while (rows[1].size() + kViewMark.size() > kWidth) {
      const std::size_t cut = rows[1].rfind(' ');
      rows[1].resize(cut == std::string::npos || cut == 0 ? kWidth - kViewMark.size() : cut);
    }
    rows[1] += kViewMark;
    break;
  }
  return rows;
}

// A notice in place of the list, broken between words over rows 11-20.
void WriteNotice(TextScreen& s, int fg, std::string_view text) {
  int row = kEntryRow;
  while (row < kPageRow) {
    std::string_view line = text.substr(0, kWidth);
    if (text.size() > kWidth) {
      const std::size_t cut = line.rfind(' ');
      if (cut != std::string_view::npos && cut > 0) line = line.substr(0, cut);
    }
    WriteRow(s, row++, fg, colors::kBlack, line);
    text.remove_prefix(line.size());
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
}

void Blank(Program& p) {
  TextScreen& s = p.screen();
  s.ShowCursor(false);
  for (int row = kFirstRow; row < kFirstRow + kRowCount; ++row) {
    WriteRow(s, row, colors::kWhite, colors::kBlack, "");
  }
}

// Does the panel stand for the workbench as it is now?
bool Current(const WorkbenchState& b, const WordPanelQuery& q, const std::string& letters) {
  const WordPanelState& w = b.wordPanel;
  return w.drawn && w.letters == letters && w.prefix == q.prefix &&
         w.insideWord == q.cursorInsideWord;
}

// 1 to 9 are the first nine entries, 0 the tenth.
int EntryOf(char digit) {
  return digit == '0' ? 9 : digit - '1';
}

std::string PageLine(const WordPanelState& w) {
  WordPanelContent c;
  c.page = w.page;
  c.pages = w.pages;
  return PageLine(c);
}

void WritePageLine(Program& p) {
  p.screen().ShowCursor(false);
  WriteRow(p.screen(), kPageRow, colors::kWhite, colors::kBlack, PageLine(p.bench.wordPanel));
  p.screen().SetColor(colors::kWhite, colors::kBlack);
}

// "-": the page line asks for the digit of the word to hide.
void AskWhichToHide(Program& p) {
  p.screen().ShowCursor(false);
  WriteRow(p.screen(), kPageRow, colors::kYellow, colors::kBlack, kWhichToHide);
  p.screen().SetColor(colors::kWhite, colors::kBlack);
}

// "-" and a digit: that entry's word leaves the panel (and the completions)
// for the rest of the phrase; the page stays.
WordPanelAction HideEntry(Program& p, char digit) {
  WordPanelState& w = p.bench.wordPanel;
  const int entry = EntryOf(digit);
  if (entry >= static_cast<int>(w.words.size())) {
    WritePageLine(p);
    return {WordPanelAction::Invalid, {}};
  }
  p.leftOut.Hide(w.words[static_cast<std::size_t>(entry)]);
  DrawWordPanel(p);
  return {WordPanelAction::Handled, {}};
}

void TurnPage(Program& p, int step) {
  WordPanelState& w = p.bench.wordPanel;
  if (w.pages <= 1) return;
  w.page = (w.page + step + w.pages) % w.pages;
  DrawWordPanel(p);
}

}  // namespace

void DrawWordPanelContent(TextScreen& s, WorkbenchMode mode, const WordPanelQuery& q,
                          const WordPanelContent& c, bool fileNoticeFirst) {
  // The title in the colours of the key-help box's title beside it; the
  // rest the same in both modes, so that a mode switch sends the terminal
  // only the title again.
  const int titleFg = mode == WorkbenchMode::SwapMoveMode ? colors::kRed : colors::kBlue;
  const int fg = colors::kWhite;
  s.ShowCursor(false);
  WriteRow(s, kFirstRow, titleFg, colors::kGrey, Title(q, c));
  if (!c.notice.empty()) {
    WriteNotice(s, fg, c.notice);
  } else {
    for (int i = 0; i < kWordsPerPage; ++i) {
      const int row = kEntryRow + i;
      if (i >= static_cast<int>(c.words.size())) {
        WriteRow(s, row, fg, colors::kBlack, "");
        continue;
      }
      // Appended, as in Title.
      WriteRow(s, row, fg, colors::kBlack,
               std::to_string((i + 1) % 10)
                   .append(" ")
                   .append(EntryText(c.words[static_cast<std::size_t>(i)])));
    }
  }
  WriteRow(s, kPageRow, fg, colors::kBlack, PageLine(c));
  const std::vector<std::string> rows = q.wantCompletions && c.notice.empty() && c.count > 0
                                            ? CompletionRows(c)
                                            : std::vector<std::string>{};
  for (std::size_t i = 0; i < kCompletionRows; ++i) {
    WriteRow(s, kCompletionRow + static_cast<int>(i), colors::kLightGreen, colors::kBlack,
             i < rows.size() ? rows[i] : "");
  }
  WriteRow(s, kSignalRow, colors::kYellow, colors::kBlack, BottomLine(c, fileNoticeFirst));
  s.SetColor(colors::kWhite, colors::kBlack);
}

void DrawWordPanel(Program& p) {
  WorkbenchState& b = p.bench;
  WordPanelState& w = b.wordPanel;
  if (!w.open) return;
  std::string letters = SortedLetters(b.residue);
  WordPanelQuery q = QueryFor(b);
  if (w.drawn && !Current(b, q, letters)) {
    w.page = 0;
    q.page = 0;
  }
  p.leftOut.For(p.state.sourcePhrase);
  q.leftOut = p.leftOut.Words();
  if (!p.words) p.words = std::make_shared<WordHelp>();
  const WordPanelContent c = p.words->Compute(p.folder, q);
  w.page = c.page;
  w.pages = c.pages;
  if (c.userFileReadAnew) w.fileNoticeFirst = true;
  DrawWordPanelContent(p.screen(), b.mode, q, c, w.fileNoticeFirst);
  w.picks.clear();
  w.words.clear();
  if (c.notice.empty()) {
    for (const WordPanelEntry& e : c.words) {
      w.picks.push_back(e.adds);
      w.words.push_back(e.word);
    }
  }
  w.drawn = true;
  w.letters = std::move(letters);
  w.prefix = q.prefix;
  w.insideWord = q.cursorInsideWord;
}

void RefreshWordPanel(Program& p) {
  const WorkbenchState& b = p.bench;
  if (!b.wordPanel.open) return;
  if (Current(b, QueryFor(b), SortedLetters(b.residue))) return;
  DrawWordPanel(p);
}

void ToggleWordPanel(Program& p) {
  WordPanelState& w = p.bench.wordPanel;
  const bool wasOpen = w.open;
  w = WordPanelState{};
  if (wasOpen) {
    Blank(p);
    return;
  }
  w.open = true;
  DrawWordPanel(p);
}

WordPanelAction WordPanelKey(Program& p, const Key& key) {
  WorkbenchState& b = p.bench;
  if (!b.wordPanel.open) return {};
  if (b.wordPanel.hiding) {
    b.wordPanel.hiding = false;
    if (key.IsDigit()) return HideEntry(p, key.ch());
    WritePageLine(p);  // the question goes; the key is then what it always is
  }
  if (key == kHideKey) {
    b.wordPanel.hiding = true;
    AskWhichToHide(p);
    return {WordPanelAction::Handled, {}};
  }
  if (key == kShowHiddenKey) {
    // Nothing hidden: nothing to show again, as in the view (F3).
    if (!p.leftOut.ShowHidden()) return {WordPanelAction::Invalid, {}};
    DrawWordPanel(p);
    return {WordPanelAction::Handled, {}};
  }
  if (key == kPhraseWordsKey) {
    p.leftOut.TogglePhraseWords();
    DrawWordPanel(p);
    return {WordPanelAction::Handled, {}};
  }
  if (key == keys::kTab) {
    TurnPage(p, 1);
    return {WordPanelAction::Handled, {}};
  }
  if (key == keys::kShiftTab) {
    TurnPage(p, -1);
    return {WordPanelAction::Handled, {}};
  }
  if (!key.IsDigit()) return {};
  const int entry = EntryOf(key.ch());
  const auto& picks = b.wordPanel.picks;
  if (InSwapMove(b) || entry >= static_cast<int>(picks.size())) {
    return {WordPanelAction::Invalid, {}};
  }
  return {WordPanelAction::Pick, picks[static_cast<std::size_t>(entry)]};
}
