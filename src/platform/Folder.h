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
  // The plain files of the folder, in no particular order. Symbolic links
  // are not the program's files and are left out, wherever they lead.
  virtual int List(std::vector<FolderEntry>& out) = 0;
  // The folder's path, code page 850.
  virtual std::string Path() = 0;
  // Reads at most limit bytes of a plain file into bytes (a longer file
  // gives limit + 1 bytes, so the caller can tell it is too long). A
  // symbolic link is not followed: it is refused like a missing file.
  virtual int Read(const std::string& name, std::string& bytes, std::size_t limit) = 0;
  // Writes bytes to a new file of the folder under a name of its own that
  // no file of the user's takes, created exclusively (so it never replaces
  // anything, nor writes through a link or into a directory of that name),
  // flushes it to disk and closes it. temp is set as soon as the file
  // exists: after a failure, of this step or a later one, the caller
  // removes it.
  virtual int WriteTemp(std::string_view bytes, std::string& temp) = 0;
  // Removes the temporary files of runs that ended while writing one.
  virtual void RemoveLeftovers() = 0;
  // Renames, refusing an existing target with 58 (atomically). Renames
  // and removals act on the folder's entry itself: a link is renamed or
  // removed, never what it leads to.
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  // Renames over an existing target in one step.
  virtual int RenameReplace(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& name) = 0;
};
