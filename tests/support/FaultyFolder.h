// SPDX-License-Identifier: MIT
// A folder that fails on purpose, over a real one: a full disk, a
// write-protected folder, a file system that refuses the new name, a close
// that reports a delayed write error, or any error number a test names.
#pragma once

#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

enum class Fault {
  None,
  // Writes stop half way with 61: the temporary file is left with half its
  // bytes, as a real disk leaves it.
  DiskFull,
  // Nothing can be created, changed, renamed or removed: 70.
  ReadOnly,
  // Renames are refused with 64, as for a name the file system rejects.
  BadName,
  // Every write, rename and removal fails with errorNumber.
  Number,
  // Every byte is written and flushed, then the close reports 57.
  CloseFails,
};

class FaultyFolder : public Folder {
 public:
  explicit FaultyFolder(Folder& inner) : inner_(inner) {}
  Fault fault = Fault::None;
  int errorNumber = errors::kOther;  // for Fault::Number

  int List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) override {
    ++lists;
    return inner_.List(out, wanted, times);
  }
  int Lookup(const std::string& name, FolderEntry& found) override {
    ++lookups;
    return inner_.Lookup(name, found);
  }
  // How many listings and direct look-ups were asked for.
  int lists = 0;
  int lookups = 0;
  std::string Path() override { return inner_.Path(); }
  void HoldLock(const std::string& name) override { inner_.HoldLock(name); }
  bool LockHeldElsewhere(const std::string& name) override {
    return inner_.LockHeldElsewhere(name);
  }
  bool HoldsOtherThanAFile(const std::string& name) override {
    return inner_.HoldsOtherThanAFile(name);
  }
  // When not 0, every read fails with this number (an unreadable file).
  int readError = 0;
  int Read(const std::string& name, std::string& bytes, std::size_t limit) override {
    if (readError) {
      bytes.clear();
      return readError;
    }
    return inner_.Read(name, bytes, limit);
  }
  int WriteTemp(std::string_view bytes, std::string& temp) override {
    temp.clear();
    switch (fault) {
      case Fault::Number:
        return errorNumber;
      case Fault::ReadOnly:
        return errors::kPermissionDenied;
      case Fault::DiskFull:
        inner_.WriteTemp(bytes.substr(0, bytes.size() / 2), temp);
        return errors::kDiskFull;
      case Fault::CloseFails:
        if (const int err = inner_.WriteTemp(bytes, temp)) return err;
        return errors::kDeviceIo;
      default:
        return inner_.WriteTemp(bytes, temp);
    }
  }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    if (fault == Fault::Number) return errorNumber;
    if (fault == Fault::ReadOnly) return errors::kPermissionDenied;
    if (fault == Fault::BadName) return errors::kBadFileName;
    return inner_.RenameNoReplace(from, to);
  }
  int RenameReplace(const std::string& from, const std::string& to) override {
    if (fault == Fault::Number) return errorNumber;
    if (fault == Fault::ReadOnly) return errors::kPermissionDenied;
    if (fault == Fault::BadName) return errors::kBadFileName;
    return inner_.RenameReplace(from, to);
  }
  int Remove(const std::string& name) override {
    if (fault == Fault::Number) return errorNumber;
    if (fault == Fault::ReadOnly) return errors::kPermissionDenied;
    return inner_.Remove(name);
  }
  // A lock another copy of the program keeps: LockChanges gives 55.
  bool lockBusy = false;
  int LockChanges() override {
    if (lockBusy) return errors::kFileLocked;
    return inner_.LockChanges();
  }
  void UnlockChanges() override { inner_.UnlockChanges(); }

 private:
  Folder& inner_;
};
