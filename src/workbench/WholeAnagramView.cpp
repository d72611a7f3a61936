// SPDX-License-Identifier: MIT
#include "workbench/WholeAnagramView.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "core/NormalizePhrase.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "core/WorkLineText.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "screen/Cp850Text.h"
#include "words/WordHelp.h"
#include "workbench/Residue.h"
#include "workbench/WordRows.h"
#include "workbench/WorkbenchKeys.h"

using namespace cp850::literals;

namespace {

// The rows of the view.
constexpr int kTitleRow = 1;
constexpr int kResidueRow = 2;
constexpr int kLineRow = 3;
constexpr int kFirstAnagramRow = 5;  // to 14
constexpr int kPageRow = 16;
constexpr int kCountRow = 17;
constexpr int kNoticeRow = 18;  // the missing frequency file
constexpr int kFilterRow = 19;  // and 20
constexpr int kKeysRow = 22;
constexpr int kHideKeysRow = 23;
constexpr int kLastRow = 24;
// The question of "-" takes row 24, and row 23 too when it needs two
// (row 25 is the status line).
constexpr std::size_t kAskRows = 2;
constexpr std::size_t kWidth = 80;
constexpr std::string_view kKeys =
    "[1]...[0] [INVIO] prendi  [↑↓] scegli  [PAGE ↑↓] pagine  [F1] aiuto  [ESC] torna"_cp850;
constexpr std::string_view kHideKeys =
    "[-] nascondi una parola della riga evidenziata  [+] rimostra le parole nascoste";
// The words of one anagram that "-" offers: one a digit, 1 to 9 and 0.
constexpr std::size_t kHideableWords = 10;
// While the search runs the view looks at it this often between keys.
constexpr int kRefreshMs = 50;
// The choices of the P and L keys, in turn.
constexpr int kMaxWordChoices[] = {0, 2, 3, 4, 5};
constexpr int kMinLengthChoices[] = {2, 3, 4, 1};

void WriteRow(TextScreen& s, int row, int fg, int bg, std::string_view text) {
  word_rows::WriteRow(s, row, 1, kWidth, fg, bg, text);
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    if (!text.empty()) text += ' ';
    text += w;
  }
  return text;
}

// The words of the anagram line: its letters between the spaces.
std::vector<std::string> LineWords(const std::string& workLine) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : workLine + "_") {
    if (c != '_') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

// A residue too long for the row keeps its count: the letters are cut.
std::string ResidueLine(const std::string& residue) {
  const std::string head = "Residuo: ";
  const std::string count = " (" + std::to_string(residue.size()) + " lettere)";
  return head + word_rows::Fitted(residue, kWidth - head.size() - count.size()) + count;
}

// The question of "-", with the words it offers and their digits, on two
// rows, a word never cut between them; when the words do not fit so, with
// less room between them.
std::vector<std::string> AskRows(const std::vector<std::string>& offered) {
  for (const std::string_view gap : {"  ", " "}) {
    std::vector<std::string> rows{std::string(word_rows::kWhichToHide)};
    for (std::size_t i = 0; i < offered.size(); ++i) {
      const std::string item = std::to_string((i + 1) % 10) + " " + offered[i];
      if (rows.back().size() + gap.size() + item.size() > kWidth) rows.emplace_back();
      if (!rows.back().empty()) rows.back() += gap;
      rows.back() += item;
    }
    if (rows.size() <= kAskRows) return rows;
  }
  // Longer than any phrase's words: cut.
  std::string all(word_rows::kWhichToHide);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    all += ' ';
    all += std::to_string((i + 1) % 10);
    all += ' ';
    all += offered[i];
  }
  return {all.substr(0, kWidth),
          word_rows::Fitted(all.substr(std::min(all.size(), kWidth)), kWidth)};
}

// A word as the keys type it and the word help holds it: accents folded.
std::string Typed(const std::string& word) {
  return ToUpperAscii(FoldAccents(word));
}

// The count, and beside it whether the first page can still change.
std::string CountLine(const AnagramSnapshot& found) {
  const std::string n = std::to_string(found.count);
  const std::string page = found.firstPageFinal ? " - prima pagina definitiva" : "";
  switch (found.state) {
    case SearchState::Running:
      return n + " anagrammi - ricerca in corso" +
             (found.firstPageFinal ? page : std::string(" - migliori in arrivo"));
    case SearchState::Finished:
      return n + " anagrammi - trovate tutte";
    case SearchState::Capped:
      return "ricerca fermata a " + n + page;
    case SearchState::Beyond:
      return "oltre " + n + " anagrammi" + page;
    case SearchState::Idle:
      break;
  }
  return "";
}

// The filters' second row: names, rude words, the phrase's words.
constexpr std::size_t kNamesColumn = 24;
constexpr std::size_t kRudeColumn = 17;
constexpr std::string_view kYes = "sì"_cp850;

std::string FilterLine(const AnagramViewState& f, bool first) {
  if (first) {
    const std::string most = f.maxWords == 0 ? "tutte" : std::to_string(f.maxWords);
    return PadTo(std::string("[P] parole al più: "_cp850) + most, 40) +
           "[L] lettere per parola: almeno " + std::to_string(f.minLength);
  }
  const auto yesNo = [](bool yes) { return yes ? std::string(kYes) : std::string("no"); };
  return PadTo("[N] nomi propri: " + yesNo(f.names), kNamesColumn) +
         PadTo("[V] volgari: " + yesNo(f.rudeWords), kRudeColumn) +
         "[F] parole della frase: " + (f.phraseWords ? "ammesse" : "escluse");
}

AnagramFilters FiltersFor(const Program& p) {
  const AnagramViewState& v = p.bench.anagramView;
  AnagramFilters f;
  f.maxWords = v.maxWords;
  f.minLength = v.minLength;
  f.names = v.names;
  // The words hidden on the word panel stay hidden here; the phrase's own
  // words go as the view's own filter says.
  f.leftOut = p.leftOut.HiddenFor(p.state.sourcePhrase);
  if (!v.phraseWords) {
    for (std::string& word : LineWords(ToWorkLineText(p.state.sourcePhrase))) {
      f.leftOut.push_back(std::move(word));
    }
  }
  if (p.words) f.leftOut = p.words->WordsLeftOut(f.leftOut, v.rudeWords);
  return f;
}

template <std::size_t N>
int NextChoice(const int (&choices)[N], int current) {
  for (std::size_t k = 0; k < N; ++k) {
    if (choices[k] == current) return choices[(k + 1) % N];
  }
  return choices[0];
}

// A filter key: the filter changes and the search starts again.
bool FilterKey(AnagramViewState& f, const Key& key) {
  if (!key.IsLetter()) return false;
  switch (key.ch() & ~0x20) {
    case 'P':
      f.maxWords = NextChoice(kMaxWordChoices, f.maxWords);
      return true;
    case 'L':
      f.minLength = NextChoice(kMinLengthChoices, f.minLength);
      return true;
    case 'N':
      f.names = !f.names;
      return true;
    case 'F':
      f.phraseWords = !f.phraseWords;
      return true;
    case 'V':
      f.rudeWords = !f.rudeWords;
      return true;
    default:
      return false;
  }
}

int Pages(const AnagramSnapshot& found) {
  return std::max((found.kept + kAnagramsPerPage - 1) / kAnagramsPerPage, 1);
}

// Up and Down move the highlight, running on across the pages; PgUp and
// PgDn turn them. False: not such a key.
bool MoveKey(WholeAnagramScreen& v, const AnagramSnapshot& found, const Key& key) {
  const int last = std::max(found.kept - 1, 0);
  int at = v.page * kAnagramsPerPage + v.selected;
  switch (key.name()) {
    case KeyName::Up:
      at = std::max(at - 1, 0);
      break;
    case KeyName::Down:
      at = std::min(at + 1, last);
      break;
    case KeyName::PgUp:
      at = std::max(at - kAnagramsPerPage, 0);
      break;
    case KeyName::PgDn:
      at = std::min(at + kAnagramsPerPage, last);
      break;
    default:
      return false;
  }
  v.page = at / kAnagramsPerPage;
  v.selected = at % kAnagramsPerPage;
  return true;
}

// The page's entry a digit or Enter takes, or -1.
int EntryOf(const WholeAnagramScreen& v, const AnagramSnapshot& found, const Key& key) {
  int entry = -1;
  if (key == keys::kEnter) entry = v.selected;
  if (key.IsDigit()) entry = word_rows::EntryOfDigit(key.ch());
  if (entry < 0 || entry >= static_cast<int>(found.anagrams.size())) return -1;
  return entry;
}

void Restart(AnagramSearch* search, const Program& p) {
  if (!search) return;
  const LetterCounts residue = LetterCounts::Of(p.bench.residue);
  search->Start(residue, FiltersFor(p));
  p.words->AnagramsSoughtFor(residue);
}

// Other anagrams are coming: the view goes back to the first row.
void SearchAgain(Program& p, WholeAnagramScreen& v, AnagramSearch* search) {
  v.page = v.selected = 0;
  Restart(search, p);
}

// The words "-" offers: the found words of the highlighted anagram (the
// line's words are the user's own); none when there is no anagram.
std::vector<std::string> Hideable(const WholeAnagramScreen& v, const AnagramSnapshot& found) {
  if (!v.notice.empty() || v.selected >= static_cast<int>(found.anagrams.size())) return {};
  std::vector<std::string> words = found.anagrams[static_cast<std::size_t>(v.selected)];
  if (words.size() > kHideableWords) words.resize(kHideableWords);
  return words;
}

// A digit answers "-": that word leaves the search for the rest of the
// phrase, as one hidden on the word panel.
void HideWord(Program& p, WholeAnagramScreen& v, const std::vector<std::string>& offered,
              char digit, AnagramSearch* search) {
  const int index = word_rows::EntryOfDigit(digit);
  if (index >= static_cast<int>(offered.size())) {
    InvalidKeyNotice(p.con);
    return;
  }
  p.leftOut.For(p.state.sourcePhrase);
  p.leftOut.Hide(Typed(offered[static_cast<std::size_t>(index)]));
  SearchAgain(p, v, search);
}

// "-" asks which word to hide, and while it asks every key answers it: a
// digit hides, any other key (Esc too) takes the question back. "+" shows
// the hidden words again. False: none of these.
bool HidingKey(Program& p, WholeAnagramScreen& v, const AnagramSnapshot& found, const Key& key,
               AnagramSearch* search) {
  if (!v.hiding.empty()) {
    const std::vector<std::string> offered = std::exchange(v.hiding, {});
    if (key.IsDigit()) HideWord(p, v, offered, key.ch(), search);
    return true;
  }
  if (key == word_rows::kHideKey) {
    v.hiding = Hideable(v, found);
    if (v.hiding.empty()) InvalidKeyNotice(p.con);
    return true;
  }
  if (key != word_rows::kShowHiddenKey) return false;
  p.leftOut.For(p.state.sourcePhrase);
  if (p.leftOut.ShowHidden()) {
    SearchAgain(p, v, search);
  } else {
    InvalidKeyNotice(p.con);
  }
  return true;
}

// The next key, or nothing when the search found more meanwhile. Whether
// the search runs is what the screen shows (drawn): a key always answers
// the anagrams it was pressed on, even when the search ended since.
std::optional<Key> NextKey(Program& p, AnagramSearch* search, SearchState drawn) {
  if (!search || drawn != SearchState::Running) return KeyReader(p.con);
  // A terminal that cannot wait a little for a key gets the finished search.
  if (!p.con.terminal.WaitsWithTimeout()) {
    search->Wait();
    return std::nullopt;
  }
  return KeyReaderWithin(p.con, PasteUse::Refuse, kRefreshMs);
}

}  // namespace

void DrawWholeAnagrams(TextScreen& s, const WholeAnagramScreen& v, const AnagramSnapshot& found) {
  s.ShowCursor(false);
  WriteRow(s, kTitleRow, colors::kWhite, colors::kBlue, "ANAGRAMMI INTERI DEL RESIDUO");
  WriteRow(s, kResidueRow, colors::kWhite, colors::kBlack, ResidueLine(v.residue));
  WriteRow(s, kLineRow, colors::kYellow, colors::kBlack,
           v.lineWords.empty() ? std::string()
                               : word_rows::Fitted("Sulla riga: " + Joined(v.lineWords), kWidth));
  WriteRow(s, kFirstAnagramRow - 1, colors::kWhite, colors::kBlack, "");
  const std::string line = Joined(v.lineWords);
  for (int i = 0; i < kAnagramsPerPage; ++i) {
    const int row = kFirstAnagramRow + i;
    std::string text;
    if (!v.notice.empty()) {
      text = i == 0 ? v.notice : "";
    } else if (i < static_cast<int>(found.anagrams.size())) {
      const std::string rest = Joined(found.anagrams[static_cast<std::size_t>(i)]);
      text = std::to_string((i + 1) % 10) + "  " +
             word_rows::Fitted(line.empty() ? rest : line + " " + rest, kWidth - 3);
    } else if (i == 0 && found.state != SearchState::Running && found.kept == 0) {
      text = "nessun anagramma";
    }
    const bool highlighted = i == v.selected && i < static_cast<int>(found.anagrams.size());
    WriteRow(s, row, highlighted ? colors::kBlack : colors::kWhite,
             highlighted ? colors::kLightCyan : colors::kBlack, text);
  }
  WriteRow(s, kFirstAnagramRow + kAnagramsPerPage, colors::kWhite, colors::kBlack, "");
  WriteRow(s, kPageRow - 1, colors::kWhite, colors::kBlack, "");
  WriteRow(s, kPageRow, colors::kWhite, colors::kBlack,
           "pag. " + std::to_string(v.page + 1) + "/" + std::to_string(Pages(found)));
  WriteRow(s, kCountRow, colors::kLightGreen, colors::kBlack, CountLine(found));
  WriteRow(s, kNoticeRow, colors::kYellow, colors::kBlack, v.frequencyNotice);
  WriteRow(s, kFilterRow, colors::kLightCyan, colors::kBlack, FilterLine(v.filters, true));
  WriteRow(s, kFilterRow + 1, colors::kLightCyan, colors::kBlack, FilterLine(v.filters, false));
  WriteRow(s, kFilterRow + 2, colors::kYellow, colors::kBlack, v.morphologyNotice);
  // The question of "-" on row 24, or on rows 23-24 in place of the
  // hiding keys when its words need two rows.
  const std::vector<std::string> ask =
      v.hiding.empty() ? std::vector<std::string>{""} : AskRows(v.hiding);
  WriteRow(s, kKeysRow, colors::kLightCyan, colors::kBlack, kKeys);
  if (ask.size() == 1) {
    WriteRow(s, kHideKeysRow, colors::kLightCyan, colors::kBlack, kHideKeys);
    WriteRow(s, kLastRow, colors::kYellow, colors::kBlack, ask[0]);
  } else {
    WriteRow(s, kHideKeysRow, colors::kYellow, colors::kBlack, ask[0]);
    WriteRow(s, kLastRow, colors::kYellow, colors::kBlack, ask[1]);
  }
  s.SetColor(colors::kWhite, colors::kBlack);
}

namespace {

// The view's loop, until Esc, F2, F3 or a take.
void RunView(Program& p) {
  if (!p.words) p.words = std::make_shared<WordHelp>();
  const std::shared_ptr<AnagramSearch> shared = p.words->Anagrams(p.folder);
  AnagramSearch* search = shared.get();
  WholeAnagramScreen v;
  v.residue = SortedLetters(p.bench.residue);
  std::erase(v.residue, ' ');
  v.lineWords = LineWords(p.bench.workLine);
  if (!search) v.notice = word_rows::kNoDictionary;
  v.frequencyNotice = p.words->FrequencyNotice(kWidth);
  if (search) v.morphologyNotice = MorphologyNotice(p.words->RankingMorphology(), kWidth);
  Restart(search, p);
  NewScreen(p.con);
  for (;;) {
    v.filters = p.bench.anagramView;
    const int first = v.page * kAnagramsPerPage;
    const AnagramSnapshot found =
        search ? search->Snapshot(first, kAnagramsPerPage) : AnagramSnapshot{};
    DrawWholeAnagrams(p.screen(), v, found);
    const std::optional<Key> key = NextKey(p, search, found.state);
    if (!key) continue;  // the search went on: show what it found
    if (HidingKey(p, v, found, *key, search)) continue;
    // F3 closes the view as Esc does; F2 goes back with the word panel open.
    if (*key == keys::kEsc || *key == keys::kF3) break;
    if (*key == keys::kF2) {
      if (!p.bench.wordPanel.open) {
        // Opened on its first page: the workbench drawn next works it out.
        p.bench.wordPanel = WordPanelState{};
        p.bench.wordPanel.open = true;
        p.bench.drawn.panel = WordPanelView{};
      }
      break;
    }
    if (*key == keys::kF1) {
      ShowHelpPage(p.con, HelpPageId::WholeAnagrams);
      NewScreen(p.con);
      continue;
    }
    if (FilterKey(p.bench.anagramView, *key)) {
      SearchAgain(p, v, search);
      continue;
    }
    if (MoveKey(v, found, *key)) continue;
    const int entry = EntryOf(v, found, *key);
    if (entry < 0) {
      InvalidKeyNotice(p.con);
      continue;
    }
    std::vector<std::string> words;
    for (const std::string& w : found.anagrams[static_cast<std::size_t>(entry)]) {
      words.push_back(Typed(w));
    }
    if (search) search->Stop();
    TypePick(p, words, PickAt::LineEnd);
    return;
  }
  if (search) search->Stop();
}

}  // namespace

void ShowWholeAnagrams(Program& p) {
  // A screen of its own: the invalid-key notice covers the whole status
  // line, never half of its "(F1=HELP)".
  const BlankWidth workbenchWidth = p.con.clearWidth;
  p.con.clearWidth = BlankWidth::Cols80;
  RunView(p);
  p.con.clearWidth = workbenchWidth;
}
