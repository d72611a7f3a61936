// SPDX-License-Identifier: MIT
#include "platform/DiskFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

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

// A listing of the open folder, on a descriptor of its own (closedir
// closes it): the folder opened again through its handle, which also
// reads a folder held only by its path (O_PATH), or gives the error.
DIR* OpenListing(int dirFd) {
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return nullptr;
  DIR* dir = fdopendir(listFd);
  if (!dir) {
    const int err = errno;
    ::close(listFd);
    errno = err;
  }
  return dir;
}

}  // namespace

DiskFolder::DiskFolder(const std::string& path, std::string shown)
    : shown_(shown.empty() ? path : std::move(shown)) {
  dirFd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder the user may enter but not read is still one to write in;
  // its listing then gives the error.
  if (dirFd_ < 0 && errno == EACCES)
    dirFd_ = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) openError_ = LastError();
  // The mode the system gives a new file: the program's own temporary
  // files are made with a mode of their own first (see WriteTemp).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  newFileMode_ = 0666 & ~mask;
}

DiskFolder::~DiskFolder() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

// A name the folder layer refuses outright: it would reach outside the
// folder or hold bytes no file name of this program has (a control
// character, DEL included, which no name typed in the program can hold).
static bool IsBadName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return true;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || u < 32 || u == 0x7F) return true;
  }
  return false;
}

int DiskFolder::List(std::vector<FolderEntry>& out, const NameFilter& wanted, EntryTimes times) {
  out.clear();
  if (openError_) return openError_;
  DIR* dir = OpenListing(dirFd_);
  if (!dir) return LastError();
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
      if (fstatat(dirFd_, utf8, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
      modified = ModifiedNs(st);
    }
    out.push_back({std::move(name), modified});
  }
  closedir(dir);
  return 0;
}

int DiskFolder::Lookup(const std::string& name, FolderEntry& found) {
  if (IsBadName(name)) return errors::kFileNotFound;
  if (openError_) return openError_;
  struct stat st {};
  if (::fstatat(dirFd_, cp850::ToUtf8(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP)
      return errors::kFileNotFound;
    return LastError();
  }
  if (!S_ISREG(st.st_mode)) return errors::kFileNotFound;
  found = {name, ModifiedNs(st)};
  return 0;
}

std::string DiskFolder::Path() {
  return cp850::FromUtf8Shown(shown_);
}

int DiskFolder::Read(const std::string& name, std::string& bytes, std::size_t limit) {
  bytes.clear();
  if (IsBadName(name)) return errors::kBadFileName;
  if (openError_) return openError_;
  Fd fd(::openat(dirFd_, cp850::ToUtf8(name).c_str(),
                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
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

// The mode a temporary file has until it takes its place: owner read and
// write with the sticky bit, which means nothing on a plain file and which
// no program gives one. With the name and a process that is gone, it tells
// the program's leftovers from a user's file that happens to be called so.
constexpr mode_t kTempMode = S_ISVTX | S_IRUSR | S_IWUSR;

int DiskFolder::WriteTemp(std::string_view bytes, std::string& temp) {
  temp.clear();
  if (openError_) return openError_;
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
        ::openat(dirFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.ok()) {
      if (errno == EEXIST) continue;
      return LastError();
    }
    temp = name;
    temps_.insert(name);
    // The mode is set apart from the creation, where the umask would take
    // part in it.
    if (::fchmod(fd.get(), kTempMode) != 0) return LastError();
    if (const int err = WriteAll(fd.get(), bytes)) return errors::FromErrno(err);
    if (const int err = SyncFd(fd.get())) return err;
    return fd.Close();
  }
  return errors::kFileExists;
}

// "~tmp.PID" or "~tmp.PID.N": the process number, 0 when the name is
// neither of these.
static long LeftoverOwner(std::string_view name) {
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
  DIR* dir = OpenListing(dirFd_);
  if (!dir) return;
  const long self = static_cast<long>(::getpid());
  while (const dirent* d = readdir(dir)) {
    const long owner = LeftoverOwner(d->d_name);
    if (owner == 0 || owner == self) continue;
    // A process that still runs (in this folder too, perhaps) keeps its file.
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (fstatat(dirFd_, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if ((st.st_mode & 07777) != kTempMode) continue;  // not one the program made
    unlinkat(dirFd_, d->d_name, 0);
  }
  closedir(dir);
}

// Best effort: the rename or delete has happened whatever this gives, and
// reporting it as failed would make the caller undo a change that is made.
int DiskFolder::SyncFolder() {
  ::fsync(dirFd_);
  return 0;
}

// Whether the user may write a file of this status, by its mode alone: the
// owner's bits for its owner, the group's for its group, the others' for
// the rest. The administrator, whom the system lets write anything, is
// held to the file's mode too: a file nobody may write is not rewritten.
static bool UserMayWrite(const struct stat& st) {
  const uid_t uid = ::geteuid();
  if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
  bool inGroup = st.st_gid == ::getegid();
  if (!inGroup) {
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    inGroup = std::find(groups, groups + std::max(n, 0), st.st_gid) != groups + std::max(n, 0);
  }
  return (st.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

int DiskFolder::TakeTargetsPlace(const std::string& temp, const std::string& target,
                                 bool replacing) {
  if (!temps_.count(temp)) return 0;  // a file of the user's keeps what it has
  if (!replacing) {
    return ::fchmodat(dirFd_, temp.c_str(), newFileMode_, 0) == 0 ? 0 : LastError();
  }
  struct stat old {};
  if (::fstatat(dirFd_, target.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
    // Nothing to take after: the rename itself will tell.
    return ::fchmodat(dirFd_, temp.c_str(), newFileMode_, 0) == 0 ? 0 : LastError();
  }
  if (S_ISREG(old.st_mode)) {
    if (!UserMayWrite(old)) return errors::kPermissionDenied;
    // Another name would go on showing the old list: the file is left
    // whole rather than split in two.
    if (old.st_nlink > 1) return errors::kLinkedFile;
  }
  struct stat now {};
  if (::fstatat(dirFd_, temp.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return LastError();
  // The owner where the program may give it (the administrator may), else
  // the group alone (an owner may give a group of their own); else the new
  // file stays the user's, which the system allows and nothing else does.
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    if (::fchownat(dirFd_, temp.c_str(), old.st_uid, old.st_gid, AT_SYMLINK_NOFOLLOW) != 0 &&
        ::fchownat(dirFd_, temp.c_str(), static_cast<uid_t>(-1), old.st_gid, AT_SYMLINK_NOFOLLOW) !=
            0) {
      // Neither: the new file is the user's, in the user's group.
    }
  }
  // After the owner: a change of owner clears the set-id bits.
  const mode_t mode = S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode_;
  return ::fchmodat(dirFd_, temp.c_str(), mode, 0) == 0 ? 0 : LastError();
}

int DiskFolder::RenameNoReplace(const std::string& from, const std::string& to) {
  if (IsBadName(from) || IsBadName(to)) return errors::kBadFileName;
  if (openError_) return openError_;
  const std::string source = cp850::ToUtf8(from);
  const std::string target = cp850::ToUtf8(to);
  if (const int err = TakeTargetsPlace(source, target, false)) return err;
  const int d = dirFd_;
  if (::renameat2(d, source.c_str(), d, target.c_str(), RENAME_NOREPLACE) == 0) {
    temps_.erase(source);
    return SyncFolder();
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return LastError();
  // The file system lacks the no-replace rename: a hard link refuses an
  // existing target just as well.
  if (::linkat(d, source.c_str(), d, target.c_str(), 0) == 0) {
    // The file now has its new name; a source left over is only a spare link.
    ::unlinkat(d, source.c_str(), 0);
    temps_.erase(source);
    return SyncFolder();
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return LastError();
  // No hard links either: claim the name with an exclusive create, then
  // rename over the claim, which is ours.
  {
    Fd claim(::openat(d, target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!claim.ok()) return LastError();
  }
  if (::renameat(d, source.c_str(), d, target.c_str()) != 0) {
    const int err = LastError();
    ::unlinkat(d, target.c_str(), 0);
    return err;
  }
  temps_.erase(source);
  return SyncFolder();
}

int DiskFolder::RenameReplace(const std::string& from, const std::string& to) {
  if (IsBadName(from) || IsBadName(to)) return errors::kBadFileName;
  if (openError_) return openError_;
  const std::string source = cp850::ToUtf8(from);
  const std::string target = cp850::ToUtf8(to);
  if (const int err = TakeTargetsPlace(source, target, true)) return err;
  if (::renameat(dirFd_, source.c_str(), dirFd_, target.c_str()) != 0) return LastError();
  temps_.erase(source);
  return SyncFolder();
}

int DiskFolder::Remove(const std::string& name) {
  if (IsBadName(name)) return errors::kBadFileName;
  if (openError_) return openError_;
  const std::string utf8 = cp850::ToUtf8(name);
  if (::unlinkat(dirFd_, utf8.c_str(), 0) != 0) return LastError();
  temps_.erase(utf8);
  return SyncFolder();
}

// How long another copy of the program may keep the lock before a change
// is given up, and how often it is tried meanwhile. A copy holds it for
// the few milliseconds of one check and one write.
constexpr long kLockWaitMs = 1500;
constexpr long kLockRetryMs = 2;

int DiskFolder::LockChanges() {
  if (openError_) return openError_;
  for (long waited = 0;; waited += kLockRetryMs) {
    if (::flock(dirFd_, LOCK_EX | LOCK_NB) == 0) {
      locked_ = true;
      return 0;
    }
    if (errno == EINTR) continue;
    // A file system without locks: the changes go on as they would without
    // another copy of the program, which is all such a folder allows.
    if (errno != EWOULDBLOCK) return 0;
    if (waited >= kLockWaitMs) return errors::kFileLocked;
    const timespec pause{0, kLockRetryMs * 1'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

void DiskFolder::UnlockChanges() {
  if (!locked_) return;
  locked_ = false;
  ::flock(dirFd_, LOCK_UN);
}
