// SPDX-License-Identifier: MIT
// "MODIFICA LA FRASE": editing the phrase in place.
#pragma once

#include "core/ScreenId.h"

struct Program;

// Edits a copy of the phrase; Enter confirms (the list is dropped), Esc
// goes back to the screen named by back, which the editor was opened from,
// with the partial waiting for the workbench; a new phrase leaves it behind.
Route PhraseEditor(Program& p, ScreenId back, std::optional<PartialParts> waiting = std::nullopt);
