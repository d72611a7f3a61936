// SPDX-License-Identifier: MIT
// The workbench: the screen on which an anagram is built.
#pragma once

#include <optional>

#include "core/ScreenId.h"

struct Program;

// Sets up the workbench (fresh, or resuming the partial taken back from the
// list) and runs its key loop until an exit: the result screen (complete,
// or Esc with a partial), a restart (Esc on an empty line), the phrase
// screen or a fresh workbench (Enter), the phrase editor (Ctrl+Enter).
ScreenId EnterWorkbench(Program& p, const std::optional<PartialParts>& partial = std::nullopt);
// Draws the whole workbench again from its state and resumes the loop.
ScreenId RedrawWorkbench(Program& p);
// The anagram just completed taken back (Ctrl+U on its result screen): the
// workbench as it stood before the action that completed it (a take from
// the view, a pick, the last letter), drawn whole; Ctrl+R there redoes it.
ScreenId UndoOnWorkbench(Program& p);

// The entry's set-up alone, without drawing: the state from the phrase or
// the partial, the list and file states, the blanking width.
void SetUpWorkbench(Program& p, const std::optional<PartialParts>& partial = std::nullopt);
