// SPDX-License-Identifier: MIT
#include "files/FolderOps.h"

#include <algorithm>
#include <vector>

#include "core/FolderLookup.h"
#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

namespace {

// The folder's lock for the life of a check and the change it leads to.
class ChangeLock {
 public:
  explicit ChangeLock(Folder& folder) : folder_(folder), err_(folder.LockChanges()) {}
  ~ChangeLock() {
    if (err_ == 0) folder_.UnlockChanges();
  }
  ChangeLock(const ChangeLock&) = delete;
  ChangeLock& operator=(const ChangeLock&) = delete;
  // 0, or why the lock could not be had.
  int error() const { return err_; }

 private:
  Folder& folder_;
  int err_;
};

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

// The spellings a name most likely has on disk, each once: as given, all
// lower case, all capitals, and the extension as ANA, ana or Ana.
std::vector<std::string> LikelySpellings(std::string_view name) {
  std::vector<std::string> all = {std::string(name), NameInLowerCase(name), NameInCapitals(name)};
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string base(name.substr(0, dot));
    for (const char* ext : {".ANA", ".ana", ".Ana"}) all.push_back(base + ext);
  }
  std::vector<std::string> once;
  for (std::string& s : all) {
    if (std::find(once.begin(), once.end(), s) == once.end()) once.push_back(std::move(s));
  }
  return once;
}

// The one listing, when no likely spelling is there: found = the name as
// the folder spells it.
int ListedSpelling(Folder& folder, std::string_view name, std::string& found) {
  FolderEntry entry;
  if (const int err = FindByListing(folder, name, EntryTimes::Without, entry)) return err;
  found = entry.name;
  return 0;
}

// The direct look-ups of FindFile alone, without the listing: 53 when no
// likely spelling of name is there (another spelling may still be).
int LookUpLikelySpellings(Folder& folder, std::string_view name, std::string& found) {
  found.clear();
  for (const std::string& spelling : LikelySpellings(name)) {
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

}  // namespace

bool IsLikelySpelling(std::string_view asked, std::string_view onDisk) {
  const std::vector<std::string> spellings = LikelySpellings(asked);
  return std::find(spellings.begin(), spellings.end(), onDisk) != spellings.end();
}

int FindFile(Folder& folder, std::string_view name, std::string& found) {
  const int err = LookUpLikelySpellings(folder, name, found);
  if (err != errors::kFileNotFound) return err;
  return ListedSpelling(folder, name, found);
}

int ReadAnySpelling(Folder& folder, std::string_view name, std::string& bytes, std::size_t limit) {
  // Opening is the look-up: each likely spelling is read straight away.
  for (const std::string& spelling : LikelySpellings(name)) {
    const int err = folder.Read(spelling, bytes, limit);
    if (err != errors::kFileNotFound) return err;
  }
  std::string found;
  if (const int err = ListedSpelling(folder, name, found)) return err;
  return folder.Read(found, bytes, limit);
}

int WriteNewFile(Folder& folder, const std::string& name, std::string_view bytes,
                 const std::function<int()>& allowed) {
  const ChangeLock lock(folder);
  if (lock.error()) return lock.error();
  if (allowed) {
    if (const int err = allowed()) return err;
  }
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
  // Another copy of the program, with the same file, waits here: it then
  // finds the file changed instead of replacing this change with its own.
  const ChangeLock lock(folder);
  if (lock.error()) return lock.error();
  std::string target;
  if (const int err = FindFile(folder, name, target)) {
    return err == errors::kFileNotFound ? kChangedElsewhere : err;
  }
  // Read one byte more than expected, so that a longer file shows as one.
  // A file that cannot be read says nothing of what it holds: its error is
  // told, and the file stays the list's.
  std::string now;
  const int readErr = folder.Read(target, now, expected.size());
  if (readErr == errors::kFileNotFound) return kChangedElsewhere;
  if (readErr) return readErr;
  if (now != expected) return kChangedElsewhere;
  return ThroughTemp(folder, bytes,
                     [&](const std::string& temp) { return folder.RenameReplace(temp, target); });
}
