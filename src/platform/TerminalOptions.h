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
  // xterm's modifyOtherKeys level 1, which makes Ctrl+Enter differ from Enter:
  // sent only to a terminal that does not answer the progressive keyboard
  // protocol's query (kitty logs the one as an error when it speaks the other).
  bool otherKeys = false;
  // xterm's window-size request, for a window smaller than the screen.
  bool sizeRequest = false;
  // xterm's OSC 12 and OSC 112 set the cursor's colour and give it back,
  // for a type whose terminfo entry has no Cs and Cr.
  bool oscCursorColor = false;
  // rxvt-unicode has OSC 12 but no OSC 112: its cursor's colour is asked
  // for ("\e]12;?\a"), and set back to the answer at the end.
  bool queryCursorColor = false;
};

// Whether colours may be used: not when NO_COLOR is set to anything but
// the empty text (no-color.org).
bool ColorsWanted(const std::function<const char*(const char*)>& getenv);

// getenv: reads one environment variable (nullptr when unset). colors: how
// many colours the terminal has (0 for none).
//  - escape timeout: ESCDELAY in milliseconds when set (as curses programs
//    read it); else 100 ms over ssh (SSH_TTY or SSH_CONNECTION set), where a
//    key's bytes may arrive apart; else 25 ms.
//  - modifyOtherKeys: only xterm-like types and those of tmux and screen
//    (which pass it on), never types without colours (vt100, xterm-mono)
//    nor the Linux console.
//  - the size request and OSC 12: xterm-like types only (tmux and screen
//    ignore the one and have the other in terminfo when they pass it on).
TerminalOptions ChooseTerminalOptions(const std::function<const char*(const char*)>& getenv,
                                      int colors);

// The xterm sequence asking for a window of rows x cols characters.
std::string SizeRequest(int rows, int cols);

// The cursor's colour while the program runs: the screen's light grey, so
// that it shows on the black cells whatever the terminal's own colours.
inline constexpr const char* kCursorGrey = "rgb:aa/aa/aa";

// What makes the cursor light grey, and what gives the terminal's own
// colour back: the type's own strings (terminfo Cs applied, and Cr) when
// it has them, else OSC 12 and OSC 112 where options.oscCursorColor says
// so, else nothing (a terminal whose colour could not be given back is
// never changed).
struct CursorColorSequences {
  std::string set, reset;
};
CursorColorSequences ChooseCursorColor(const std::string& typeSet, const std::string& typeReset,
                                       const TerminalOptions& options);

// The question for the cursor's colour (options.queryCursorColor), and the
// sequences made from the terminal's answer ("rgb:0000/0000/0000"): the
// light grey, and the answer given back; nothing for an answer that is no
// colour.
inline constexpr std::string_view kCursorColorQuery = "\x1b]12;?\x07";
CursorColorSequences CursorColorFromAnswer(std::string_view answer);
// The cursor's colour once the terminal has answered what it would (its
// device attributes came): told, unless the colour was asked for and left
// unanswered (rxvt-unicode, whose cursor is its foreground colour, black on
// the black workbench): then the light grey all the same with OSC 12, and
// OSC 112 at the end.
CursorColorSequences CursorColorAfterAnswers(const CursorColorSequences& told,
                                             const TerminalOptions& options);

// The question for the terminal's primary device attributes. Every
// terminal answers it, after the questions sent before it: its answer says
// that those left unanswered will stay so.
inline constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";

// Bracketed paste on and off, and modifyOtherKeys level 1 on and off.
inline constexpr std::string_view kPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kPasteOff = "\x1b[?2004l";
inline constexpr std::string_view kOtherKeysOn = "\x1b[>4;1m";
inline constexpr std::string_view kOtherKeysOff = "\x1b[>4;0m";
