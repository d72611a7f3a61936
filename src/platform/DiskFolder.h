// SPDX-License-Identifier: MIT
// The folder on disk (the current folder for the program, a temporary one
// in tests). Names are converted between code page 850 and UTF-8 here.
#pragma once

#include <string>

#include "platform/Folder.h"

class DiskFolder : public Folder {
 public:
  // path: the folder, as the file system names it (UTF-8).
  explicit DiskFolder(std::string path);

  // One pass over the directory: each name is tested first; the entry's own
  // type is trusted, and only a name that passes and whose type is unknown
  // or a link (or whose time is wanted) costs a status call.
  int List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) override;
  int Lookup(const std::string& name, FolderEntry& found) override;
  std::string Path() override;
  int Read(const std::string& name, std::string& bytes, std::size_t limit) override;
  int WriteTemp(std::string_view bytes, std::string& temp) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int RenameReplace(const std::string& from, const std::string& to) override;
  int Remove(const std::string& name) override;

 private:
  std::string FullPath(const std::string& name) const;
  // Makes the folder's own entries (a rename, a delete) durable; always 0.
  int SyncFolder();
  // Removes the temporary files of runs that ended while writing one. Done
  // before the first write of a run rather than at start-up, which then
  // lists a large folder once less.
  void RemoveLeftovers();
  std::string path_;
  bool leftoversRemoved_ = false;
};
