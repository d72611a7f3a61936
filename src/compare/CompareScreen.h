// SPDX-License-Identifier: MIT
// Comparing two words or phrases: the word games that hold between them
// (core/WordGames) and the letters that differ, a line each.
#pragma once

#include "core/ScreenId.h"

struct Program;

// "CONFRONTA DUE PAROLE O FRASI": reads the first and the second on the
// phrase entry's line input and lists what holds between them. Esc goes
// back to the main menu, any other key compares two more; an entry with
// no letter goes back to the main menu too.
ScreenId CompareScreen(Program& p);
