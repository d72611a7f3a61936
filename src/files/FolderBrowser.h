// SPDX-License-Identifier: MIT
// The folder's .ANA files as a grid of names, 5 cells of 16 columns a row
// from row 2, with the folder's path on row 1: a highlight moved with the
// cursor keys, Enter to load (load mode), Del to delete, Home to rename.
#pragma once

#include <string>
#include <vector>

#include "platform/Folder.h"

struct Program;

enum class ListingOrder { ByName, NewestFirst };

// The grid holds at most 18 rows of 5 names.
constexpr int kGridCols = 5;
constexpr int kCellWidth = 16;
constexpr int kMaxGridNames = 90;
// A cell shows at most this many characters of a name.
constexpr std::size_t kCellNameWidth = 12;

// The .ANA files of the folder in the order asked for, at most the first
// 90 of them: by name without regard to case, or newest first (equal times
// by name). Returns 0 or the listing's error number.
int BrowserListing(Folder& folder, ListingOrder order, std::vector<FolderEntry>& names);

enum class BrowserEnd {
  Chosen,   // Enter on a name (load mode): fileName holds it in lower case
  Escaped,  // Esc, or the listing failed: fileName still "$" or "$$"
  Help,     // F1: fileName still "$" or "$$"; the caller shows the help page
  Emptied,  // the last file was deleted: noFiles is set
};

// Runs the browser in browseMode, in the order that fileName asks for
// ("$" by name, "$$" newest first). selected, when given: the name to
// start on (when it is listed), and the name selected when F1 ended it,
// so that the browser opened again after the help page is where it was.
BrowserEnd FolderBrowser(Program& p, std::string* selected = nullptr);
