#include "files/FolderOps.h"

#include <algorithm>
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

int LookUpLikelySpellings(Folder& folder, std::string_view name, std::string& found) {
  found.clear();
  std::vector<std::string> spellings = {std::string(name), NameInLowerCase(name),
                                        NameInCapitals(name)};
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string base(name.substr(0, dot));
    spellings.push_back(base + ".ANA");
    spellings.push_back(base + ".ana");
    spellings.push_back(base + ".Ana");
  }
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    const std::string& spelling = spellings[i];
    if (std::find(spellings.begin(), spellings.begin() + static_cast<std::ptrdiff_t>(i),
                  spelling) != spellings.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    FolderEntry entry;
    const int err = folder.Lookup(spelling, entry);
    if (err == 0) {
      found = entry.name;
      return 0;
    }
    if (err != errors::kFileNotFound) return err;
  }
  return errors::kFileNotFound;
}

int FindFile(Folder& folder, std::string_view name, std::string& found) {
  const int err = LookUpLikelySpellings(folder, name, found);
  if (err != errors::kFileNotFound) return err;
  std::vector<FolderEntry> entries;
  if (const int listed = folder.List(
          entries, [&](std::string_view n) { return SameFileName(n, name); }, EntryTimes::Without))
    return listed;
  if (entries.empty()) return errors::kFileNotFound;
  found = entries.front().name;
  return 0;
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
