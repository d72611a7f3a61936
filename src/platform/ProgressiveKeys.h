// SPDX-License-Identifier: MIT
// The key reports of the progressive keyboard protocol (kitty, foot,
// WezTerm, recent alacritty) at its first level, "disambiguate": keys that
// have no text of their own come as "CSI code ; modifiers u", among them
// Esc ("CSI 27 u"), Ctrl+Enter ("CSI 13;5 u", as tmux's extended keys send
// it too) and Ctrl with a letter, which no longer arrives as a control
// byte (so the tty makes no signal of Ctrl+C or Ctrl+Z either).
#pragma once

#include <string_view>

#include "platform/Key.h"

// The program sends these: push the first level ("disambiguate") at start
// and after Ctrl+Z, pop it whenever the terminal is given back, and ask
// once whether the terminal speaks the protocol at all (it answers
// "CSI ? flags u"; a terminal that does not answer is never pushed to).
inline constexpr std::string_view kProgressiveKeysQuery = "\x1b[?u";
inline constexpr std::string_view kProgressiveKeysPush = "\x1b[>1u";
inline constexpr std::string_view kProgressiveKeysPop = "\x1b[<u";

// The key of a report: params are the bytes between CSI and the final "u"
// ("13;5"); the key the same press gives without the protocol, or Unknown
// (Alt and the other modifiers, keys the program has no name for).
Key ProgressiveKeyReport(std::string_view params);
