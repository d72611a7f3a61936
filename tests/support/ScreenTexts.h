// SPDX-License-Identifier: MIT
// Texts that many screen tests expect, as a test reads a row back: UTF-8,
// without the trailing blanks.
#pragma once

#include <string>

#include "kit/Version.h"

// Row 25 of every screen but the help pages: the version, then "(F1=HELP)"
// from column 40.
inline const std::string kStatusLine = [] {
  std::string line = std::string("PERMUTAPAROLE V ") + kProgramVersion;
  line.resize(39, ' ');
  return line + "(F1=HELP)";
}();
// Row 1 of the main menu.
inline const std::string kMainMenuBanner =
    std::string("        P E R M U T A P A R O L E  V ") + kProgramVersion;
