// The workbench: the screen on which an anagram is built.
#pragma once

#include "app/ScreenId.h"

struct Program;

// Sets up the workbench (fresh, or resuming the partial that resumePartial
// names) and runs its key loop until an exit.
ScreenId EnterWorkbench(Program& p);
// Draws the whole workbench again from its state and resumes the loop.
ScreenId RedrawWorkbench(Program& p);
