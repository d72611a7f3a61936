// SPDX-License-Identifier: MIT
// "MODIFICA LA FRASE": editing the phrase in place.
#pragma once

#include "core/ScreenId.h"

struct Program;

// Edits a copy of the phrase; Enter confirms (the list is dropped), Esc
// goes back to the screen that editorReturn names.
ScreenId PhraseEditor(Program& p);
