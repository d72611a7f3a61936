#include "platform/DiskFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/ErrorNumbers.h"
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

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return LastError();
  }
  return 0;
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

int DiskFolder::List(std::vector<FolderEntry>& out) {
  out.clear();
  DIR* dir = opendir(path_.c_str());
  if (!dir) return LastError();
  while (const dirent* d = readdir(dir)) {
    const std::string utf8 = d->d_name;
    if (utf8 == "." || utf8 == "..") continue;
    struct stat st {};
    if (stat((path_ + "/" + utf8).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A name that code page 850 cannot spell would come back as another
    // file's name: such files are not the program's and are left out.
    const std::string name = cp850::FromUtf8(utf8);
    if (cp850::ToUtf8(name) != utf8 || IsBadName(name)) continue;
    out.push_back(
        {name, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec});
  }
  closedir(dir);
  return 0;
}

std::string DiskFolder::Path() {
  return cp850::FromUtf8(path_);
}

int DiskFolder::Read(const std::string& name, std::string& bytes, std::size_t limit) {
  bytes.clear();
  if (IsBadName(name)) return errors::kBadFileName;
  Fd fd(::open(FullPath(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.ok()) return LastError();
  char buffer[8192];
  while (bytes.size() <= limit) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = LastError();
      bytes.clear();
      return err;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return 0;
}

int DiskFolder::WriteSynced(const std::string& name, std::string_view bytes) {
  if (IsBadName(name)) return errors::kBadFileName;
  // Always a new file: an older one of that name might share its data with
  // another name (a link left by the rename below), which must not change.
  const std::string path = FullPath(name);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.ok()) return LastError();
  if (const int err = WriteAll(fd.get(), bytes)) return err;
  if (const int err = SyncFd(fd.get())) return err;
  return fd.Close();
}

int DiskFolder::AppendSynced(const std::string& name, std::string_view bytes) {
  if (IsBadName(name)) return errors::kBadFileName;
  Fd fd(::open(FullPath(name).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  if (!fd.ok()) return LastError();
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return LastError();
  int err = WriteAll(fd.get(), bytes);
  if (!err) err = SyncFd(fd.get());
  if (err) {
    // A half-written line would spoil the file: cut it back to what it held.
    if (::ftruncate(fd.get(), st.st_size) == 0) SyncFd(fd.get());
    return err;
  }
  return fd.Close();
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
