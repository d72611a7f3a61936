// The current folder's files. Names are code page 850 inside the program;
// the disk implementation converts them to UTF-8. Every operation returns
// 0 or an error number (platform/ErrorNumbers.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FolderEntry {
  std::string name;           // code page 850
  std::int64_t modified = 0;  // last change, nanoseconds since the epoch
};

class Folder {
 public:
  virtual ~Folder() = default;
  // The plain files of the folder, in no particular order.
  virtual int List(std::vector<FolderEntry>& out) = 0;
  // The folder's path, code page 850.
  virtual std::string Path() = 0;
  // Reads at most limit bytes of a file into bytes (a longer file gives
  // limit + 1 bytes, so the caller can tell it is too long).
  virtual int Read(const std::string& name, std::string& bytes, std::size_t limit) = 0;
  // Creates a file (a new one in place of any older file of that name),
  // writes bytes and flushes them to disk.
  virtual int WriteSynced(const std::string& name, std::string_view bytes) = 0;
  // Appends bytes to an existing file and flushes them to disk.
  virtual int AppendSynced(const std::string& name, std::string_view bytes) = 0;
  // Renames, refusing an existing target with 58 (atomically).
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  // Renames over an existing target in one step.
  virtual int RenameReplace(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& name) = 0;
};
