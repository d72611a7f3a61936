// SPDX-License-Identifier: MIT
// The view of whole anagrams of the residue (F3 on the workbench): every
// way to use up the residue, the most readable first, found by the word
// help's search while the view is open; the filters on its keys; a digit
// or Enter takes one into the anagram line; "-" and a digit hide a word of
// the highlighted one for the rest of the phrase, "+" shows the hidden words
// again. Esc and F3 go back to the workbench as it was, F2 with the word
// panel open.
#pragma once

#include <string>
#include <vector>

#include "core/WorkbenchState.h"
#include "screen/TextScreen.h"
#include "words/AnagramSearch.h"

struct Program;

// What the view shows, apart from the search's own snapshot.
struct WholeAnagramScreen {
  std::string residue;                 // the residue's letters, in order
  std::vector<std::string> lineWords;  // the words on the anagram line
  AnagramViewState filters;
  int page = 0;        // 0 first
  int selected = 0;    // the highlighted row of the page, 0 first
  std::string notice;  // in place of the results (no dictionary)
  // The frequency file is missing, named (row 18); empty otherwise.
  std::string frequencyNotice;
  // While "-" asks which word to hide: the words of the highlighted
  // anagram it offers, the one of digit 1 first; empty otherwise.
  std::vector<std::string> hiding;
};

// Anagrams on one page of the view.
constexpr int kAnagramsPerPage = 10;

// Runs the view until Esc or a take; the caller draws the workbench again
// (unless the take completed the anagram).
void ShowWholeAnagrams(Program& p);

// The drawing alone: rows 1-24 written whole from the screen and snapshot.
void DrawWholeAnagrams(TextScreen& s, const WholeAnagramScreen& v, const AnagramSnapshot& found);
