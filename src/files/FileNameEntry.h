// The file name entry and the two folder warnings.
#pragma once

#include <string_view>

struct Program;

enum class NameCheck { Ok = 0, TooLong = 1, BadChar = 2 };

// The two messages of a refused name (the entry shows them on row 15, the
// browser's rename on row 24).
inline constexpr std::string_view kNameTooLongText = "    Il nome \x8A troppo lungo (> 8) !!    ";
inline constexpr std::string_view kNameBadCharText =
    "     Il nome contiene caratteri non consentiti !     ";

// Asks for a file name in browseMode; leaves the answer in fileName: "",
// "$", "$$" or a checked base name without extension.
void FileNameEntry(Program& p);
NameCheck CheckFileName(std::string_view name);
// The folder holds 90 .ANA files; draws rows 15-20, no key wait.
void FolderFullWarning(Program& p);
// The folder holds no .ANA file; draws rows 15 and 17, no key wait.
void NoFilesWarning(Program& p);
