#include "files/FolderOps.h"

#include <vector>

#include "core/Constants.h"
#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

namespace {

const std::string kTemp{kTempFileName};

// Writes "~tmp" and hands it to rename; "~tmp" never outlives a failure.
template <typename Rename>
int ThroughTemp(Folder& folder, std::string_view bytes, Rename rename) {
  int err = folder.WriteSynced(kTemp, bytes);
  if (!err) err = rename();
  if (err) folder.Remove(kTemp);
  return err;
}

}  // namespace

int FindFile(Folder& folder, std::string_view name, std::string& found) {
  found.clear();
  std::vector<FolderEntry> entries;
  if (const int err = folder.List(entries)) return err;
  // The exact spelling first, so that of two files differing in case on a
  // case-sensitive disk the one named is taken.
  for (const FolderEntry& e : entries) {
    if (e.name == name) {
      found = e.name;
      return 0;
    }
  }
  for (const FolderEntry& e : entries) {
    if (SameFileName(e.name, name)) {
      found = e.name;
      return 0;
    }
  }
  return errors::kFileNotFound;
}

int WriteNewFile(Folder& folder, const std::string& name, std::string_view bytes) {
  std::string existing;
  const int err = FindFile(folder, name, existing);
  if (err == 0) return errors::kFileExists;
  if (err != errors::kFileNotFound) return err;
  // The rename itself refuses a target that appeared in the meantime.
  return ThroughTemp(folder, bytes, [&] { return folder.RenameNoReplace(kTemp, name); });
}

int ReplaceFile(Folder& folder, const std::string& name, std::string_view bytes) {
  std::string target;
  const int err = FindFile(folder, name, target);
  if (err == errors::kFileNotFound) {
    target = name;
  } else if (err) {
    return err;
  }
  return ThroughTemp(folder, bytes, [&] { return folder.RenameReplace(kTemp, target); });
}
