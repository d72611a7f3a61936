// SPDX-License-Identifier: MIT
// The list exported as a plain text file named after the time of day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Program;

// "090503.txt" for the time of day "09:05:03".
std::string ExportFileName(std::string_view timeOfDay);
// The lines of the export file (without their CR LF) for slots 0..n, with
// the date ("mm-dd-yyyy") and time ("hh:mm:ss") of its making.
std::vector<std::string> ExportLines(const std::vector<std::string>& slots, std::string_view date,
                                     std::string_view time);

// Writes the export under its time-of-day name, or under a free name made
// from it when that one is taken ("090503-2.txt"): an older file is never
// overwritten. Tells the name on row 22, or the error on row 1.
void ExportListAsText(Program& p);
