// SPDX-License-Identifier: MIT
// The fewest bytes a frame can cost on a terminal: the changed cells'
// characters, the colour codes they need (only the half that changed) and
// the cheapest cursor move before each run of changed cells, all with the
// terminal type's own terminfo strings, read as the painter reads them. It keeps, from frame to
// frame, the colours and the cursor an ideal painter would have left, and it knows no tricks (no
// erasing, no rewriting of unchanged cells), so a painter can come in under it. A blank shows no
// foreground: its foreground colour and blinking are left free.
#pragma once

#include "platform/TerminalStrings.h"
#include "screen/TextScreen.h"

class WireMinimum {
 public:
  explicit WireMinimum(const char* termType);
  // The minimum for painting `now` over `before` (what the terminal shows).
  long long Frame(const TextScreen& before, const TextScreen& now);

 private:
  long long Move(int row, int col) const;

  TerminalStrings strings_;
  int row_ = -1, col_ = -1;  // where the cursor stands (-1: unknown)
  int fg_ = -1, bg_ = -1;    // colours in force (-1: unknown)
  bool blink_on_ = false;
  bool visible_ = true;
  int shapeSent_ = -1;
};
