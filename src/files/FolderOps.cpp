#include "files/FolderOps.h"

#include <vector>

#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

namespace {

// Writes a temporary file and hands its name to rename; the temporary file
// never outlives a failure.
template <typename Rename>
int ThroughTemp(Folder& folder, std::string_view bytes, Rename rename) {
  std::string temp;
  int err = folder.WriteTemp(bytes, temp);
  if (!err) err = rename(temp);
  if (err && !temp.empty()) folder.Remove(temp);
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
  return ThroughTemp(folder, bytes,
                     [&](const std::string& temp) { return folder.RenameNoReplace(temp, name); });
}

int ReplaceFile(Folder& folder, const std::string& name, std::string_view expected,
                std::string_view bytes) {
  std::string target;
  if (const int err = FindFile(folder, name, target)) {
    return err == errors::kFileNotFound ? kChangedElsewhere : err;
  }
  // Read one byte more than expected, so that a longer file shows as one.
  std::string now;
  if (folder.Read(target, now, expected.size()) != 0 || now != expected) return kChangedElsewhere;
  return ThroughTemp(folder, bytes,
                     [&](const std::string& temp) { return folder.RenameReplace(temp, target); });
}
