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
#include "workbench/WordRows.h"

namespace {

// The panel's cells: rows 10-24, columns 46-80.
constexpr int kFirstRow = 10;
constexpr int kRowCount = 15;
constexpr int kFirstCol = 46;
constexpr std::size_t kWidth = 35;
constexpr int kEntryRow = 11;  // entries 1 to 9, then 0, on rows 11-20
constexpr int kPageRow = 21;
constexpr std::size_t kCompletionRows = 2;  // rows 22 and 23; the signal on row 24
constexpr std::string_view kViewMark = " ~ [F3]";
// An entry: its digit and a blank, the word and the user's mark, a blank,
// the letter count in 3 columns ending at column 80.
constexpr std::size_t kWordCells = kWidth - 2 - 1 - 3;
constexpr char kUserWordMark = '*';
using word_rows::kCutMark;

const Key kPhraseWordsKey = Key::Ctrl('F');

// The panel worked out anew for the workbench as it stands, and drawn.
void UpdateAndDraw(Program& p);

bool InSwapMove(const WorkbenchState& b) {
  return b.mode == WorkbenchMode::SwapMoveMode;
}

// One row of the panel, its 35 cells in one colour.
void WriteRow(TextScreen& s, int row, int fg, int bg, std::string_view text) {
  word_rows::WriteRow(s, row, kFirstCol, kWidth, fg, bg, text);
}

// The prefix at the gap (insert/delete mode only: in swap/move mode the
// cursor stands on a letter and no word is being typed).
WordPanelQuery QueryFor(const WorkbenchState& b) {
  WordPanelQuery q;
  q.residue = b.residue;
  if (!InSwapMove(b)) SetGap(q, b.workLine, static_cast<std::size_t>(b.cursorIndex));
  q.wantCompletions = q.prefix.empty() && !q.cursorInsideWord;
  q.page = b.wordPanel.page;
  q.refreshUserWords = !b.drawn.panel.computed;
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
  word = word_rows::Fitted(std::move(word), room);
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

// Row 24: PAROLE.TXT's notice when it was just read, else the missing
// frequency file (the order of the list is then another), else the
// residue's signal, else PAROLE.TXT's notice.
std::string BottomLine(const WordPanelContent& c, bool fileNoticeFirst) {
  const std::string file = FileNotice(c);
  if (!c.frequencyNotice.empty() && !(fileNoticeFirst && !file.empty())) return c.frequencyNotice;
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
void AddNotice(std::vector<ColoredRow>& rows, int fg, std::string_view text) {
  for (int row = kEntryRow; row < kPageRow; ++row) {
    std::string_view line = text.substr(0, kWidth);
    if (text.size() > kWidth) {
      const std::size_t cut = line.rfind(' ');
      if (cut != std::string_view::npos && cut > 0) line = line.substr(0, cut);
    }
    rows.push_back({fg, colors::kBlack, std::string(line)});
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
  const WordPanelView& v = b.drawn.panel;
  return v.computed && v.letters == letters && v.prefix == q.prefix &&
         v.insideWord == q.cursorInsideWord;
}

std::string PageLine(const WorkbenchState& b) {
  WordPanelContent c;
  c.page = b.wordPanel.page;
  c.pages = b.drawn.panel.pages;
  return PageLine(c);
}

void WritePageLine(Program& p) {
  p.screen().ShowCursor(false);
  WriteRow(p.screen(), kPageRow, colors::kWhite, colors::kBlack, PageLine(p.bench));
  p.screen().SetColor(colors::kWhite, colors::kBlack);
}

// "-": the page line asks for the digit of the word to hide.
void AskWhichToHide(Program& p) {
  p.screen().ShowCursor(false);
  WriteRow(p.screen(), kPageRow, colors::kYellow, colors::kBlack, word_rows::kWhichToHide);
  p.screen().SetColor(colors::kWhite, colors::kBlack);
}

// "-" and a digit: that entry's word leaves the panel (and the completions)
// for the rest of the phrase; the page stays.
WordPanelAction HideEntry(Program& p, char digit) {
  const std::vector<std::string>& words = p.bench.drawn.panel.words;
  const int entry = word_rows::EntryOfDigit(digit);
  if (entry >= static_cast<int>(words.size())) {
    WritePageLine(p);
    return {WordPanelAction::Invalid, {}};
  }
  p.leftOut.Hide(words[static_cast<std::size_t>(entry)]);
  UpdateAndDraw(p);
  return {WordPanelAction::Handled, {}};
}

void TurnPage(Program& p, int step) {
  WordPanelState& w = p.bench.wordPanel;
  const int pages = p.bench.drawn.panel.pages;
  if (pages <= 1) return;
  w.page = (w.page + step + pages) % pages;
  UpdateAndDraw(p);
}

// The 15 rows of the panel for the content, top first.
std::vector<ColoredRow> WordPanelRows(WorkbenchMode mode, const WordPanelQuery& q,
                                      const WordPanelContent& c, bool fileNoticeFirst) {
  // The title in the colours of the key-help box's title beside it; the
  // rest the same in both modes, so that a mode switch sends the terminal
  // only the title again.
  const int titleFg = mode == WorkbenchMode::SwapMoveMode ? colors::kRed : colors::kBlue;
  const int fg = colors::kWhite;
  std::vector<ColoredRow> rows;
  rows.push_back({titleFg, colors::kGrey, Title(q, c)});
  if (!c.notice.empty()) {
    AddNotice(rows, fg, c.notice);
  } else {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kWordsPerPage); ++i) {
      // Appended, as in Title.
      rows.push_back({fg, colors::kBlack,
                      i < c.words.size()
                          ? std::to_string((i + 1) % 10).append(" ").append(EntryText(c.words[i]))
                          : std::string()});
    }
  }
  rows.push_back({fg, colors::kBlack, PageLine(c)});
  const std::vector<std::string> ways = q.wantCompletions && c.notice.empty() && c.count > 0
                                            ? CompletionRows(c)
                                            : std::vector<std::string>{};
  for (std::size_t i = 0; i < kCompletionRows; ++i) {
    rows.push_back({colors::kLightGreen, colors::kBlack, i < ways.size() ? ways[i] : ""});
  }
  rows.push_back({colors::kYellow, colors::kBlack, BottomLine(c, fileNoticeFirst)});
  return rows;
}

void WriteWordPanelRows(TextScreen& s, const std::vector<ColoredRow>& rows) {
  s.ShowCursor(false);
  int row = kFirstRow;
  for (const ColoredRow& r : rows) WriteRow(s, row++, r.fg, r.bg, r.text);
  s.SetColor(colors::kWhite, colors::kBlack);
}

}  // namespace

void DrawWordPanelContent(TextScreen& s, WorkbenchMode mode, const WordPanelQuery& q,
                          const WordPanelContent& c, bool fileNoticeFirst) {
  WriteWordPanelRows(s, WordPanelRows(mode, q, c, fileNoticeFirst));
}

void UpdateWordPanel(Program& p) {
  WorkbenchState& b = p.bench;
  WordPanelState& w = b.wordPanel;
  WordPanelView& v = b.drawn.panel;
  if (!w.open) return;
  std::string letters = SortedLetters(b.residue);
  WordPanelQuery q = QueryFor(b);
  if (v.computed && !Current(b, q, letters)) {
    w.page = 0;
    q.page = 0;
  }
  p.leftOut.For(p.state.sourcePhrase);
  q.leftOut = p.leftOut.Words();
  q.rudeWords = b.anagramView.rudeWords;
  if (!p.words) p.words = std::make_shared<WordHelp>();
  const WordPanelContent c = p.words->Compute(p.folder, q);
  w.page = c.page;
  v.pages = c.pages;
  if (c.userFileReadAnew) w.fileNoticeFirst = true;
  v.rows = WordPanelRows(b.mode, q, c, w.fileNoticeFirst);
  v.picks.clear();
  v.words.clear();
  if (c.notice.empty()) {
    for (const WordPanelEntry& e : c.words) {
      v.picks.push_back(e.adds);
      v.words.push_back(e.word);
    }
  }
  v.computed = true;
  v.letters = std::move(letters);
  v.prefix = q.prefix;
  v.insideWord = q.cursorInsideWord;
}

void DrawWordPanel(Program& p) {
  if (!p.bench.wordPanel.open) return;
  WriteWordPanelRows(p.screen(), p.bench.drawn.panel.rows);
}

namespace {

void UpdateAndDraw(Program& p) {
  UpdateWordPanel(p);
  DrawWordPanel(p);
}

}  // namespace

void RefreshWordPanel(Program& p) {
  const WorkbenchState& b = p.bench;
  if (!b.wordPanel.open) return;
  if (Current(b, QueryFor(b), SortedLetters(b.residue))) return;
  UpdateAndDraw(p);
}

void ToggleWordPanel(Program& p) {
  WorkbenchState& b = p.bench;
  const bool wasOpen = b.wordPanel.open;
  b.wordPanel = WordPanelState{};
  b.drawn.panel = WordPanelView{};
  if (wasOpen) {
    Blank(p);
    return;
  }
  b.wordPanel.open = true;
  UpdateAndDraw(p);
}

WordPanelAction WordPanelKey(Program& p, const Key& key) {
  WorkbenchState& b = p.bench;
  if (!b.wordPanel.open) return {};
  if (b.wordPanel.hiding) {
    b.wordPanel.hiding = false;
    if (key.IsDigit()) return HideEntry(p, key.ch());
    WritePageLine(p);  // the question goes; the key is then what it always is
  }
  if (key == word_rows::kHideKey) {
    b.wordPanel.hiding = true;
    AskWhichToHide(p);
    return {WordPanelAction::Handled, {}};
  }
  if (key == word_rows::kShowHiddenKey) {
    // Nothing hidden: nothing to show again, as in the view (F3).
    if (!p.leftOut.ShowHidden()) return {WordPanelAction::Invalid, {}};
    UpdateAndDraw(p);
    return {WordPanelAction::Handled, {}};
  }
  if (key == kPhraseWordsKey) {
    p.leftOut.TogglePhraseWords();
    UpdateAndDraw(p);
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
  const int entry = word_rows::EntryOfDigit(key.ch());
  const auto& picks = b.drawn.panel.picks;
  if (InSwapMove(b) || entry >= static_cast<int>(picks.size())) {
    return {WordPanelAction::Invalid, {}};
  }
  return {WordPanelAction::Pick, picks[static_cast<std::size_t>(entry)]};
}
