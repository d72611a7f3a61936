// SPDX-License-Identifier: MIT
#include "core/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A state told apart by its line alone.
WorkbenchWork State(const std::string& line, int cursor = 0) {
  WorkbenchWork s;
  s.workLine = line;
  s.cursorIndex = cursor;
  return s;
}

// Undoes (u) and redoes (r) from current, as the workbench does: each call
// hands over the state shown and shows the one it returns. Returns the
// lines shown, "-" where there was nothing to undo or redo.
std::string Walk(UndoHistory& h, WorkbenchWork& current, const std::string& moves) {
  std::string shown;
  for (const char m : moves) {
    const auto to = m == 'u' ? h.Undo(current) : h.Redo(current);
    if (to) current = *to;
    shown += (to ? current.workLine : std::string("-")) + " ";
  }
  return shown;
}

TEST(UndoHistory, UndoesAndRedoesStepByStep) {
  UndoHistory h;
  WorkbenchWork current = State("");
  for (const char* line : {"C", "CA", "CAN"}) {
    h.Record(current);
    current = State(line);
  }
  EXPECT_EQ(h.UndoSteps(), 3u);
  const struct {
    const char* moves;
    const char* shown;
  } cases[] = {
      {"u", "CA "},
      {"uuu", "CA C  "},
      {"uuuu", "CA C  - "},
      {"uur", "CA C CA "},
      {"uuurrr", "CA C  C CA CAN "},
      {"uuurrrr", "CA C  C CA CAN - "},
      {"r", "- "},
  };
  for (const auto& c : cases) {
    UndoHistory copy = h;
    WorkbenchWork at = current;
    EXPECT_EQ(Walk(copy, at, c.moves), c.shown) << c.moves;
  }
}

TEST(UndoHistory, ANewActionDropsWhatCouldBeRedone) {
  UndoHistory h;
  WorkbenchWork current = State("A");
  h.Record(State(""));
  EXPECT_EQ(Walk(h, current, "u"), " ");
  h.Record(current);
  current = State("B");
  EXPECT_EQ(h.RedoSteps(), 0u);
  EXPECT_EQ(Walk(h, current, "rur"),
            "- "
            " B ");
}

TEST(UndoHistory, KeepsTheLastStepsUpToItsLimit) {
  UndoHistory h;
  const int actions = static_cast<int>(UndoHistory::kMaxSteps) + 30;
  for (int i = 0; i < actions; ++i) h.Record(State(std::to_string(i)));
  ASSERT_GE(UndoHistory::kMaxSteps, 200u);
  EXPECT_EQ(h.UndoSteps(), UndoHistory::kMaxSteps);
  WorkbenchWork current = State("now");
  std::optional<WorkbenchWork> last;
  for (std::size_t i = 0; i < UndoHistory::kMaxSteps; ++i) last = h.Undo(current);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->workLine, "30");  // the oldest 30 went
  EXPECT_FALSE(h.Undo(current));
}

TEST(UndoHistory, APasteIsOneStepUntilItEnds) {
  UndoHistory h;
  h.RecordPasted(State(""));
  h.RecordPasted(State("A"));
  h.RecordPasted(State("AB"));
  EXPECT_EQ(h.UndoSteps(), 1u);
  EXPECT_TRUE(h.PasteOpen());
  h.EndPaste(State("ABC"));
  EXPECT_FALSE(h.PasteOpen());
  h.RecordPasted(State("ABC"));  // the next paste
  h.RecordPasted(State("ABCD"));
  h.Record(State("ABCDE"));         // a key typed
  h.RecordPasted(State("ABCDEF"));  // and a paste after it
  EXPECT_EQ(h.UndoSteps(), 4u);
  WorkbenchWork current = State("ABCDEFG");
  EXPECT_EQ(Walk(h, current, "uuuu"), "ABCDEF ABCDE ABC  ");
  // An undo closes the paste's step too.
  h.RecordPasted(State("X"));
  EXPECT_EQ(Walk(h, current, "u"), "X ");
  h.RecordPasted(State("Y"));
  EXPECT_EQ(h.UndoSteps(), 1u);
}

TEST(UndoHistory, APasteThatLeftTheWorkAsItWasIsNoStep) {
  // A swap and its swap back in one paste: the line as before, the cursor
  // elsewhere.
  UndoHistory h;
  h.Record(State(""));
  h.RecordPasted(State("CANE", 1));
  h.RecordPasted(State("CONE", 1));
  h.EndPaste(State("CANE", 2));
  EXPECT_EQ(h.UndoSteps(), 1u);
  // Ending a paste twice, or with none open, changes nothing.
  h.EndPaste(State("X"));
  EXPECT_EQ(h.UndoSteps(), 1u);
}

TEST(UndoHistory, TheRestartWithTheSamePhraseIsOneMoreStep) {
  const WorkbenchWork fresh = State("");
  UndoHistory h;
  h.Record(State(""));
  h.Record(State("R"));
  h.Restarting(State("RO", 2));
  h.Entered(fresh);
  EXPECT_EQ(h.UndoSteps(), 3u);
  WorkbenchWork current = fresh;
  EXPECT_EQ(Walk(h, current, "uuur"), "RO R  R ");
  EXPECT_EQ(current.workLine, "R");

  // A restart that changed nothing is no step, and keeps the history.
  UndoHistory same;
  same.Record(State("A"));
  same.Restarting(State("", 0));
  same.Entered(fresh);
  EXPECT_EQ(same.UndoSteps(), 1u);

  // Any other entry starts afresh, and a restart waits for one entry only.
  UndoHistory other;
  other.Record(State("A"));
  other.Entered(fresh);
  EXPECT_EQ(other.UndoSteps(), 0u);
  other.Restarting(State("B"));
  other.Entered(fresh);
  other.Entered(fresh);
  EXPECT_EQ(other.UndoSteps(), 0u);
  other.Restarting(State("B"));
  other.Clear();
  other.Entered(fresh);
  EXPECT_EQ(other.UndoSteps(), 0u);
}

TEST(WorkbenchWork, TheSameWorkWhereverTheCursorStands) {
  WorkbenchWork a = State("CA_NE", 1);
  const struct {
    const char* what;
    void (*change)(WorkbenchWork&);
    bool same;
  } cases[] = {
      {"the cursor", [](WorkbenchWork& s) { s.cursorIndex = 4; }, true},
      {"the line", [](WorkbenchWork& s) { s.workLine = "CANE"; }, false},
      {"the residue", [](WorkbenchWork& s) { s.residue = "R"; }, false},
      {"the mode", [](WorkbenchWork& s) { s.mode = WorkbenchMode::SwapMoveMode; }, false},
      {"the split", [](WorkbenchWork& s) { s.splitVowels = true; }, false},
      {"compact", [](WorkbenchWork& s) { s.residueCompact = true; }, false},
      {"sorted", [](WorkbenchWork& s) { s.residueSorted = true; }, false},
  };
  for (const auto& c : cases) {
    WorkbenchWork b = a;
    c.change(b);
    EXPECT_EQ(a.SameWork(b), c.same) << c.what;
  }
}

TEST(WorkbenchWork, RestorePutsBackTheWorkAndCountsItsLetters) {
  WorkbenchState b;
  b.workLine = "X";
  b.showSourcePhrase = true;
  b.wordPanel.open = true;
  b.targetLetters = 9;
  WorkbenchWork s = State("CA_NE", 3);
  s.residue = " R ";
  s.mode = WorkbenchMode::SwapMoveMode;
  s.splitVowels = s.residueCompact = s.residueSorted = true;
  Restore(b, s);
  EXPECT_EQ(SnapshotOf(b), s);
  EXPECT_EQ(b.lettersPlaced, 4);
  // The rest is not the history's.
  EXPECT_TRUE(b.showSourcePhrase);
  EXPECT_TRUE(b.wordPanel.open);
  EXPECT_EQ(b.targetLetters, 9);
}

}  // namespace
