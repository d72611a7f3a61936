// SPDX-License-Identifier: MIT
// Undo and redo against a model, on random work through the dispatch the
// workbench loop runs: every undo shows exactly the screen and state the
// action started from, every redo the one it led to; after any sequence of
// actions as many undos give back the first state, and as many redos the
// last one.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/Program.h"
#include "core/UndoHistory.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "workbench/Residue.h"
#include "workbench/Workbench.h"
#include "workbench/WorkbenchKeys.h"
#include "workbench/WorkbenchView.h"

namespace {

const Key kUndo = Key::Ctrl('U');
const Key kRedo = Key::Ctrl('R');

// What the user sees: the state, and rows 1-24 with the cursor (row 25 is
// the status line's, covered by the notice after a refused key).
struct Seen {
  WorkbenchWork state;
  TextScreen screen;
};

std::string ScreenFault(const TextScreen& a, const TextScreen& b) {
  for (int row = 1; row < TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      if (!(a.At(row, col) == b.At(row, col))) {
        return "row " + std::to_string(row) + ", column " + std::to_string(col) + ":\n" +
               cp850::ToUtf8(a.RowText(row)) + "\n" + cp850::ToUtf8(b.RowText(row));
      }
    }
  }
  if (a.CursorRow() != b.CursorRow() || a.CursorCol() != b.CursorCol() ||
      a.GetCursorShape() != b.GetCursorShape())
    return "the cursor cell or shape";
  return "";
}

std::string Fault(const Seen& got, const Seen& want) {
  if (got.state.workLine != want.state.workLine)
    return "line " + got.state.workLine + " / " + want.state.workLine;
  if (got.state.residue != want.state.residue)
    return "residue [" + got.state.residue + "] / [" + want.state.residue + "]";
  if (!(got.state == want.state)) {
    const auto flags = [](const WorkbenchWork& s) {
      return "cursor " + std::to_string(s.cursorIndex) + ", mode " +
             std::to_string(static_cast<int>(s.mode)) + ", split " + std::to_string(s.splitVowels) +
             ", compact " + std::to_string(s.residueCompact) + ", sorted " +
             std::to_string(s.residueSorted);
    };
    return flags(got.state) + " / " + flags(want.state);
  }
  return ScreenFault(got.screen, want.screen);
}

// The work as the test tells it apart, without the history's own
// comparison: the line, the residue and its flags, the mode, and the
// residue's rows as they are drawn (a sort shows them green).
struct Work {
  WorkbenchWork state;
  std::vector<TextScreen::Cell> residueRows;
  bool operator==(const Work& o) const {
    WorkbenchWork a = state, b = o.state;
    a.cursorIndex = b.cursorIndex = 0;
    a.residueSorted = b.residueSorted = false;
    return a == b && residueRows == o.residueRows;
  }
};

struct Rig {
  ProgramHarness h;
  Program& p = h.program;
  std::mt19937 rng;

  Rig(const std::string& phrase, unsigned seed, bool panel) : rng(seed) {
    h.terminal.record = false;
    p.random.Seed(seed);
    p.state.sourcePhrase = phrase;
    SetUpWorkbench(p);
    DrawWorkbench(p);
    DrawWorkLine(p);
    PlaceCursor(p);
    if (panel) Press(keys::kF2);
  }

  Seen Now() { return {SnapshotOf(p.bench), p.screen()}; }
  Work WorkNow() {
    Work w{SnapshotOf(p.bench), {}};
    for (int row = 3; row <= 4; ++row)
      for (int col = 1; col <= TextScreen::kCols; ++col)
        w.residueRows.push_back(p.screen().At(row, col));
    return w;
  }
  bool Complete() const { return p.bench.lettersPlaced == p.bench.targetLetters; }

  // One key as the loop handles it, and the line drawn as the next pass draws it.
  void Press(const Key& key) {
    if (DispatchKey(p, key) == KeyOutcome::Invalid) InvalidKeyNotice(p.con);
    DrawWorkLine(p);
    PlaceCursor(p);
  }
  // A paste read as the loop reads it: one character a key, and never the
  // last letter of the anagram.
  void Paste(const std::string& text) {
    h.terminal.Add({Key::Paste(text)});
    do {
      const Key key = KeyReader(p.con, PasteUse::Letters);
      if (p.bench.mode == WorkbenchMode::InsertDeleteMode &&
          p.bench.lettersPlaced + 1 == p.bench.targetLetters && key != keys::kSpace) {
        DropPaste(p.con);
        PlaceCursor(p);  // the loop places it again for the next key
        break;
      }
      Press(key);
    } while (p.con.pasteNext < p.con.paste.size());
  }

  // A random action that does not complete the anagram (which would leave
  // the workbench), as a description for the failure message.
  std::string Act() {
    static const std::vector<Key> pool = {
        keys::kLeft,      keys::kRight,  keys::kHome,      keys::kEnd,       keys::kCtrlLeft,
        keys::kCtrlRight, keys::kDel,    keys::kIns,       keys::kIns,       keys::kDown,
        keys::kUp,        keys::kPgDn,   keys::kBackspace, keys::kBackspace, keys::kUnknown,
        keys::kSpace,     keys::kSpace,  Key::Char(','),   Key::Char('1'),   Key::Char('2'),
        Key::Char('3'),   Key::Char('0')};
    const std::string letters = ResidueLetters(p.bench.residue);
    const bool lastLetter = p.bench.lettersPlaced + 1 >= p.bench.targetLetters;
    const auto roll = rng() % 100;
    if (roll < 40 && !lastLetter) {
      char c =
          rng() % 5 != 0 ? letters[rng() % letters.size()] : static_cast<char>('A' + rng() % 26);
      if (rng() % 3 == 0) c = static_cast<char>(c - 'A' + 'a');
      Press(Key::Char(c));
      return Describe(Key::Char(c));
    }
    if (roll < 45) {
      std::string text;
      for (int n = 1 + static_cast<int>(rng() % 4); n > 0 && !letters.empty(); --n)
        text += rng() % 4 == 0 ? ' ' : letters[rng() % letters.size()];
      if (text.empty()) text = "x";
      Paste(text);
      return "<Paste:" + text + ">";
    }
    const Key key = pool[rng() % pool.size()];
    // A pick that would use up the residue is left out, as a last letter.
    if (key.IsDigit() && p.bench.wordPanel.open) {
      const auto& picks = p.bench.drawn.panel.picks;
      const int entry = key.ch() == '0' ? 9 : key.ch() - '1';
      if (entry < static_cast<int>(picks.size()) &&
          picks[static_cast<std::size_t>(entry)].size() >= letters.size())
        return "(no pick)";
    }
    Press(key);
    return Describe(key);
  }
};

struct UndoRun {
  const char* name;
  std::string phrase;
  unsigned seed;
  int sequences, actions;
  unsigned midUndoPercent;  // undos and redos among the actions
  bool panel;
};

[[maybe_unused]] void PrintTo(const UndoRun& run, std::ostream* os) {
  *os << run.name;
}

void RunSequences(const UndoRun& run, unsigned seed) {
  for (int sequence = 0; sequence < run.sequences; ++sequence) {
    Rig r(run.phrase, seed + static_cast<unsigned>(sequence), run.panel);
    const Work first = r.WorkNow();
    // The model: the states an undo goes back to, and a redo forward to.
    std::vector<Seen> undo, redo;
    std::string history;
    for (int a = 0; a < run.actions; ++a) {
      if (r.rng() % 100 < run.midUndoPercent) {
        const bool isUndo = r.rng() % 2 == 0;
        auto& from = isUndo ? undo : redo;
        auto& to = isUndo ? redo : undo;
        const Seen now = r.Now();
        r.Press(isUndo ? kUndo : kRedo);
        history += isUndo ? "<Ctrl+U> " : "<Ctrl+R> ";
        if (from.empty()) {
          ASSERT_EQ(Fault(r.Now(), now), "") << "nothing to do, after " << history;
          continue;
        }
        ASSERT_EQ(Fault(r.Now(), from.back()), "") << run.name << " after " << history;
        from.pop_back();
        to.push_back(now);
        continue;
      }
      const Seen before = r.Now();
      const Work work = r.WorkNow();
      history += r.Act() + " ";
      ASSERT_FALSE(r.Complete()) << history;
      if (r.WorkNow() == work) continue;  // a cursor move, a refused key: no action
      undo.push_back(before);
      redo.clear();
    }
    ASSERT_LE(undo.size(), UndoHistory::kMaxSteps);
    // As many undos as actions: back, state by state, to the first.
    std::vector<Seen> redone;
    while (!undo.empty()) {
      redone.push_back(r.Now());
      r.Press(kUndo);
      ASSERT_EQ(Fault(r.Now(), undo.back()), "") << run.name << " undoing after " << history;
      undo.pop_back();
    }
    ASSERT_TRUE(r.WorkNow() == first) << run.name << " after " << history;
    // And as many redos: forward to the last state.
    while (!redone.empty()) {
      r.Press(kRedo);
      ASSERT_EQ(Fault(r.Now(), redone.back()), "") << run.name << " redoing after " << history;
      redone.pop_back();
    }
  }
}

std::string LongPhrase() {
  std::string phrase;
  while (phrase.size() < 120) phrase += "PERMUTA PAROLE ";
  return phrase.substr(0, 119);
}

constexpr int kParts = 3;

const UndoRun kRuns[] = {
    {"CaneMare", "CANE MARE", 21, 180, 60, 0, false},
    {"CaneMareUndos", "CANE MARE", 22, 180, 80, 15, false},
    {"RomaECitta", "ROMA E CITTA", 23, 150, 100, 10, false},
    {"PanelOpen", "NICCOLO ANCONA RECITATO QUADRO MARE CASA", 24, 60, 80, 10, true},
    {"Phrase39", "LA VITA E BELLA MA IL MARE E PIU BELLO", 25, 60, 120, 5, false},
    {"Letters119", LongPhrase(), 26, 24, 200, 5, false},
};

using UndoCase = std::tuple<UndoRun, int>;

class WorkbenchUndoProperty : public ::testing::TestWithParam<UndoCase> {};

TEST_P(WorkbenchUndoProperty, UndosGoBackAndRedosForwardStateByState) {
  const auto& [run, part] = GetParam();
  UndoRun slice = run;
  slice.sequences = run.sequences / kParts;
  RunSequences(slice, run.seed * 1000 + static_cast<unsigned>(part) * 100);
}

std::string CaseName(const ::testing::TestParamInfo<UndoCase>& c) {
  return std::string(std::get<0>(c.param).name) + "_" + std::to_string(std::get<1>(c.param));
}

INSTANTIATE_TEST_SUITE_P(Phrases, WorkbenchUndoProperty,
                         ::testing::Combine(::testing::ValuesIn(kRuns),
                                            ::testing::Range(0, kParts)),
                         CaseName);

}  // namespace
