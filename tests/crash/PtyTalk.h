// SPDX-License-Identifier: MIT
// Talking to the real program on a pseudo-terminal, for the crash tests:
// starting it, typing its keys and waiting until it has painted what they
// did.
#pragma once

#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/WriteAll.h"

// The program on its pseudo-terminal: pid -1 when it could not start.
struct OnPty {
  pid_t pid = -1;
  int fd = -1;
};

// Starts program in folder on an 80x25 pseudo-terminal, as xterm with
// UTF-8; killAtCall > 0 has it kill itself at that system call of its
// writes (a hook of the builds with the tests); noCore keeps a crash from
// leaving a core file.
inline OnPty StartOnPty(const std::string& program, const std::filesystem::path& folder,
                        long killAtCall = 0, bool noCore = false) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  OnPty r;
  r.pid = forkpty(&r.fd, nullptr, nullptr, &size);
  if (r.pid != 0) return r;
  if (chdir(folder.c_str()) != 0) _exit(127);
  if (noCore) {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  }
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  if (killAtCall > 0) setenv("PERMUTAPAROLE_KILL_AT_CALL", std::to_string(killAtCall).c_str(), 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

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
