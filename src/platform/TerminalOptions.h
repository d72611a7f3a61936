// SPDX-License-Identifier: MIT
// What the program asks of a terminal beyond painting, decided from its
// type ($TERM), its colours and the environment, so that the rules can be
// tested without a terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct TerminalOptions {
  // How long the rest of an escape sequence may take to arrive.
  int escapeTimeoutMs = 25;
  // xterm's modifyOtherKeys level 1, which makes Ctrl+Enter differ from Enter.
  bool otherKeys = false;
  // xterm's window-size request, for a window smaller than the screen.
  bool sizeRequest = false;
};

// getenv: reads one environment variable (nullptr when unset). colors: how
// many colours the terminal has (0 for none).
//  - escape timeout: ESCDELAY in milliseconds when set (as curses programs
//    read it); else 100 ms over ssh (SSH_TTY or SSH_CONNECTION set), where a
//    key's bytes may arrive apart; else 25 ms.
//  - modifyOtherKeys: only xterm-like types and those of tmux and screen
//    (which pass it on), never types without colours (vt100, xterm-mono)
//    nor the Linux console.
//  - the size request: xterm-like types only (tmux and screen ignore it).
TerminalOptions ChooseTerminalOptions(const std::function<const char*(const char*)>& getenv,
                                      int colors);

// The xterm sequence asking for a window of rows x cols characters.
std::string SizeRequest(int rows, int cols);

// Bracketed paste on and off, and modifyOtherKeys level 1 on and off.
inline constexpr std::string_view kPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kPasteOff = "\x1b[?2004l";
inline constexpr std::string_view kOtherKeysOn = "\x1b[>4;1m";
inline constexpr std::string_view kOtherKeysOff = "\x1b[>4;0m";
