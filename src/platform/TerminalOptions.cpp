// SPDX-License-Identifier: MIT
#include "platform/TerminalOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr int kSshEscapeTimeoutMs = 100;
constexpr int kMaxEscapeTimeoutMs = 10000;

// substr clamps the count to the text's length, so a text shorter than start compares unequal
// instead of being read past its end.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

}  // namespace

bool ColorsWanted(const std::function<const char*(const char*)>& getenv) {
  return !Set(getenv("NO_COLOR"));
}

TerminalOptions ChooseTerminalOptions(const std::function<const char*(const char*)>& getenv,
                                      int colors) {
  TerminalOptions options;
  const char* escDelay = getenv("ESCDELAY");
  // -1 stands for no usable ESCDELAY. The whole text must be a number up to the maximum: "50" is
  // taken, while "50ms" and "20000" go back to -1.
  int ms = -1;
  if (Set(escDelay)) {
    const std::string_view text = escDelay;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (error != std::errc{} || end != text.data() + text.size() || ms > kMaxEscapeTimeoutMs)
      ms = -1;
  }
  // Zero is a valid wait. A negative value such as "-5" parses but fails here, so the choice falls
  // to the SSH test, and without SSH the options keep their default.
  if (ms >= 0) {
    options.escapeTimeoutMs = ms;
  } else if (Set(getenv("SSH_TTY")) || Set(getenv("SSH_CONNECTION"))) {
    options.escapeTimeoutMs = kSshEscapeTimeoutMs;
  }
  const char* termValue = getenv("TERM");
  const std::string_view term = termValue != nullptr ? termValue : "";
  const bool xtermLike = StartsWith(term, "xterm");
  options.otherKeys =
      colors > 0 && (xtermLike || StartsWith(term, "tmux") || StartsWith(term, "screen"));
  options.sizeRequest = xtermLike;
  options.oscCursorColor = xtermLike;
  options.queryCursorColor = StartsWith(term, "rxvt");
  return options;
}

CursorColorSequences CursorColorFromAnswer(std::string_view answer) {
  // Only a colour's name or number goes back to the terminal.
  const bool colour = !answer.empty() && std::all_of(answer.begin(), answer.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '/' || c == '#' ||
           c == '.';
  });
  // An ESC, BEL or ";" in the answer would end or alter the sequence it is pasted into, so one
  // such character drops the whole answer. "rgb:ffff/0000/0000" passes and becomes the reset.
  if (!colour) return {};
  return {std::string("\x1b]12;") + kCursorGrey + "\x07",
          "\x1b]12;" + std::string(answer) + "\x07"};
}

namespace {

CursorColorSequences OscCursorColor() {
  // OSC 112 resets the cursor to the terminal's own colour, so the earlier colour need not be
  // known.
  return {std::string("\x1b]12;") + kCursorGrey + "\x07", "\x1b]112\x07"};
}

}  // namespace

CursorColorSequences CursorColorAfterAnswers(const CursorColorSequences& told,
                                             const TerminalOptions& options) {
  if (!told.set.empty() || !options.queryCursorColor) return told;
  return OscCursorColor();
}

CursorColorSequences ChooseCursorColor(const std::string& typeSet, const std::string& typeReset,
                                       const TerminalOptions& options) {
  // A set without its reset would leave the cursor recoloured afterwards, so half a pair counts as
  // none.
  if (!typeSet.empty() && !typeReset.empty()) return {typeSet, typeReset};
  if (options.oscCursorColor) return OscCursorColor();
  return {};
}

std::string SizeRequest(int rows, int cols) {
  // Rows come first: 25 and 80 give ESC [8;25;80t.
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}
