// SPDX-License-Identifier: MIT
// Typing a new phrase; core/NormalizePhrase turns it into the phrase to
// anagram: capital letters A-Z and single blanks.
#pragma once

#include "core/ScreenId.h"

struct Program;

// "NUOVA FRASE DA ANAGRAMMARE": reads one line; the phrase screen follows,
// or the main menu when nothing is left of the line.
ScreenId NewPhraseScreen(Program& p);
