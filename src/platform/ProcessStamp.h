// SPDX-License-Identifier: MIT
// Who a running program is, told apart from any later process that gets
// the same number: its process number, when it started (clock ticks since
// boot) and the boot it started in.
#pragma once

#include <string>

struct ProcessStamp {
  long pid = 0;
  unsigned long long started = 0;
  std::string boot;  // the kernel's boot id, 36 characters

  bool operator==(const ProcessStamp&) const = default;
};

// This process.
ProcessStamp ThisProcess();
// The process of that number as it runs now (started 0 when there is none,
// or when it has ended and is not yet reaped).
ProcessStamp StampOf(long pid);
// Whether the process of the stamp is still running: a process of that
// number, started at that moment of this boot, that has not ended. A
// number that is in use by another process does not count, nor a process
// that has ended and was never reaped.
bool IsRunning(const ProcessStamp& stamp);
