// SPDX-License-Identifier: MIT
// The folder operations the file flows are built on: finding a file
// whatever the case of its name, and writing files so that no existing file
// is ever overwritten or left half-written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/TextOps.h"

class Folder;

// found = the name, as the folder spells it, of the file that is name in
// any case. The likely spellings (as given, all lower case, all capitals,
// the extension as ANA, ana or Ana) are looked up directly; only when none of
// them is there is the folder listed, once. Returns 0, 53 when there is
// none, or the folder's error.
int FindFile(Folder& folder, std::string_view name, std::string& found);

// Whether a file spelled onDisk is found directly when asked as asked.
bool IsLikelySpelling(std::string_view asked, std::string_view onDisk);

// Reads the file that is name in any case (as Folder::Read): the likely
// spellings are opened directly, and only when none is there is the folder
// listed, once.
int ReadAnySpelling(Folder& folder, std::string_view name, std::string& bytes, std::size_t limit);

// ReplaceFile's answer when the file no longer holds what the program last
// read or wrote there (another program changed, replaced or removed it).
constexpr int kChangedElsewhere = -2;

// A new file: a temporary file is written and flushed, then renamed to name
// by a rename that refuses an existing target. 58 when a file of that name
// exists in any case; on any failure the temporary file is removed and no
// other file has changed. allowed, when given, is asked under the folder's
// lock before anything is written: its non-zero answer is returned and
// nothing is written (another copy of the program cannot come between the
// check and the new file).
int WriteNewFile(Folder& folder, const std::string& name, std::string_view bytes,
                 const std::function<int()>& allowed = {});

// The file that is name in any case gets the new bytes in one step - a
// temporary file written, flushed and renamed over it - provided it still
// holds expected: otherwise kChangedElsewhere and nothing is written. On
// any failure the temporary file is removed and the old file is as it was.
int ReplaceFile(Folder& folder, const std::string& name, std::string_view expected,
                std::string_view bytes);
