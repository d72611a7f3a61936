// SPDX-License-Identifier: MIT
#include "platform/SystemFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/ErrorNumbers.h"

// Reads a regular file into memory through a bounded loop that also works on an already open
// descriptor, and reports failure as a nonzero status with bytes left empty. The file's size
// serves only to reserve space; the loop reads until end of file or the bound.
int ReadSystemFile(const std::string& path, std::string& bytes, std::size_t limit) {
  bytes.clear();
  int fd;
  do {
    // O_NONBLOCK keeps the open from hanging on a fifo with no writer, before fstat can reject it.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == EISDIR ? kNotAPlainFile : errors::FromErrno(errno);
  int status = 0;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    status = errors::FromErrno(errno);
  } else if (!S_ISREG(info.st_mode)) {
    status = kNotAPlainFile;  // a folder, a fifo or a device is no word list
  } else {
    status = ReadOpenFile(fd, bytes, limit,
                          info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
  }
  ::close(fd);
  if (status != 0) bytes.clear();
  return status;
}

int ReadOpenFile(int fd, std::string& bytes, std::size_t limit, std::size_t size) {
  bytes.clear();
  if (size > 0) bytes.reserve(std::min(size, limit) + 1);
  char buffer[65536];
  while (bytes.size() <= limit) {
    // Reads at most one byte past limit, so a caller can tell an oversized file: limit 10 returns
    // 11 bytes, still with status 0.
    const std::size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errors::FromErrno(errno);
      bytes.clear();
      return err;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return 0;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives nullopt; one set to nothing gives an empty string.
  if (!value) return std::nullopt;
  return std::string(value);
}
