// SPDX-License-Identifier: MIT
// The workbench alone on the scripted terminal, entered on a phrase already
// taken, for the workbench's screen tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Program.h"
#include "support/ProgramHarness.h"
#include "workbench/Workbench.h"

// Runs the workbench (on the partial taken back, when there is one): the
// screen its exit hands over to, or End when the keys ran out while it
// still waited for one.
inline ScreenId RunWorkbench(ProgramHarness& h,
                             const std::optional<PartialParts>& partial = std::nullopt) {
  try {
    return EnterWorkbench(h.program, partial);
  } catch (const KeysExhausted&) {
    return ScreenId::End;
  }
}

// A harness whose phrase is taken, as the phrase screen hands it over.
struct WorkbenchHarness : ProgramHarness {
  explicit WorkbenchHarness(const std::string& phrase) { state().sourcePhrase = phrase; }
  WorkbenchState& bench() { return program.bench; }
  // The words of the word panel's page as shown (code page 850), its marks
  // and counts left out.
  std::vector<std::string> PanelWords() {
    std::vector<std::string> words;
    for (int row = 11; row <= 20; ++row) {
      const std::string text = screen().RowText(row).substr(45);
      const std::size_t end = text.find_first_of(" *", 2);
      if (end > 2) words.push_back(text.substr(2, end - 2));
    }
    return words;
  }
};
