// SPDX-License-Identifier: MIT
// Talking to the real program on a pseudo-terminal, for the crash tests:
// typing its keys and waiting until it has painted what they did.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

#include "platform/WriteAll.h"

// Reads what the program paints until it has been quiet for quietMs; false
// when it never is within limitMs or the program is gone.
inline bool WaitQuiet(int fd, int quietMs, int limitMs) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
  char buffer[4096];
  while (Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, quietMs);
    if (ready == 0) return true;
    if (ready < 0 || read(fd, buffer, sizeof buffer) <= 0) return false;
  }
  return false;
}

// Types the bytes of keys; false when the terminal took them not all.
inline bool SendKeys(int fd, std::string_view keys) {
  return WriteAll(fd, keys) == 0;
}
