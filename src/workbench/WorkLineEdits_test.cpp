// SPDX-License-Identifier: MIT
#include "workbench/WorkLineEdits.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/WorkLineText.h"
#include "workbench/Residue.h"

namespace {

using Mode = WorkbenchMode;
constexpr Mode kSwap = Mode::SwapMoveMode;
constexpr Mode kInsert = Mode::InsertDeleteMode;

// Sets only the four fields it is given. lettersPlaced and residueCompact keep their defaults, so
// a test that needs other values sets them on the returned state.
WorkbenchState Bench(std::string line, int cursor, Mode mode, std::string residue = "") {
  WorkbenchState b;
  b.workLine = std::move(line);
  b.cursorIndex = cursor;
  b.mode = mode;
  b.residue = std::move(residue);
  return b;
}

// An operation that moves characters within the line only.
struct MoveCase {
  const char* name;
  std::string line;
  int cursor;
  // Takes the state alone, since a move neither takes from the residue nor gives back to it. The
  // functions under test can therefore be listed by name.
  std::function<void(WorkbenchState&)> op;
  std::string wantLine;
  int wantCursor;
};

// Each case starts from a fresh state with an empty residue. The mode is checked as well, because
// a move must not change it.
void RunMoves(const std::vector<MoveCase>& cases, Mode mode) {
  for (const auto& c : cases) {
    WorkbenchState b = Bench(c.line, c.cursor, mode);
    c.op(b);
    EXPECT_EQ(b.workLine, c.wantLine) << c.name;
    EXPECT_EQ(b.cursorIndex, c.wantCursor) << c.name;
    EXPECT_EQ(b.mode, mode) << c.name;
  }
}

// Normalizing after the swap decides where the cursor ends. A_BC dragged right from 0 becomes
// _ABC, then ABC with the cursor still on A, and a second pass gives BAC with the cursor at 1. For
// A_ that second pass finds A already last and stops. B_A_C dragged right from 2 becomes B__AC,
// merged to B_AC, so A stays at index 2 and the cursor must not advance.
TEST(WorkLineEdits, Drags) {
  RunMoves(
      {
          {"CANE on N, left", "CANE", 2, DragLeft, "CNAE", 1},
          {"CANE on N, right", "CANE", 2, DragRight, "CAEN", 3},
          {"left on the first character", "CANE", 0, DragLeft, "CANE", 0},
          {"right on the last character", "CANE", 3, DragRight, "CANE", 3},
          {"A_BC on the space, left: the space is dropped", "A_BC", 1, DragLeft, "ABC", 0},
          {"A_BC on A, right: the space goes and A passes B", "A_BC", 0, DragRight, "BAC", 1},
          {"A_ on A, right", "A_", 0, DragRight, "A", 0},
          {"B_A_C on A, right: merged", "B_A_C", 2, DragRight, "B_AC", 2},
          {"B_A_C on A, left: merged", "B_A_C", 2, DragLeft, "BA_C", 1},
          {"a space dragged to the end", "AB_", 2, DragRight, "AB_", 2},
          {"a space dragged right", "A_BC", 1, DragRight, "AB_C", 2},
          {"a space dragged onto another", "A_B_C", 1, DragRight, "AB_C", 1},
      },
      kSwap);
}

TEST(WorkLineEdits, CursorMoves) {
  // Here the cursor stands on a character, so the highest index for CANE is 3.
  RunMoves(
      {
          {"right on the last character", "CANE", 3, CursorRight, "CANE", 3},
          {"end in swap/move", "CANE", 0, CursorEnd, "CANE", 3},
          {"left at the start", "CANE", 0, CursorLeft, "CANE", 0},
          {"home", "CANE", 2, CursorHome, "CANE", 0},
      },
      kSwap);
  // Here the cursor stands in a gap, so the highest index for CANE is 4, one past the last
  // character. On an empty line it is 0, and neither move leaves the start.
  RunMoves(
      {
          {"right after the last character", "CANE", 4, CursorRight, "CANE", 4},
          {"right", "CANE", 3, CursorRight, "CANE", 4},
          {"end in insert/delete", "CANE", 1, CursorEnd, "CANE", 4},
          {"end on an empty line", "", 0, CursorEnd, "", 0},
          {"right on an empty line", "", 0, CursorRight, "", 0},
      },
      kInsert);
}

// Going to swap/move takes one from the cursor, but never below 0; going back adds one. The gap at
// the start therefore does not survive a round trip: 0 stays 0, then becomes 1.
TEST(WorkLineEdits, ModeSwitch) {
  struct Case {
    const char* name;
    std::string line;
    int cursor;
    Mode mode;
    bool switched;
    Mode wantMode;
    int wantCursor;
  };
  const Case cases[] = {
      {"CANE, gap at the end", "CANE", 4, kInsert, true, kSwap, 3},
      {"CANE, on E", "CANE", 3, kSwap, true, kInsert, 4},
      {"gap at the start", "CANE", 0, kInsert, true, kSwap, 0},
      {"on the first character", "CANE", 0, kSwap, true, kInsert, 1},
      {"empty line", "", 0, kInsert, false, kInsert, 0},
  };
  for (const auto& c : cases) {
    WorkbenchState b = Bench(c.line, c.cursor, c.mode);
    EXPECT_EQ(SwitchMode(b), c.switched) << c.name;
    EXPECT_EQ(b.mode, c.wantMode) << c.name;
    EXPECT_EQ(b.cursorIndex, c.wantCursor) << c.name;
  }
}

// In the in-place ANNA case the A at position 4 is taken first, leaving "  N ". The displaced A
// then goes to the earliest free A cell, which gives "A N ". In the compact case AN loses its A
// and gets the displaced one at the end: NA.
TEST(WorkLineEdits, SwapLetter) {
  struct Case {
    const char* name;
    std::string phrase, line;
    int cursor;
    std::string residue;
    bool compact;
    char letter;
    bool changed;
    std::string wantLine, wantResidue;
  };
  const Case cases[] = {
      // CANE + R: phrase CANER, R is at position 5 of the residue.
      {"CANE on A, r", "CANER", "CANE", 1, "    R", false, 'R', true, "CRNE", " A   "},
      {"on a space", "CANER", "CA_NE", 2, "    R", false, 'R', false, "CA_NE", "    R"},
      {"the same letter, in place", "ANNA", "AN", 0, "  NA", false, 'A', true, "AN", "A N "},
      {"the same letter, compact", "ANNA", "AN", 0, "AN", true, 'A', true, "AN", "NA"},
      {"compact: the displaced letter is appended", "CANER", "CANE", 1, "R", true, 'R', true,
       "CRNE", "A"},
  };
  for (const auto& c : cases) {
    WorkbenchState b = Bench(c.line, c.cursor, kSwap, c.residue);
    b.residueCompact = c.compact;
    // A count no real line here could have: a refused swap must leave it alone, while a successful
    // one must replace it with a fresh count.
    b.lettersPlaced = 99;
    // The position is looked up in the residue as it stood before the swap, as SwapLetter
    // requires.
    EXPECT_EQ(SwapLetter(b, c.phrase, c.letter, FindInResidue(c.residue, c.letter)), c.changed)
        << c.name;
    EXPECT_EQ(b.workLine, c.wantLine) << c.name;
    EXPECT_EQ(b.residue, c.wantResidue) << c.name;
    EXPECT_EQ(b.cursorIndex, c.cursor) << c.name;
    EXPECT_EQ(b.lettersPlaced, c.changed ? CountLetters(c.wantLine) : 99) << c.name;
  }
}

TEST(WorkLineEdits, InsertLetterWritesLeftToRight) {
  WorkbenchState b = Bench("", 0, kInsert, "ROMA");
  InsertLetter(b, 'R', FindInResidue(b.residue, 'R'));
  InsertLetter(b, 'O', FindInResidue(b.residue, 'O'));
  EXPECT_EQ(b.workLine, "RO");
  EXPECT_EQ(b.cursorIndex, 2);
  EXPECT_EQ(b.residue, "  MA");
  EXPECT_EQ(b.lettersPlaced, 2);
  // Back to the gap between R and O, to show that an insert pushes the rest of the line right. M
  // is at position 3 of "  MA", as taken letters leave blanks behind.
  b.cursorIndex = 1;
  InsertLetter(b, 'M', 3);
  EXPECT_EQ(b.workLine, "RMO");
  EXPECT_EQ(b.cursorIndex, 2);
}

// The residue is empty in these cases, so room for letters to come plays no part. The refusals
// come from the mode, the start of the line or a neighbouring "_".
TEST(WorkLineEdits, InsertSpace) {
  struct Case {
    const char* name;
    std::string line;
    int cursor;
    Mode mode;
    bool inserted;
    std::string wantLine;
    int wantCursor;
  };
  const Case cases[] = {
      {"RO, gap at 0", "RO", 0, kInsert, false, "RO", 0},
      {"RO, gap at the end", "RO", 2, kInsert, true, "RO_", 3},
      {"RO_, a second space", "RO_", 3, kInsert, false, "RO_", 3},
      {"RO, between R and O", "RO", 1, kInsert, true, "R_O", 2},
      {"R_O, after the space", "R_O", 2, kInsert, false, "R_O", 2},
      {"R_O, before the space", "R_O", 1, kInsert, false, "R_O", 1},
      {"swap/move mode", "RO", 1, kSwap, false, "RO", 1},
  };
  for (const auto& c : cases) {
    WorkbenchState b = Bench(c.line, c.cursor, c.mode);
    EXPECT_EQ(InsertSpace(b), c.inserted) << c.name;
    EXPECT_EQ(b.workLine, c.wantLine) << c.name;
    EXPECT_EQ(b.cursorIndex, c.wantCursor) << c.name;
  }
}

TEST(WorkLineEdits, InsertSpaceKeepsRoomForTheLettersToCome) {
  // 100 letters placed with 58 spaces between them, one letter still in the
  // residue: 158 + the letter = 159, so no space may be added.
  std::string line;
  // Rounds 1 to 58 add "_A" and the other 42 add "A", so everything from index 117 on is letters
  // without a space.
  for (int i = 0; i < 100; ++i) line += i < 59 && i > 0 ? "_A" : "A";
  ASSERT_EQ(line.size(), 158u);
  // The blanks around B are not letters to come, so only one cell is reserved: 158 + 1 + 1 = 160
  // is too long.
  WorkbenchState b = Bench(line, 158, kInsert, " B ");
  EXPECT_FALSE(InsertSpace(b));
  EXPECT_EQ(b.workLine.size(), 158u);
  // Without the letter to come, one more space fits, and then no more.
  b.residue = "   ";
  EXPECT_TRUE(InsertSpace(b));
  EXPECT_EQ(b.workLine.size(), 159u);
  // At the end the new "_" would itself cause a refusal; here only the length can.
  b.cursorIndex = 130;  // between two letters
  EXPECT_FALSE(InsertSpace(b));
  EXPECT_EQ(b.workLine.size(), 159u);
}

// The cursor is right only if normalizing is allowed for. Backspace after A in A_B leaves _B, then
// B, with the cursor at 0. Del before B in A_B_C leaves A__C, then A_C, with the cursor still at
// 2.
TEST(WorkLineEdits, Deletes) {
  struct Case {
    const char* name;
    std::string phrase, line;
    int cursor;
    std::string residue;
    bool after;  // Del, else Backspace
    // False when a "_" was removed: the line changed but the residue did not.
    bool gaveBack;
    std::string wantLine;
    int wantCursor;
    std::string wantResidue;
  };
  const Case cases[] = {
      {"CASA, Backspace at the end", "CASA", "CASA", 4, "    ", false, true, "CAS", 3, " A  "},
      {"A_B, Del at 0: the leading space goes", "AB", "A_B", 0, "  ", true, true, "B", 0, "A "},
      {"A_B, Backspace after A", "AB", "A_B", 1, "  ", false, true, "B", 0, "A "},
      {"A_B_C, Del before B", "ABC", "A_B_C", 2, "   ", true, true, "A_C", 2, " B "},
      {"A_B_C, Backspace after B", "ABC", "A_B_C", 3, "   ", false, true, "A_C", 2, " B "},
      {"AB_C, Del on the space", "ABC", "AB_C", 2, "   ", true, false, "ABC", 2, "   "},
      {"AB_, Backspace on the space", "AB", "AB_", 3, "  ", false, false, "AB", 2, "  "},
      {"ANNA, the earliest free A", "ANNA", "AA", 1, " NN ", false, true, "A", 0, "ANN "},
  };
  for (const auto& c : cases) {
    WorkbenchState b = Bench(c.line, c.cursor, kInsert, c.residue);
    const bool gaveBack = c.after ? DeleteAfter(b, c.phrase) : DeleteBefore(b, c.phrase);
    EXPECT_EQ(gaveBack, c.gaveBack) << c.name;
    EXPECT_EQ(b.workLine, c.wantLine) << c.name;
    EXPECT_EQ(b.cursorIndex, c.wantCursor) << c.name;
    EXPECT_EQ(b.residue, c.wantResidue) << c.name;
    EXPECT_EQ(b.lettersPlaced, CountLetters(c.wantLine)) << c.name;
  }
}

// A compact residue ignores the phrase's order: the blank in "A O" closes up and N goes to the
// end, although N is the phrase's first letter.
TEST(WorkLineEdits, DeleteAfterGivesBackToACompactResidue) {
  WorkbenchState b = Bench("N", 0, kInsert, "A O");
  b.residueCompact = true;
  EXPECT_TRUE(DeleteAfter(b, "NOA"));
  EXPECT_EQ(b.residue, "AON");
  EXPECT_EQ(b.workLine, "");
}

}  // namespace
