// SPDX-License-Identifier: MIT
// The file name entry and the two folder warnings.
#pragma once

#include <string>
#include <string_view>

class Console;
struct Program;

enum class NameCheck { Ok, TooLong, BadChar };

// Asks for a file name in browseMode; leaves the answer in fileName: "",
// "$", "$$" or a checked base name without extension.
void FileNameEntry(Program& p);
// TooLong above 8 characters; BadChar for a forbidden character or a blank
// at either end; Ok otherwise.
NameCheck CheckFileName(std::string_view name);
// The message that refuses name as a file name, "" when it is fine (the
// entry shows it on row 15, the browser's rename on row 24).
std::string_view NameRefusal(std::string_view name);
// Reads a name on row, blanked first, with an underline cursor, in white
// on black (the name entry's row 10, the rename prompt's row 23).
std::string ReadNameAnswer(Console& con, int row);
// "$" or "$$": the answer asks for the folder browser rather than a file.
bool IsBrowseRequest(std::string_view answer);
// The folder holds 90 .ANA files; draws rows 15-20, no key wait.
void FolderFullWarning(Program& p);
// The folder holds no .ANA file; draws rows 15 and 17, no key wait.
void NoFilesWarning(Program& p);
