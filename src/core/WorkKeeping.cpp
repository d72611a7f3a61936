// SPDX-License-Identifier: MIT
#include "core/WorkKeeping.h"

#include "core/Program.h"

// Forwards to the wired-in hooks; an empty hook does nothing.
void KeepWork(Program& p) {
  if (p.keeping.keep) p.keeping.keep(p);
}

void LetWorkGo(Program& p) {
  if (p.keeping.letGo) p.keeping.letGo(p);
}
