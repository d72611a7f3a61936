// SPDX-License-Identifier: MIT
// The text screen together with the keyboard and what the screen kit keeps
// between two keys (the covered status line, a paste being typed): what
// every screen draws on and reads keys from. The keys themselves are
// values that KeyReader returns; nothing here says what the last one was.
#pragma once

#include <string>

#include "platform/Terminal.h"
#include "screen/TextScreen.h"

// The widths a row is blanked with (BlankLine). ShortOfRowEnd is 78
// columns: the workbench's key-help box and the folder browser's grid and
// prompt rows are blanked without the last two columns of the row.
enum class BlankWidth { Cols40, Cols80, ShortOfRowEnd };

class Console {
 public:
  explicit Console(Terminal& term) : terminal(term) {}

  TextScreen screen;
  Terminal& terminal;

  bool statusLineCovered = false;  // row 25 shows the invalid-key notice
  // The characters of a paste still to be read, one a key, from pasteNext.
  std::string paste;
  std::size_t pasteNext = 0;
  // The width the status and message lines are blanked with: 80, or 40
  // on the workbench of a short phrase.
  BlankWidth clearWidth = BlankWidth::Cols80;
};
