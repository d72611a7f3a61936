// SPDX-License-Identifier: MIT
// The one-line input of the phrase entry and the file name entry: writes
// the prompt "? ", echoes what is typed (running on over the next rows),
// takes back a character with Backspace and ends at Enter, leaving the
// cursor at column 1 of the next row.
#pragma once

#include <string>

#include "kit/Console.h"

constexpr std::size_t kLineInputMax = 255;

// Returns the typed line as code page 850 text. Only printable characters
// are taken. A paste is typed as its characters, its line breaks as
// blanks: it never ends the line.
std::string ReadLine(Console& con, std::size_t maxLength = kLineInputMax);
