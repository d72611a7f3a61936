// SPDX-License-Identifier: MIT
// The workbench's key dispatch: one key, in the order the workbench tests
// keys, applied to the state, with the redraws of the residue, the phrase
// rows and the key-help box that the key calls for. The anagram line itself
// is drawn by the loop on every pass.
#pragma once

#include <string>
#include <vector>

#include "platform/Key.h"

struct Program;

enum class KeyOutcome {
  Invalid,  // the invalid-key notice; nothing changed
  Handled,  // done, or accepted with nothing to do
  Enter,    // "riparti con la STESSA frase"
  CtrlEnter,
  Esc,
};

// Handles one key (F1 is the loop's). Letters and Space are handled here
// too: a letter the residue does not hold is Invalid. F2 opens and closes
// the word panel; while it is open the digits, Tab and Shift+Tab are its
// keys, and the panel follows every change of the residue and the prefix.
KeyOutcome DispatchKey(Program& p, const Key& key);

// Where a pick is typed: at the cursor (the panel's words), or at the end
// of the line after a space (a whole anagram of the view).
enum class PickAt { Cursor, LineEnd };
// Types a whole pick (a word of the panel, or the words of an anagram of
// the view) into the gap in insert/delete mode, as the keys would: each
// word's letters, then a blank where one may stand and a word follows or
// letters are left to place. Stops at a letter the residue does not hold.
// Every pick comes through here, as one action for undo.
void TypePick(Program& p, const std::vector<std::string>& words, PickAt at);

// Up: the residue in alphabetical order, drawn in light green.
void SortResidue(Program& p);
// Down: the residue in a random order.
void ShuffleResidue(Program& p);
