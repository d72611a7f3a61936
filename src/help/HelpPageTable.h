// SPDX-License-Identifier: MIT
// The texts of the help pages, as data: each page is a title and
// blocks of runs, each run a piece of text in one colour on light grey.
// Blocks are shared between pages that say the same thing (the workbench
// keys of pages 8 and 9, the folder browser of pages 10 and 11, the first
// three options of the phrase screens).
#pragma once

#include <span>
#include <string_view>

// One piece of text in one colour (colors::kBlack, kBlue or kRed). Each run is
// written as one piece, so a run that does not fit in the rest of a row
// starts on the next one: runs are word groups, never cut. A text ending
// in '\n' ends its line.
struct HelpRun {
  std::string_view text;
  int color;
};

using HelpBlock = std::span<const HelpRun>;

struct HelpPage {
  HelpBlock title;                  // row 1, exactly as it stands
  std::span<const HelpBlock> body;  // rows 2 to 24, block after block
};

constexpr int kHelpPageCount = 17;

// The workbench pages' run for Ctrl+Enter, and what it says where the
// terminal may send Ctrl+Enter as Enter (Terminal::CtrlEnterApart).
inline constexpr std::string_view kCtrlEnterRun = "  [CTRL+INVIO]  ";
inline constexpr std::string_view kCtrlJRun = "  [CTRL+J]  ";

// Page 1 to kHelpPageCount; any other number gives an empty page.
const HelpPage& HelpPageAt(int page);
