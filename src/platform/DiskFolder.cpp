// SPDX-License-Identifier: MIT
#include "platform/DiskFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/ErrorNumbers.h"
#include "platform/SystemFiles.h"
#include "platform/WriteAll.h"
#include "screen/Cp850.h"

namespace {

int LastError() {
  return errors::FromErrno(errno);
}

// A descriptor closed on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now and reports the error close may give (a delayed write error).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : LastError();
  }

 private:
  int fd_;
};

int SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return LastError();
  }
  return 0;
}

// When a file was last changed, in nanoseconds.
std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

DiskFolder::DiskFolder(std::string path) : path_(std::move(path)) {}

std::string DiskFolder::FullPath(const std::string& name) const {
  return path_ + "/" + cp850::ToUtf8(name);
}

// A name the folder layer refuses outright: it would reach outside the
// folder or hold bytes no file name of this program has.
static bool IsBadName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return true;
  for (const char c : name) {
    if (c == '/' || static_cast<unsigned char>(c) < 32) return true;
  }
  return false;
}

int DiskFolder::List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) {
  out.clear();
  DIR* dir = opendir(path_.c_str());
  if (!dir) return LastError();
  const int dirFd = dirfd(dir);
  while (const dirent* d = readdir(dir)) {
    const char* utf8 = d->d_name;
    if (utf8[0] == '.' && (utf8[1] == '\0' || (utf8[1] == '.' && utf8[2] == '\0'))) continue;
    const bool typeKnown = d->d_type != DT_UNKNOWN;
    if (typeKnown && d->d_type != DT_REG) continue;  // links too: not the program's files
    // Most names are plain ASCII, the same in code page 850: they are
    // tested as they are, and only the names that pass are copied.
    const std::string_view raw(utf8);
    const bool ascii = std::all_of(raw.begin(), raw.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string converted;
    if (!ascii) converted = cp850::FromUtf8(raw);
    const std::string_view shown = ascii ? raw : std::string_view(converted);
    if (wanted && !wanted(shown)) continue;
    // A name that code page 850 cannot spell would come back as another
    // file's name: such files are not the program's and are left out.
    std::string name(shown);
    if (IsBadName(name) || (!ascii && cp850::ToUtf8(name) != raw)) continue;
    std::int64_t modified = 0;
    if (!typeKnown || times == EntryTimes::With) {
      struct stat st {};
      if (fstatat(dirFd, utf8, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
      modified = ModifiedNs(st);
    }
    out.push_back({std::move(name), modified});
  }
  closedir(dir);
  return 0;
}

int DiskFolder::Lookup(const std::string& name, FolderEntry& found) {
  if (IsBadName(name)) return errors::kFileNotFound;
  struct stat st {};
  if (::lstat(FullPath(name).c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP)
      return errors::kFileNotFound;
    return LastError();
  }
  if (!S_ISREG(st.st_mode)) return errors::kFileNotFound;
  found = {name, ModifiedNs(st)};
  return 0;
}

std::string DiskFolder::Path() {
  return cp850::FromUtf8Shown(path_);
}

int DiskFolder::Read(const std::string& name, std::string& bytes, std::size_t limit) {
  bytes.clear();
  if (IsBadName(name)) return errors::kBadFileName;
  Fd fd(::open(FullPath(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok()) return errno == ELOOP ? errors::kFileNotFound : LastError();
  // Only a plain file (the open does not wait for a fifo's writer).
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return LastError();
  if (!S_ISREG(st.st_mode)) return errors::kFileNotFound;
  return ReadOpenFile(fd.get(), bytes, limit,
                      st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
}

// Temporary files are "~tmp." and the process number, with ".1" to ".99"
// added when that name is taken (by a directory, say): a name no .ANA file,
// export or other file of the program's has, and one that tells whose it is.
static std::string TempName(long pid, int attempt) {
  std::string name = "~tmp." + std::to_string(pid);
  // Appended, not joined with +: GCC 12 at -O3 warns falsely (-Wrestrict) on
  // the insert that a literal + std::string inlines.
  if (attempt > 0) name.append(".").append(std::to_string(attempt));
  return name;
}

constexpr int kTempAttempts = 100;

int DiskFolder::WriteTemp(std::string_view bytes, std::string& temp) {
  temp.clear();
  if (!leftoversRemoved_) {
    leftoversRemoved_ = true;
    RemoveLeftovers();
  }
  const long pid = static_cast<long>(::getpid());
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    const std::string name = TempName(pid, attempt);
    // O_EXCL fails on anything of that name, a symbolic link included, so
    // nothing is ever written through one.
    Fd fd(
        ::open(FullPath(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok()) {
      if (errno == EEXIST) continue;
      return LastError();
    }
    temp = name;
    if (const int err = WriteAll(fd.get(), bytes)) return errors::FromErrno(err);
    if (const int err = SyncFd(fd.get())) return err;
    return fd.Close();
  }
  return errors::kFileExists;
}

// "~tmp" (the name earlier versions used) or "~tmp.PID" or "~tmp.PID.N":
// the process number, 0 when the name is none of these.
static long LeftoverOwner(std::string_view name) {
  if (name == "~tmp") return -1;
  if (name.substr(0, 5) != "~tmp.") return 0;
  name.remove_prefix(5);
  long pid = 0;
  bool digits = false;
  for (const char c : name) {
    if (c == '.') break;
    if (c < '0' || c > '9' || pid > 100'000'000) return 0;
    pid = pid * 10 + (c - '0');
    digits = true;
  }
  const std::size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    const std::string_view n = name.substr(dot + 1);
    if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string_view::npos) {
      return 0;
    }
  }
  return digits ? pid : 0;
}

void DiskFolder::RemoveLeftovers() {
  DIR* dir = opendir(path_.c_str());
  if (!dir) return;
  const int dirFd = dirfd(dir);
  const long self = static_cast<long>(::getpid());
  while (const dirent* d = readdir(dir)) {
    const long owner = LeftoverOwner(d->d_name);
    if (owner == 0 || owner == self) continue;
    // A process that still runs (in this folder too, perhaps) keeps its file.
    if (owner > 0 && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)) continue;
    struct stat st {};
    if (fstatat(dirFd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    unlinkat(dirFd, d->d_name, 0);
  }
  closedir(dir);
}

// Best effort: the rename or delete has happened whatever this gives, and
// reporting it as failed would make the caller undo a change that is made.
int DiskFolder::SyncFolder() {
  Fd dir(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
  return 0;
}

int DiskFolder::RenameNoReplace(const std::string& from, const std::string& to) {
  if (IsBadName(from) || IsBadName(to)) return errors::kBadFileName;
  const std::string source = FullPath(from);
  const std::string target = FullPath(to);
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return SyncFolder();
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return LastError();
  // The file system lacks the no-replace rename: a hard link refuses an
  // existing target just as well.
  if (::link(source.c_str(), target.c_str()) == 0) {
    // The file now has its new name; a source left over is only a spare link.
    ::unlink(source.c_str());
    return SyncFolder();
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return LastError();
  // No hard links either: claim the name with an exclusive create, then
  // rename over the claim, which is ours.
  {
    Fd claim(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!claim.ok()) return LastError();
  }
  if (::rename(source.c_str(), target.c_str()) != 0) {
    const int err = LastError();
    ::unlink(target.c_str());
    return err;
  }
  return SyncFolder();
}

int DiskFolder::RenameReplace(const std::string& from, const std::string& to) {
  if (IsBadName(from) || IsBadName(to)) return errors::kBadFileName;
  if (::rename(FullPath(from).c_str(), FullPath(to).c_str()) != 0) return LastError();
  return SyncFolder();
}

int DiskFolder::Remove(const std::string& name) {
  if (IsBadName(name)) return errors::kBadFileName;
  if (::unlink(FullPath(name).c_str()) != 0) return LastError();
  return SyncFolder();
}
