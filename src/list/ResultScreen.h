// SPDX-License-Identifier: MIT
// The result screen that follows the workbench, with its menus.
#pragma once

#include "core/ScreenId.h"

struct Program;

// Shows the PendingAnagram (complete or partial) and the result menu for
// the current list and file state; a partial taken back in the list viewer
// goes with the route.
Route ResultScreen(Program& p);
// Work starts over on the phrase of slot 0: a full list is dropped first
// (then the phrase screen), after the unsaved-work warning when it is in no
// file; otherwise the workbench. The partial waiting for the workbench goes
// on with the route.
Route StartOverSamePhrase(Program& p, std::optional<PartialParts> waiting = std::nullopt);
