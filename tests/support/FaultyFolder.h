// A folder that fails on purpose, over a real one: a full disk, a
// write-protected folder, or a file system that refuses the new name.
#pragma once

#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

enum class Fault {
  None,
  // Writes stop half way with 61: a created file is left with half its
  // bytes (as a real disk leaves it); an append changes nothing (the disk
  // folder cuts a failed append back).
  DiskFull,
  // Nothing can be created, changed, renamed or removed: 70.
  ReadOnly,
  // Renames are refused with 64, as for a name the file system rejects.
  BadName,
  // Every write, append, rename and removal fails with errorNumber.
  Number,
};

class FaultyFolder : public Folder {
 public:
  explicit FaultyFolder(Folder& inner) : inner_(inner) {}
  Fault fault = Fault::None;
  int errorNumber = errors::kOther;  // for Fault::Number

  int List(std::vector<FolderEntry>& out) override { return inner_.List(out); }
  std::string Path() override { return inner_.Path(); }
  int Read(const std::string& name, std::string& bytes, std::size_t limit) override {
    return inner_.Read(name, bytes, limit);
  }
  int WriteSynced(const std::string& name, std::string_view bytes) override {
    if (fault == Fault::Number) return errorNumber;
    if (fault == Fault::ReadOnly) return errors::kPermissionDenied;
    if (fault == Fault::DiskFull) {
      inner_.WriteSynced(name, bytes.substr(0, bytes.size() / 2));
      return errors::kDiskFull;
    }
    return inner_.WriteSynced(name, bytes);
  }
  int AppendSynced(const std::string& name, std::string_view bytes) override {
    if (fault == Fault::Number) return errorNumber;
    if (fault == Fault::ReadOnly) return errors::kPermissionDenied;
    if (fault == Fault::DiskFull) return errors::kDiskFull;
    return inner_.AppendSynced(name, bytes);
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

 private:
  Folder& inner_;
};
