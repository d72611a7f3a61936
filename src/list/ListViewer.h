// The list shown 8 entries a page: paging, selection, Del, and taking a
// partial entry back to the workbench.
#pragma once

struct Program;
struct ListFileFlows;

// Returns when the user leaves; resumePartial then tells whether a partial
// entry was taken back (its parts are in the PendingAnagram).
void ShowListViewer(Program& p);
// The same, rewriting the file after a delete through the given flows.
void ShowListViewer(Program& p, const ListFileFlows& flows);
