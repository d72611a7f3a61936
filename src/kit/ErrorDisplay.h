// SPDX-License-Identifier: MIT
// How a failure looks on the screen: a notice on row 1 that waits for a
// key, and the line a fatal error leaves where the cursor stands. What is
// said, and whether the program goes on, is the caller's to decide.
#pragma once

#include <string_view>

#include "kit/Console.h"

// Row 1 blanked and text shown there as a message, then a wait for one key:
// how every recoverable failure is told.
void ShowRowOneMessage(Console& con, std::string_view text);

// The line of a fatal error: at the cursor, in the current colours, as one
// piece, and the line ended.
void WriteErrorLine(Console& con, std::string_view line);
