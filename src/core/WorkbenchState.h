// SPDX-License-Identifier: MIT
// The workbench: the anagram line being built, the residue of unused
// letters, the cursor and the display flags; beside them, what the screen
// last showed of them.
#pragma once

#include <string>
#include <vector>

enum class WorkbenchMode { SwapMoveMode = 0, InsertDeleteMode = 1 };

// The work as the user sees it: the line with its cursor and mode, the
// residue and how it is shown. It is what undo takes back and the recovery
// file keeps: a field added here is in both.
struct WorkbenchWork {
  std::string workLine;  // capital letters and "_" for a space
  std::string residue;   // capital letters and blanks
  int cursorIndex = 0;   // swap/move: on a character; insert/delete: in a gap
  WorkbenchMode mode = WorkbenchMode::InsertDeleteMode;
  bool splitVowels = false;
  bool residueCompact = false;
  // The residue was last drawn just sorted, in light green.
  bool residueSorted = false;

  friend bool operator==(const WorkbenchWork&, const WorkbenchWork&) = default;
  // The same work, wherever the cursor stands: moving the cursor alone is
  // no action of its own.
  bool SameWork(const WorkbenchWork& other) const;
};

// The panel of words that fit the residue, opened and closed with F2.
struct WordPanelState {
  bool open = false;
  int page = 0;  // 0 first
  // "-" was pressed: the next digit hides its word.
  bool hiding = false;
  // PAROLE.TXT was read anew when the panel opened: while it stays open its
  // notice has the bottom row, before the residue's signal.
  bool fileNoticeFirst = false;
};

// The filters of the view of whole anagrams (F3), kept while the
// workbench runs.
struct AnagramViewState {
  int maxWords = 0;          // at most this many words; 0: any number
  int minLength = 2;         // letters of each word, at least
  bool names = true;         // names may be used
  bool phraseWords = false;  // the phrase's own words may be used
  bool rudeWords = false;    // vulgar and offensive words may be used (the panel's too)
};

// One row of a box, written whole in one colour.
struct ColoredRow {
  int fg = 0;
  int bg = 0;
  std::string text;
};

// What the open word panel shows, worked out by the key handling for the
// workbench as it then stood; the drawing only writes its rows.
struct WordPanelView {
  // What it was worked out for: the residue's letters in alphabetical
  // order, the prefix at the gap and whether the gap stood inside a word.
  // A key that changes none of them leaves the panel alone.
  bool computed = false;
  std::string letters;
  std::string prefix;
  bool insideWord = false;
  int pages = 0;
  // The entries of the page: the letters a digit adds, 1 to 9 then 0, and
  // their whole words.
  std::vector<std::string> picks;
  std::vector<std::string> words;
  std::vector<ColoredRow> rows;  // rows 10-24, top first
};

// What was last drawn of the workbench, apart from the work itself.
struct WorkbenchDrawn {
  // Cells the anagram line (with its gap mark) took when it was last drawn:
  // once past the 40 columns that short phrases blank, the next drawing
  // blanks the full width.
  int lineLength = 0;
  WordPanelView panel;
};

struct WorkbenchState : WorkbenchWork {
  int lettersPlaced = 0;
  int targetLetters = 0;
  bool showSourcePhrase = false;
  // Closed on entry, unless the workbench was last left by Enter or
  // Ctrl+Enter with the panel open (reopenWordPanel): it then opens again.
  WordPanelState wordPanel;
  bool reopenWordPanel = false;
  AnagramViewState anagramView;
  WorkbenchDrawn drawn;
};
