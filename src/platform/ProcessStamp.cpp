// SPDX-License-Identifier: MIT
#include "platform/ProcessStamp.h"

#include <unistd.h>

#include <string_view>

#include "platform/SystemFiles.h"

namespace {

constexpr std::size_t kStatLimit = 4096;

std::string BootId() {
  std::string bytes;
  if (ReadSystemFile("/proc/sys/kernel/random/boot_id", bytes, 64) != 0) return {};
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == ' ')) bytes.pop_back();
  return bytes;
}

// Field 22 of /proc/PID/stat, the start time; 0 when there is no such
// process, or when it has ended and waits only to be reaped (a zombie,
// state Z or X, which may wait for good where nobody reaps it). The command
// name (field 2) may hold blanks and parentheses: the fields are counted
// from the last ')'.
unsigned long long StartTime(long pid) {
  if (pid <= 0) return 0;
  std::string bytes;
  if (ReadSystemFile("/proc/" + std::to_string(pid) + "/stat", bytes, kStatLimit) != 0) return 0;
  const std::size_t close = bytes.rfind(')');
  if (close == std::string::npos || close + 2 >= bytes.size()) return 0;
  const char state = bytes[close + 2];
  if (state == 'Z' || state == 'X') return 0;
  std::string_view rest = std::string_view(bytes).substr(close + 1);
  // After ')' come field 3 (the state) onwards; field 22 is the 20th of them.
  for (int field = 3; field < 22; ++field) {
    const std::size_t blank = rest.find(' ', 1);
    if (blank == std::string_view::npos) return 0;
    rest.remove_prefix(blank);
  }
  rest.remove_prefix(1);
  unsigned long long value = 0;
  for (const char c : rest) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

}  // namespace

ProcessStamp ThisProcess() {
  return StampOf(static_cast<long>(::getpid()));
}

ProcessStamp StampOf(long pid) {
  return {pid, StartTime(pid), BootId()};
}

bool IsRunning(const ProcessStamp& stamp) {
  if (stamp.pid <= 0 || stamp.started == 0) return false;
  if (stamp.boot != BootId()) return false;
  return StartTime(stamp.pid) == stamp.started;
}
