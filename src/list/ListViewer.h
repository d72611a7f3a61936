// SPDX-License-Identifier: MIT
// The list shown 8 entries a page: paging, selection, Del, and taking a
// partial entry back to the workbench.
#pragma once

#include <optional>

#include "core/AnagramList.h"

struct Program;

// Returns the partial entry taken back with Enter, for the next workbench,
// or nothing when the user left with Esc.
std::optional<PartialParts> ShowListViewer(Program& p);
