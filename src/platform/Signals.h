// SPDX-License-Identifier: MIT
// The signals the program handles while it holds the terminal. The ending
// signals, the resize, Ctrl+Z and the continue after it are only noted
// (and wake the key wait through a pipe); the terminal acts on them. A
// crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) gives
// the terminal back with bytes prepared beforehand, then ends the program
// by the same signal, so that a core dump is still made.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace signals {

// Catches them all; throws std::runtime_error when the wake pipe cannot be
// made. The notes start clear.
void Install();
// Gives every signal back its action from before Install.
void Restore();

// The first ending signal noted (SIGINT, SIGTERM ...), or 0.
int EndSignal();
// A note taken and cleared at once.
bool TakeResized();
bool TakeSuspend();
bool TakeContinued();
// The read end of the wake pipe, and emptying it.
int WakeFd();
void DrainWake();

// What a crash writes to standard output, and the tty's modes it sets on
// standard input, before it ends the program (tty null: the modes are left).
// Set again whenever the terminal's modes change; bytes beyond 1 KiB are cut.
void PrepareCrashRestore(std::string_view bytes, const termios* tty);

// While one exists, the calling thread blocks the signals the program
// handles (not the crashes): a thread started then inherits the block, so
// those signals reach only the thread that reads the keys.
class BlockedForNewThreads {
 public:
  BlockedForNewThreads();
  ~BlockedForNewThreads();
  BlockedForNewThreads(const BlockedForNewThreads&) = delete;
  BlockedForNewThreads& operator=(const BlockedForNewThreads&) = delete;

 private:
  sigset_t saved_{};  // the caller's own block
};

}  // namespace signals
