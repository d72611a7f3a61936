// SPDX-License-Identifier: MIT
// Text operations shared by the phrase, the workbench and the list.
#pragma once

#include <string>
#include <string_view>

// The text with every space removed.
std::string StripSpaces(std::string_view text);
// The text with every run of two or more c shortened to a single c.
std::string CollapseRuns(std::string_view text, char c);
// The text with its leading and trailing spaces removed.
std::string TrimSpaces(std::string_view text);
// The text with a-z turned to A-Z (other characters unchanged).
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// A file name in capitals, or in lower case: A-Z and the accented letters
// of code page 850 that have both forms (è and È, ç and Ç ...).
std::string NameInCapitals(std::string_view name);
std::string NameInLowerCase(std::string_view name);
// A file name as a message shows it: in capitals and, when it is longer
// than room columns, shortened in the middle with "..." so that its start
// and its end (the ".ANA") stay and the message keeps to its rows.
std::string NameInRoom(std::string_view name, std::size_t room);

// Names that differ only in letter case (accented letters included) are
// one file.
bool SameFileName(std::string_view a, std::string_view b);
