// SPDX-License-Identifier: MIT
// Which files of the folder are .ANA files.
#pragma once

#include <string_view>

class Folder;

// A plain file whose extension is ANA in any letter case (not "ANAX", not
// a name without an extension).
bool IsAnaFileName(std::string_view name);

// Counts the folder's .ANA files into count; returns 0 or an error number.
int CountAnaFiles(Folder& folder, int& count);
