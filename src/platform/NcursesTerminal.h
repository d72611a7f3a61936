// The real terminal, on ncursesw. Curses paints the screen (ScreenPainter);
// keys are read from standard input with poll() and decoded by the
// KeyDecoder, so that every terminal type gives the same KeyCodes.
#pragma once

#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/KeyDecoder.h"
#include "platform/ScreenPainter.h"
#include "platform/Terminal.h"

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error (with an Italian message) when there is none or its
  // type is unknown.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Paints what changed, then waits for a key. Throws TerminalInterrupted
  // on SIGINT, SIGTERM or SIGHUP, and when the terminal goes away (as SIGHUP).
  std::string ReadKey(const TextScreen& screen) override;
  // Sounds any beep still pending on the screen and gives the terminal
  // back as it was (echo, line mode, cursor shape). Safe to call twice.
  void Close(const TextScreen& finalScreen);

  // A code page 850 line as the shell shows it after Close (UTF-8, or ASCII
  // when the locale is not UTF-8); with colours fg on bg as SGR codes.
  std::string ForShell(std::string_view text) const;
  std::string ForShell(std::string_view text, int fg, int bg) const;

 private:
  // Reads what arrived on standard input into the decoder.
  void ReadInput();
  void FollowSize(const TextScreen& screen);
  // Gives the terminal back (Close without the beep); once only.
  void Restore();

  bool utf8_ = true;
  bool closed_ = false;
  bool askedOtherKeys_ = false;
  int shellColors_ = 0;
  termios saved_{};
  bool savedValid_ = false;
  std::unique_ptr<ScreenPainter> painter_;
  KeyDecoder decoder_;
};
