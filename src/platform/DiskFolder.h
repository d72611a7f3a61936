// SPDX-License-Identifier: MIT
// The folder on disk (the current folder for the program, a temporary one
// in tests). Names are converted between code page 850 and UTF-8 here.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>

#include "platform/Folder.h"

class DiskFolder : public Folder {
 public:
  // path: the folder, as the file system names it (UTF-8). It is opened
  // once, here, and every operation works on that open folder: renamed or
  // moved, even replaced by a link under its old name, it stays the folder
  // the program works in, and the length of its path never matters. shown:
  // the path Path() gives, when it is not path itself (path ".", say).
  explicit DiskFolder(const std::string& path, std::string shown = {});
  ~DiskFolder() override;
  DiskFolder(const DiskFolder&) = delete;
  DiskFolder& operator=(const DiskFolder&) = delete;

  // 0 when the folder could be opened, otherwise its error number (each
  // operation then gives that number).
  int OpenError() const { return openError_; }

  // One pass over the directory: each name is tested first; the entry's own
  // type is trusted, and only a name that passes and whose type is unknown
  // or a link (or whose time is wanted) costs a status call.
  int List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) override;
  int Lookup(const std::string& name, FolderEntry& found) override;
  bool HoldsOtherThanAFile(const std::string& name) override;
  std::string Path() override;
  int Read(const std::string& name, std::string& bytes, std::size_t limit) override;
  int WriteTemp(std::string_view bytes, std::string& temp) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int RenameReplace(const std::string& from, const std::string& to) override;
  int Remove(const std::string& name) override;
  void HoldLock(const std::string& name) override;
  bool LockHeldElsewhere(const std::string& name) override;
  int LockChanges() override;
  void UnlockChanges() override;

 private:
  // Makes the folder's own entries (a rename, a delete) durable; always 0.
  int SyncFolder();
  // Removes the temporary files of runs that ended while writing one. Done
  // before the first write of a run rather than at start-up, which then
  // lists a large folder once less.
  void RemoveLeftovers();
  // A temporary file of this run about to become the file target: it takes
  // target's mode, owner and group (a new file: the mode of any new file).
  // 70 when target may not be written by the user, kLinkedFile when it has
  // other names.
  int TakeTargetsPlace(const std::string& temp, const std::string& target, bool replacing);
  int dirFd_ = -1;
  int openError_ = 0;
  std::string shown_;
  mode_t newFileMode_ = 0644;
  bool leftoversRemoved_ = false;
  bool locked_ = false;
  int heldFd_ = -1;              // the file held by HoldLock
  std::set<std::string> temps_;  // this run's temporary files, UTF-8
};
