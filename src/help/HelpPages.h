// The thirteen help pages.
#pragma once

class Console;

// Draws help page 1-13 over the whole screen, waits for any key, and leaves
// white on black; the caller then draws its own screen again completely.
void ShowHelpPage(Console& con, int page);
