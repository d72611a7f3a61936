// SPDX-License-Identifier: MIT
// Texts that many screen tests expect, as a test reads a row back: UTF-8,
// without the trailing blanks.
#pragma once

// Row 25 of every screen but the help pages.
inline constexpr char kStatusLine[] = "PERMUTAPAROLE V 1.3.5                  (F1=HELP)";
// Row 1 of the main menu.
inline constexpr char kMainMenuBanner[] = "        P E R M U T A P A R O L E  V 1.3.5";
