// SPDX-License-Identifier: MIT
// The workbench alone on the scripted terminal, entered on a phrase already
// taken, for the workbench's screen tests.
#pragma once

#include <string>

#include "core/Program.h"
#include "support/ProgramHarness.h"
#include "workbench/Workbench.h"

// Runs the workbench: the screen its exit hands over to, or End when the
// keys ran out while it still waited for one.
inline ScreenId RunWorkbench(ProgramHarness& h) {
  try {
    return EnterWorkbench(h.program);
  } catch (const KeysExhausted&) {
    return ScreenId::End;
  }
}

// A harness whose phrase is taken, as the phrase screen hands it over.
struct WorkbenchHarness : ProgramHarness {
  explicit WorkbenchHarness(const std::string& phrase) { state().sourcePhrase = phrase; }
  WorkbenchState& bench() { return program.bench; }
};
