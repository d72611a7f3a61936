// SPDX-License-Identifier: MIT
#include "platform/Signals.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace {

// The notes are written by a handler on whichever thread the signal
// reaches and read by the thread of the key wait: lock-free atomics.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> gEndSignal{0};
std::atomic<int> gResized{0};
std::atomic<int> gSuspend{0};
std::atomic<int> gContinued{0};
int gWakePipe[2] = {-1, -1};

constexpr int kHandled[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
// Every other signal whose default ends the program, sent by another
// program (kill) rather than by a fault of this one: each ends the run as
// SIGTERM does, the terminal given back first. Those the program was
// started with ignored (nohup, a shell ignoring SIGPIPE) stay ignored.
constexpr int kAlsoEnding[] = {SIGUSR1, SIGUSR2, SIGALRM,   SIGPIPE, SIGVTALRM, SIGPROF,
                               SIGXCPU, SIGXFSZ, SIGSTKFLT, SIGIO,   SIGPWR};
// A fault of the program (or the same signal sent by kill).
constexpr int kCrashes[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
struct sigaction gSaved[NSIG];
bool gInstalled[NSIG];

// The crash's bytes, in two buffers: the one not in use is filled, then
// made the one in use, so a crash never reads a half-written one.
constexpr std::size_t kCrashBytesMax = 1024;
char gCrashBytes[2][kCrashBytesMax];
std::atomic<std::size_t> gCrashLength[2];
std::atomic<int> gCrashActive{-1};
termios gCrashTty[2];
std::atomic<bool> gCrashTtyValid[2];

// Catches sig with action, keeping what it had to give back at the end.
void Catch(int sig, const struct sigaction& action, bool unlessIgnored) {
  if (unlessIgnored) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;
  }
  if (sigaction(sig, &action, &gSaved[sig]) == 0) gInstalled[sig] = true;
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGWINCH) {
    gResized.store(1);
  } else if (sig == SIGTSTP) {
    gSuspend.store(1);
  } else if (sig == SIGCONT) {
    gContinued.store(1);
  } else {
    int none = 0;
    gEndSignal.compare_exchange_strong(none, sig);
  }
  if (gWakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(gWakePipe[1], &byte, 1);
  }
  errno = savedErrno;
}

// Only async-signal-safe calls: write, tcsetattr, raise. The handler was
// reset to the default on entry (SA_RESETHAND) and the signal is not
// blocked in it (SA_NODEFER): the raise ends the program at once.
void OnCrash(int sig) {
  const int active = gCrashActive.load();
  if (active >= 0) {
    const char* bytes = gCrashBytes[active];
    std::size_t left = gCrashLength[active].load();
    while (left > 0) {
      const ssize_t n = write(STDOUT_FILENO, bytes, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes += n;
      left -= static_cast<std::size_t>(n);
    }
    if (gCrashTtyValid[active].load()) tcsetattr(STDIN_FILENO, TCSANOW, &gCrashTty[active]);
  }
  raise(sig);
}

void SetOf(sigset_t& set) {
  sigemptyset(&set);
  for (const int sig : kHandled) sigaddset(&set, sig);
  for (const int sig : kAlsoEnding) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
}

}  // namespace

namespace signals {

void Install() {
  gEndSignal = 0;
  gResized = 0;
  gSuspend = 0;
  gContinued = 0;
  if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("pipe non disponibile");
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the key wait must wake up
  for (const int sig : kHandled) Catch(sig, action, false);
  for (const int sig : kAlsoEnding) Catch(sig, action, true);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig, action, true);
  struct sigaction crash {};
  crash.sa_handler = OnCrash;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (const int sig : kCrashes) Catch(sig, crash, false);
}

void Restore() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (gInstalled[sig]) sigaction(sig, &gSaved[sig], nullptr);
    gInstalled[sig] = false;
  }
  gCrashActive = -1;
  for (int& fd : gWakePipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

int EndSignal() {
  return gEndSignal.load();
}

bool TakeResized() {
  return gResized.exchange(0) != 0;
}

bool TakeSuspend() {
  return gSuspend.exchange(0) != 0;
}

bool TakeContinued() {
  return gContinued.exchange(0) != 0;
}

int WakeFd() {
  return gWakePipe[0];
}

void DrainWake() {
  char buffer[64];
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

void PrepareCrashRestore(std::string_view bytes, const termios* tty) {
  const int next = gCrashActive.load() == 0 ? 1 : 0;
  const std::size_t length = std::min(bytes.size(), kCrashBytesMax);
  std::memcpy(gCrashBytes[next], bytes.data(), length);
  gCrashLength[next] = length;
  if (tty) gCrashTty[next] = *tty;
  gCrashTtyValid[next] = tty != nullptr;
  gCrashActive = next;
}

BlockedForNewThreads::BlockedForNewThreads() {
  sigset_t handled;
  SetOf(handled);
  pthread_sigmask(SIG_BLOCK, &handled, &saved_);
}

BlockedForNewThreads::~BlockedForNewThreads() {
  pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

}  // namespace signals
