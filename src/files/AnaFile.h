// SPDX-License-Identifier: MIT
// The .ANA file: one quoted line per list slot, code page 850, CR LF line
// ends, no header. Line 1 is the phrase (slot 0), each further line one
// entry of the list, in list order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Folder;

// Larger files are not ours: 101 lines of 120 characters fit well within.
constexpr std::size_t kMaxAnaFileBytes = 64 * 1024;
// ReadAnaFile's answer for a file this program did not write.
constexpr int kNotAnAnaFile = -1;

// One line: the double quote, the text, the double quote, CR LF.
std::string AnaLine(std::string_view text);
// The whole file for slots 0..n.
std::string AnaFileBytes(const std::vector<std::string>& slots);

// A phrase as the program keeps one: 1 to 120 characters of A-Z and
// single blanks between words.
bool IsSourcePhrase(std::string_view text);
// An entry of that phrase: a complete anagram (words of A-Z between single
// blanks, at most 159 characters, the phrase's letters exactly) or a
// partial one, "work + residue", whose work part has that form too and
// whose two parts hold exactly the phrase's letters.
bool IsEntryOf(std::string_view phrase, std::string_view entry);

// Splits and checks the bytes of a file into slots 0..n. False (slots
// untouched) when they are not a file this program writes: no phrase line,
// a line without its quotes, a phrase or an entry that does not fit, more
// than 100 entries, more than kMaxAnaFileBytes. LF line ends and a missing
// last line end are taken as well as CR LF.
bool ParseAnaFile(std::string_view bytes, std::vector<std::string>& slots);

// The operations on one file of the folder; each returns 0 or an error
// number. Names are found whatever their case. Every change writes the
// whole new file beside the old one and renames it into place, so a file is
// always either its old or its new self.
// Writes a new file; 58 when the name exists, and that file is untouched.
int WriteAnaFile(Folder& folder, const std::string& name, const std::vector<std::string>& slots);
// WriteAnaFileIfRoom's answer when the folder holds its most .ANA files.
constexpr int kFolderFullNow = -3;
// Writes a new file provided the folder has room for it, counted under the
// folder's lock so that two copies of the program saving at the same
// moment never pass the limit: kFolderFullNow when it has none. fileCount
// is set to the .ANA files counted, the new one included once written.
int WriteAnaFileIfRoom(Folder& folder, const std::string& name,
                       const std::vector<std::string>& slots, int& fileCount);
// Writes the file again with slots (an entry added or taken away), provided
// it still holds expected, the bytes last read or written there; otherwise
// kChangedElsewhere (files/FolderOps.h) and the file is left alone.
int ReplaceAnaFile(Folder& folder, const std::string& name, std::string_view expected,
                   const std::vector<std::string>& slots);
// Reads the file into slots 0..n and its bytes into bytes; 53 when it does
// not exist, kNotAnAnaFile when it is not one of ours (slots then untouched).
int ReadAnaFile(Folder& folder, const std::string& name, std::vector<std::string>& slots,
                std::string& bytes);
