// SPDX-License-Identifier: MIT
// The help pages: the thirteen of the screens, page 14 for the word panel
// of the workbench, 15 for the recovery of unsaved work, 16 for the whole
// anagrams of the residue and 17 for the comparison of two words or
// phrases.
#pragma once

class Console;

// Each help page by what it explains, numbered as its title shows it.
enum class HelpPageId {
  MainMenu = 1,
  UnsavedPhrase = 2,  // the phrase screen of a phrase in no file
  SavedPhrase = 3,    // the phrase screen of a phrase in a file
  LoadedPhrase = 4,   // a file loaded with no anagram
  LoadedList = 5,     // a file loaded with its list
  ResultMenu = 6,
  ListViewer = 7,
  SwapMoveMode = 8,  // the workbench in each of its two modes
  InsertDeleteMode = 9,
  BrowserLoad = 10,  // the folder browser when loading and when saving
  BrowserSave = 11,
  UnsavedWork = 12,
  PhraseEditor = 13,
  WordPanel = 14,      // the workbench with its word panel open
  Recovery = 15,       // the work an ended program left, found at start
  WholeAnagrams = 16,  // the view of whole anagrams of the residue (F3)
  Compare = 17,        // two words or phrases and the word games between them
};

// Draws the page over the whole screen, waits for any key, and leaves white
// on black; the caller then draws its own screen again completely.
void ShowHelpPage(Console& con, HelpPageId page);
