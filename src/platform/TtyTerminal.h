// SPDX-License-Identifier: MIT
// The real terminal: the tty on standard input and output, set to the
// program's mode with termios. The ScreenPainter paints the screen with
// the terminal type's terminfo strings; keys are read from standard input
// with poll() and decoded by the KeyDecoder, so that every terminal type
// gives the same Key values.
#pragma once

#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/KeyDecoder.h"
#include "platform/ScreenPainter.h"
#include "platform/Terminal.h"
#include "platform/TerminalOptions.h"

class TtyTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error (with a one-line Italian message) when there is none,
  // its type is unknown, or it cannot draw the screen (TERM=dumb, or a type
  // without cursor addressing or clear screen).
  TtyTerminal();
  ~TtyTerminal() override;
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  // Paints what changed, then waits for a key. Throws TerminalInterrupted
  // on SIGINT, SIGQUIT, SIGTERM or SIGHUP, and when the terminal goes away (as SIGHUP).
  // Ctrl+Z (SIGTSTP) gives the terminal back and stops the program; after
  // fg (or at once, when the shell has no job control) it takes the
  // terminal again and repaints.
  Key ReadKey(const TextScreen& screen) override;
  // The same wait, with one poll() as long as the pause it waits for: a key
  // costs the same system calls either way.
  bool WaitsWithTimeout() const override { return true; }
  std::optional<Key> ReadKeyWithin(const TextScreen& screen, int idleMs) override;
  // modifyOtherKeys was sent (xterm, tmux, screen), or the terminal answered
  // the progressive keyboard protocol's query.
  bool CtrlEnterApart() const override { return otherKeysSent_ || progressiveKeys_; }
  // Sounds any beep still pending on the screen and gives the terminal
  // back as it was (echo, line mode, cursor shape). Safe to call twice.
  void Close(const TextScreen& finalScreen);

  // A code page 850 line as the shell shows it after Close (UTF-8, or ASCII
  // when the locale is not UTF-8); with colours fg on bg as SGR codes.
  std::string ForShell(std::string_view text) const;
  std::string ForShell(std::string_view text, int fg, int bg) const;

 private:
  // The key wait of both: until a key, or until idleUntil when given.
  std::optional<Key> WaitForKey(const TextScreen& screen,
                                std::optional<KeyDecoder::Millis> idleUntil);
  // Reads what arrived on standard input into the decoder.
  void ReadInput();
  void FollowSize(const TextScreen& screen);
  void ProgramMode();
  // The terminal's modes the program sets besides the tty's: keypad, bracketed
  // paste, modifyOtherKeys, the cursor's colour; sent at start and after
  // Ctrl+Z, taken back before the terminal is given back.
  void SendModes();
  void TakeBackModes();
  // The terminal answered the progressive keyboard protocol's query: its
  // first level is pushed, now and after every Ctrl+Z.
  void StartProgressiveKeys();
  // The terminal answered the device attributes, after the questions before
  // them: modifyOtherKeys where the progressive protocol went unanswered,
  // the light grey cursor by OSC 12 where its colour did.
  void AfterTheAnswers();
  // The terminal told its cursor's colour: light grey from now on, and the
  // told colour given back at the end.
  void UseCursorColor(std::string_view answer);
  // Ctrl+C, Ctrl+\ and Ctrl+Z reported as keys by that protocol: the
  // signal the tty would have made of them, sent as the tty sends it.
  bool SignalFromKey(const Key& key) const;
  // Ctrl+Z: stops the program with the terminal given back, then takes it again.
  void Suspend(const TextScreen& screen);
  void Resume(const TextScreen& screen);
  // Asks an xterm too small for the screen to grow; at the end, to shrink back.
  void AskToGrow();
  void AskToShrinkBack();
  // Gives the terminal back (Close without the beep); once only.
  void Restore();

  bool utf8_ = true;
  bool closed_ = false;
  TerminalOptions options_;
  std::string keypadNormal_;  // terminfo rmkx
  CursorColorSequences cursorColor_;
  bool progressiveKeys_ = false;     // the progressive keyboard protocol is pushed
  bool otherKeysSent_ = false;       // modifyOtherKeys is on
  bool answersSettled_ = false;      // the device attributes were answered
  bool cursorColorGuessed_ = false;  // OSC 12 sent with no answer to the question
  int rowsAtStart_ = 0, colsAtStart_ = 0;
  int rowsAsked_ = 0, colsAsked_ = 0;  // 0: no size was asked for
  termios saved_{};
  bool savedValid_ = false;
  std::unique_ptr<ScreenPainter> painter_;
  KeyDecoder decoder_;
};
