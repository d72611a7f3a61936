// The text screen together with the keyboard and the key state that the
// screen kit keeps: what every screen draws on and reads keys from.
#pragma once

#include <string>

#include "platform/Terminal.h"
#include "screen/TextScreen.h"

class Console {
 public:
  explicit Console(Terminal& term) : terminal(term) {}

  TextScreen screen;
  Terminal& terminal;

  std::string keyText;             // the last key read, in the KeyCodes form
  bool f1Pressed = false;          // the last key read was F1
  bool statusLineCovered = false;  // row 25 shows the invalid-key notice
  int clearWidth = 1;              // blanking width of status and message lines: 1 = 80, 0 = 40
};
