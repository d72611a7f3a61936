// SPDX-License-Identifier: MIT
#include "files/AnaNames.h"

#include <vector>

#include "core/TextOps.h"
#include "platform/Folder.h"

// Recognises ANA files by the last four characters of the name, and counts a folder's files by
// handing that test to the listing as its filter.
bool IsAnaFileName(std::string_view name) {
  // Asked of every name of the folder: no copies.
  if (name.size() < 5 || name[name.size() - 4] != '.') return false;
  // Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41), and no other byte becomes 'A'.
  const auto is = [&](std::size_t i, char upper) { return (name[i] & ~0x20) == upper; };
  const std::size_t n = name.size();
  return is(n - 3, 'A') && is(n - 2, 'N') && is(n - 1, 'A');
}

int CountAnaFiles(Folder& folder, int& count) {
  std::vector<FolderEntry> entries;
  count = 0;
  if (const int err = folder.List(entries, IsAnaFileName, EntryTimes::Without)) return err;
  count = static_cast<int>(entries.size());
  return 0;
}
