// SPDX-License-Identifier: MIT
// permutaparole --confronta PRIMA SECONDA: the comparison screen's check on
// the command line, for scripts that sift a list of candidates.
#pragma once

#include <ostream>
#include <string_view>

// Writes the games that hold between first and second, one a line, and the
// letters that differ (code page 850 text, as every text of the program:
// the caller hands it to the shell in its charset). Returns the exit
// status: 0 when an anagram, a scarto, a zeppa, a cambio, a scambio, a
// spostamento, a bifronte or an antipodo holds, 1 otherwise.
int RunCompare(std::string_view first, std::string_view second, std::ostream& out);
