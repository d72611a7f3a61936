// SPDX-License-Identifier: MIT
// The screens that frame the work: start-up, the main menu, the two phrase
// screens, the goodbye screen and the whole-program restart.
#pragma once

#include <functional>

#include "core/ScreenId.h"

struct Program;

// The start-up sequence: counts the .ANA files, seeds the random source,
// clears the screen and sets the blanking width; then the main menu.
ScreenId StartUp(Program& p);
ScreenId MainMenu(Program& p);
// The partial waiting for the workbench goes on to it, and to the editor
// and back; the main menu leaves it behind.
Route PhraseScreen(Program& p, std::optional<PartialParts> waiting = std::nullopt);
// A partial taken back in the list viewer goes with the route.
Route LoadedFileScreen(Program& p);
ScreenId GoodbyeScreen(Program& p);
// At start, when a program that has ended left unsaved work in the folder:
// what was found, taken back (to the screen it was done on) or let go.
ScreenId RecoveryScreen(Program& p);
// Resets the whole program state and runs the start-up sequence again.
ScreenId RestartProgram(Program& p);

// Runs the program from start-up until it ends.
void RunProgram(Program& p);
// The same, with start's route in place of the main menu (the command
// line's file or phrase).
void RunProgramFrom(Program& p, const std::function<Route(Program&)>& start);
// Runs the screens from the given one on (tests start from any screen);
// from is the screen that would have named it, which the phrase editor
// goes back to.
void RunScreens(Program& p, ScreenId first, ScreenId from = ScreenId::StartUp);
// ... from the route first gives, once the run has begun.
void RunScreens(Program& p, const std::function<Route()>& first, ScreenId from);
