// SPDX-License-Identifier: MIT
// The list shown 8 entries a page: paging, selection, Del, and taking a
// partial entry back to the workbench.
#pragma once

struct Program;

enum class ViewerEnd {
  Left,              // Esc
  PartialTakenBack,  // Enter on a partial entry: its parts are in the PendingAnagram,
                     // and resumePartial is set for the workbench
};

// Returns how the user left.
ViewerEnd ShowListViewer(Program& p);
