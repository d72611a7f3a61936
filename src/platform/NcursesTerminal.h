// The real terminal, on ncursesw.
#pragma once

#include <string>

#include "platform/Terminal.h"

class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  std::string ReadKey(const TextScreen& screen) override;
  // Sounds any beep still pending on the screen and gives the terminal
  // back as it was (echo, line mode, cursor shape). Safe to call twice.
  void Close(const TextScreen& finalScreen);
};
