// SPDX-License-Identifier: MIT
// The current folder's files. Names are code page 850 inside the program;
// the disk implementation converts them to UTF-8. Every operation returns
// 0 or an error number (platform/ErrorNumbers.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorNumbers.h"

struct FolderEntry {
  std::string name;           // code page 850
  std::int64_t modified = 0;  // last change, nanoseconds since the epoch
};

// The names a listing wants, asked of each name before anything else is
// asked of the disk about that entry; an empty filter wants them all.
using NameFilter = std::function<bool(std::string_view name)>;

// Whether a listing must give each entry's time (it costs a status call per
// entry that passes the filter).
enum class EntryTimes { Without, With };

class Folder {
 public:
  virtual ~Folder() = default;
  // The plain files of the folder whose names pass the filter, in no
  // particular order; modified is 0 unless times are asked for. Symbolic
  // links are not the program's files and are left out, wherever they lead.
  virtual int List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) = 0;
  // The plain file of exactly this name (as the file system matches names),
  // without listing the folder: 0 and its entry, or 53 when there is none
  // (or it is a link).
  virtual int Lookup(const std::string& name, FolderEntry& found) {
    std::vector<FolderEntry> entries;
    if (const int err = List(
            entries, [&](std::string_view n) { return n == name; }, EntryTimes::With))
      return err;
    if (entries.empty()) return errors::kFileNotFound;
    found = entries.front();
    return 0;
  }
  // Whether something other than a plain file or a link has exactly this
  // name (a directory, a fifo, a device): a name taken, by nothing the
  // program can read.
  virtual bool HoldsOtherThanAFile(const std::string& /*name*/) { return false; }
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
  // removes it. The first one of a run also removes the temporary files of
  // runs that were killed while writing one.
  virtual int WriteTemp(std::string_view bytes, std::string& temp) = 0;
  // Renames, refusing an existing target with 58 (atomically). Renames
  // and removals act on the folder's entry itself: a link is renamed or
  // removed, never what it leads to.
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  // Renames over an existing target in one step. A temporary file of
  // WriteTemp's takes the place of what it replaces: the old file's mode,
  // and its owner and group where the program may give them; a file the
  // user may not write (by its mode) is refused with 70 and one with other
  // names (hard links) with 74, and both are left as they were. Renamed to
  // a new name, a temporary file gets the mode of any new file.
  virtual int RenameReplace(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& name) = 0;
  // A lock on a file of the program's own, held while it runs (the system
  // lets it go when the program ends, however it ends, even as a zombie):
  // name is opened and locked, and the file held before is let go; an empty
  // name lets go only.
  virtual void HoldLock(const std::string& /*name*/) {}
  // Whether another running program holds the lock on name.
  virtual bool LockHeldElsewhere(const std::string& /*name*/) { return false; }
  // Taken around a check of a file and its replacement, so that another
  // copy of the program, in the same folder, cannot come between them (a
  // lock on the folder the system lets go when a program ends, however it
  // ends). 0 when taken; 55 when another copy kept it beyond a short wait.
  virtual int LockChanges() { return 0; }
  virtual void UnlockChanges() {}
};
