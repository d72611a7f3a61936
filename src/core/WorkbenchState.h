// The workbench: the anagram line being built, the residue of unused
// letters, the cursor and the display flags.
#pragma once

#include <string>

enum class WorkbenchMode { SwapMoveMode = 0, InsertDeleteMode = 1 };

struct WorkbenchState {
  std::string workLine;  // capital letters and "_" for a space
  std::string residue;   // capital letters and blanks
  int cursorIndex = 0;   // swap/move: on a character; insert/delete: in a gap
  WorkbenchMode mode = WorkbenchMode::InsertDeleteMode;
  int lettersPlaced = 0;
  int targetLetters = 0;
  bool showSourcePhrase = false;
  bool splitVowels = false;
  bool residueCompact = false;
  // Cells the anagram line (with its gap mark) took when it was last drawn:
  // once past the 40 columns that short phrases blank, the next drawing
  // blanks the full width.
  int drawnLength = 0;
};
