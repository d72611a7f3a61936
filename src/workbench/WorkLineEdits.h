// SPDX-License-Identifier: MIT
// The editing operations of both workbench modes and the cursor moves, as
// pure operations on the WorkbenchState. None of them draws: the key
// dispatch redraws what they changed.
//
// After each of them the WorkLine does not start with "_", never holds two
// "_" side by side, and keeps at most kMaxWorkLineLength characters; the
// letters of WorkLine and residue together stay the phrase's letters.
#pragma once

#include <string_view>

#include "core/Constants.h"
#include "core/WorkbenchState.h"

// --- swap/move mode: the cursor stands on a character -------------------

// Exchanges the character under the cursor for the residue's letter at
// position (1-based). Does nothing on a "_". Returns whether the residue
// changed.
bool SwapLetter(WorkbenchState& b, std::string_view sourcePhrase, char letter, int position);
// Drags the character under the cursor one place left / right; the cursor
// goes with it.
void DragLeft(WorkbenchState& b);
void DragRight(WorkbenchState& b);

// --- insert/delete mode: the cursor stands in a gap ----------------------

// Puts the residue's letter at position (1-based) into the gap.
void InsertLetter(WorkbenchState& b, char letter, int position);
// Puts a "_" into the gap. Refused (false), with nothing changed, in
// swap/move mode, at the start, next to a "_", and when the line could no
// longer take all the letters still in the residue.
bool InsertSpace(WorkbenchState& b);
// Removes the character after / before the gap; a letter goes back to the
// residue. Return whether the residue changed.
bool DeleteAfter(WorkbenchState& b, std::string_view sourcePhrase);
bool DeleteBefore(WorkbenchState& b, std::string_view sourcePhrase);

// --- both modes ----------------------------------------------------------

// Ins: the other mode, the cursor keeping its place on the screen. Refused
// (false) on an empty WorkLine.
bool SwitchMode(WorkbenchState& b);
void CursorRight(WorkbenchState& b);
void CursorLeft(WorkbenchState& b);
void CursorHome(WorkbenchState& b);
void CursorEnd(WorkbenchState& b);
// The highest cursorIndex of the mode: on the last character, or after it.
int LastCursorIndex(const WorkbenchState& b);
