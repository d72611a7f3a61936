// SPDX-License-Identifier: MIT
// The real program on a pseudo-terminal, for what only a real terminal
// shows: a crash signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS) gives the terminal back - the alternate screen left, the cursor
// shown, bracketed paste and modifyOtherKeys off, echo and line mode on -
// and ends the program by that same signal; a paste holding the bytes of
// Ctrl+C, Ctrl+\ and Ctrl+Z stays text, while the same keys typed end the
// program (130, 131) or suspend it with the terminal given back and taken
// again.
//
// usage: signal_test PROGRAM
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "crash/PtyTalk.h"

namespace fs = std::filesystem;

namespace {

using Running = OnPty;

Running Start(const std::string& program, const fs::path& folder) {
  return StartOnPty(program, folder, 0, true);
}

// What the program writes until it has been quiet for quietMs (or is gone).
std::string ReadQuiet(int fd, int quietMs, int limitMs) {
  std::string out;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  char buffer[4096];
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, quietMs) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

bool Has(const std::string& out, std::string_view part) {
  return out.find(part) != std::string::npos;
}

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  ++failures;
}

void CrashGivesTheTerminalBack(const std::string& program, const fs::path& folder, int sig) {
  const std::string name = strsignal(sig);
  Running r = Start(program, folder);
  ReadQuiet(r.fd, 200, 5000);
  // Answered as xterm answers its questions (no progressive keyboard
  // protocol, its device attributes): the program then turns on
  // modifyOtherKeys, which the crash must turn off again.
  const std::string_view attributes = "\x1b[?64;1;2;6;9;15;18;21;22c";
  if (write(r.fd, attributes.data(), attributes.size()) < 0) Check(false, name + ": answered");
  const std::string before = ReadQuiet(r.fd, 200, 5000);
  Check(Has(before, "\x1b[>4;1m"), name + ": modifyOtherKeys on after the answer");
  kill(r.pid, sig);
  const std::string out = ReadQuiet(r.fd, 200, 5000);
  termios after{};
  const bool read = tcgetattr(r.fd, &after) == 0;
  int status = 0;
  waitpid(r.pid, &status, 0);
  close(r.fd);
  Check(WIFSIGNALED(status) && WTERMSIG(status) == sig, name + ": ended by the same signal");
  Check(Has(out, "\x1b[?1049l"), name + ": the alternate screen left");
  Check(Has(out, "\x1b[?25h"), name + ": the cursor shown");
  Check(Has(out, "\x1b[?2004l"), name + ": bracketed paste off");
  Check(Has(out, "\x1b[>4;0m"), name + ": modifyOtherKeys off");
  Check(read && (after.c_lflag & ECHO) && (after.c_lflag & ICANON),
        name + ": echo and line mode given back");
}

// Whether the program still runs; its exit status when it ended.
bool StillRuns(const Running& r, int& status) {
  return waitpid(r.pid, &status, WNOHANG) == 0;
}

void PasteStaysText(const std::string& program, const fs::path& folder) {
  struct Case {
    const char* name;
    const char* typed;
    int status;
  };
  for (const Case& c : {Case{"Ctrl+C", "\x03", 130}, Case{"Ctrl+\\", "\x1c", 131}}) {
    Running r = Start(program, folder);
    ReadQuiet(r.fd, 200, 5000);
    SendKeys(r.fd,
             "\x1b[200~ab\x03\x1c\x1a"
             "cd\x1b[201~");
    ReadQuiet(r.fd, 300, 3000);
    int status = 0;
    Check(StillRuns(r, status), std::string("a paste with ") + c.name + "'s byte: still running");
    SendKeys(r.fd, c.typed);
    ReadQuiet(r.fd, 200, 3000);
    waitpid(r.pid, &status, 0);
    close(r.fd);
    Check(WIFEXITED(status) && WEXITSTATUS(status) == c.status,
          std::string(c.name) + " typed ends with " + std::to_string(c.status));
  }
  // Ctrl+Z typed: the terminal given back, then (here, where nothing stops
  // a group without job control) taken again at once.
  Running r = Start(program, folder);
  ReadQuiet(r.fd, 200, 5000);
  SendKeys(r.fd, "\x1a");
  const std::string out = ReadQuiet(r.fd, 300, 3000);
  int status = 0;
  Check(StillRuns(r, status), "Ctrl+Z: still running");
  const std::size_t left = out.find("\x1b[?1049l");
  Check(left != std::string::npos && out.find("\x1b[?1049h", left) != std::string::npos,
        "Ctrl+Z: the terminal given back and taken again");
  kill(r.pid, SIGKILL);
  waitpid(r.pid, nullptr, 0);
  close(r.fd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: signal_test PROGRAM\n");
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  char pattern[] = "/tmp/pp-signal-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path folder(pattern);
  for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
    CrashGivesTheTerminalBack(program, folder, sig);
  PasteStaysText(program, folder);
  fs::remove_all(folder);
  std::printf("signal_test: %s\n", failures ? "FAILED" : "the terminal given back, pastes kept");
  return failures ? 1 : 0;
}
