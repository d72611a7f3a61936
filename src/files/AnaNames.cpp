#include "files/AnaNames.h"

#include <vector>

#include "core/TextOps.h"
#include "platform/Folder.h"

bool IsAnaFileName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  return ToUpperAscii(name.substr(dot + 1)) == "ANA";
}

int CountAnaFiles(Folder& folder, int& count) {
  std::vector<FolderEntry> entries;
  count = 0;
  if (const int err = folder.List(entries, IsAnaFileName, EntryTimes::Without)) return err;
  count = static_cast<int>(entries.size());
  return 0;
}
