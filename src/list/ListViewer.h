// SPDX-License-Identifier: MIT
// The list shown 8 entries a page: paging, selection, Del, and taking a
// partial entry back to the workbench.
#pragma once

struct Program;

// Returns when the user leaves; resumePartial then tells whether a partial
// entry was taken back (its parts are in the PendingAnagram).
void ShowListViewer(Program& p);
