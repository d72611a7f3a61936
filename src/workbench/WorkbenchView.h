// SPDX-License-Identifier: MIT
// Drawing the workbench: the residue on rows 1-4, the anagram line on rows
// 6-7 with the cursor, and the key-help box on rows 10-24. Each piece draws
// only its own rows, so a key costs only what it changed.
#pragma once

struct Program;

// The whole screen from the state: status line, the plain residue, the
// key-help box. Rows 1-2 stay blank and the split form waits for the next
// residue redraw; both flags keep their values.
void DrawWorkbench(Program& p);
// Rows 6-7: the WorkLine in yellow with the gap mark of the mode.
void DrawWorkLine(Program& p);
// The visible cursor on its cell, full block in swap/move mode, lower half
// in insert/delete mode.
void PlaceCursor(Program& p);
// Rows 10-24: the keys of the current mode.
void DrawKeyHelp(Program& p);
// Rows 3-4: the residue as stored, or vowels over consonants; light green
// when it was just sorted.
void RedrawResidue(Program& p, bool sorted = false);
// PgUp: shows the phrase on rows 1-2 in the colours in force, or blanks them.
void ToggleSourcePhrase(Program& p);
