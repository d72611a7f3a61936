// SPDX-License-Identifier: MIT
// Finding a file of the folder whatever the case of its name, with one
// listing: the file flows, when no likely spelling of a name is there, and
// the word help, for the user's word list.
#pragma once

#include <string_view>

#include "platform/Folder.h"

// found = the entry of the file that is name in any case (SameFileName),
// with its time when times asks for it. Returns 0, 53 when there is none,
// or the folder's error.
int FindByListing(Folder& folder, std::string_view name, EntryTimes times, FolderEntry& found);
