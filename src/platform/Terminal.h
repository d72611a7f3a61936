// SPDX-License-Identifier: MIT
// The real terminal, or a scripted one in tests.
#pragma once

#include <optional>

#include "platform/Key.h"

class TextScreen;

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen as it stands (only the cells that changed, the cursor,
  // any beeps sounded since the last call), then waits for one key and
  // returns it.
  virtual Key ReadKey(const TextScreen& screen) = 0;
  // A terminal that can wait for a key at most some milliseconds (so that a
  // screen can show work going on meanwhile) says so here.
  virtual bool WaitsWithTimeout() const { return false; }
  // The same, but gives up when no key came within idleMs milliseconds of
  // the call (the user paused): nothing then. A terminal that cannot tell
  // waits for the key.
  virtual std::optional<Key> ReadKeyWithin(const TextScreen& screen, int idleMs) {
    (void)idleMs;
    return ReadKey(screen);
  }
  // Whether Ctrl+Enter can arrive apart from Enter: the terminal was asked
  // to tell them apart and may do so. Where it cannot, Ctrl+J is the key
  // the screens name.
  virtual bool CtrlEnterApart() const { return true; }
};

// Thrown by ReadKey when SIGINT, SIGQUIT, SIGTERM or SIGHUP arrived: the program
// closes the terminal and exits with 128 + the signal.
struct TerminalInterrupted {
  int signal;
};
