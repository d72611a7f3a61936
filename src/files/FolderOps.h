// The folder operations the file flows are built on: finding a file
// whatever the case of its name, and writing files so that no existing file
// is ever overwritten or left half-written.
#pragma once

#include <string>
#include <string_view>

#include "core/TextOps.h"

class Folder;

// found = the name, as the folder spells it, of the file that is name in
// any case. Returns 0, 53 when there is none, or the listing's error.
int FindFile(Folder& folder, std::string_view name, std::string& found);

// A new file: "~tmp" is written and flushed, then renamed to name by a
// rename that refuses an existing target. 58 when a file of that name
// exists in any case; on any failure "~tmp" is removed and no other file
// has changed.
int WriteNewFile(Folder& folder, const std::string& name, std::string_view bytes);

// The file that is name in any case (or name, when there is none) gets the
// new bytes in one step: "~tmp" is written and flushed, then renamed over
// it. On failure "~tmp" is removed and the old file is as it was.
int ReplaceFile(Folder& folder, const std::string& name, std::string_view bytes);
