// SPDX-License-Identifier: MIT
#include "core/FolderLookup.h"

#include <utility>
#include <vector>

#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"

// Lists the folder through a filter that keeps only names equal under SameFileName and takes the
// first match; found is written only on success.
int FindByListing(Folder& folder, std::string_view name, EntryTimes times, FolderEntry& found) {
  std::vector<FolderEntry> entries;
  const NameFilter sameName = [&](std::string_view n) { return SameFileName(n, name); };
  if (const int err = folder.List(entries, sameName, times)) return err;
  if (entries.empty()) return errors::kFileNotFound;
  found = std::move(entries.front());
  return 0;
}
