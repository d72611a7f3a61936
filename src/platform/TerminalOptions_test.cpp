// SPDX-License-Identifier: MIT
#include "platform/TerminalOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Checks the choices against an environment held in a map, so that no result depends on the shell
// the tests run in. For turns the map into the getenv callback and returns the options, which the
// tests compare directly or hand on to ChooseCursorColor. A name missing from the map reads as
// nullptr, while an empty value stays a pointer to an empty string, so both cases can be told
// apart. The pointers belong to the map, which outlives the call.
TerminalOptions For(const std::map<std::string, std::string>& env, int colors = 256) {
  return ChooseTerminalOptions(
      [&env](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
      },
      colors);
}

TEST(TerminalOptions, EscapeTimeout) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    int ms;
  };
  // A value of ESCDELAY that cannot be used counts as unset, so the ssh rule still applies: "fast"
  // gives 100 with SSH_TTY and "-5" gives 25 without it. Zero is a usable value and must not fall
  // back to 25.
  const std::vector<Case> cases = {
      {"local", {}, 25},
      {"ssh, SSH_TTY", {{"SSH_TTY", "/dev/pts/3"}}, 100},
      {"ssh, SSH_CONNECTION", {{"SSH_CONNECTION", "10.0.0.1 5000 10.0.0.2 22"}}, 100},
      {"ESCDELAY", {{"ESCDELAY", "50"}}, 50},
      {"ESCDELAY over ssh wins", {{"ESCDELAY", "10"}, {"SSH_TTY", "/dev/pts/3"}}, 10},
      {"ESCDELAY=0", {{"ESCDELAY", "0"}}, 0},
      {"ESCDELAY not a number", {{"ESCDELAY", "fast"}, {"SSH_TTY", "/dev/pts/3"}}, 100},
      {"ESCDELAY negative", {{"ESCDELAY", "-5"}}, 25},
      {"ESCDELAY with trailing text", {{"ESCDELAY", "50ms"}}, 25},
      {"ESCDELAY empty", {{"ESCDELAY", ""}}, 25},
      {"SSH_TTY empty", {{"SSH_TTY", ""}}, 25},
  };
  for (const auto& c : cases) EXPECT_EQ(For(c.env).escapeTimeoutMs, c.ms) << c.what;
}

TEST(TerminalOptions, XtermRequestsOnlyWhereTheyAreUnderstood) {
  struct Case {
    const char* term;
    int colors;
    bool otherKeys;
    bool sizeRequest;
  };
  // The two flags part in both directions: tmux and screen take the other keys but no size
  // request, and xterm-mono, with 0 colours, takes the size request alone, since that one looks
  // only at the name.
  const std::vector<Case> cases = {
      {"xterm-256color", 16, true, true},
      {"xterm", 8, true, true},
      {"tmux-256color", 16, true, false},
      {"screen-256color", 16, true, false},
      {"screen", 8, true, false},
      {"linux", 8, false, false},
      {"vt100", 0, false, false},
      {"vt220", 0, false, false},
      {"xterm-mono", 0, false, true},
      {"ansi", 8, false, false},
      {"", 0, false, false},
  };
  for (const auto& c : cases) {
    const TerminalOptions options = For({{"TERM", c.term}}, c.colors);
    EXPECT_EQ(options.otherKeys, c.otherKeys) << c.term;
    EXPECT_EQ(options.sizeRequest, c.sizeRequest) << c.term;
  }
  EXPECT_FALSE(For({}).otherKeys);  // no TERM at all
}

// The cursor's colour: the type's own strings first, OSC 12 on xterm-like
// types without them, nothing where the colour could not be given back.
TEST(TerminalOptions, CursorColor) {
  const std::string osc = "\x1b]12;rgb:aa/aa/aa\x07", oscBack = "\x1b]112\x07";
  // These end in ESC and a backslash where the built-in pair ends in BEL, so a row shows which
  // source was chosen.
  const std::string own = "\x1b]12;rgb:aa/aa/aa\x1b\\", ownBack = "\x1b]112\x1b\\";
  struct Case {
    const char* term;
    std::string typeSet, typeReset, set, reset;
  };
  // The rows with own but no reset check that half a pair is dropped: xterm-color falls back to
  // the OSC pair, vt220 to nothing.
  const std::vector<Case> cases = {
      {"xterm-256color", own, ownBack, own, ownBack},
      {"tmux-256color", own, ownBack, own, ownBack},
      {"xterm-kitty", "", "", osc, oscBack},
      {"xterm-color", own, "", osc, oscBack},
      {"rxvt-unicode-256color", "", "", "", ""},
      {"linux", "", "", "", ""},
      {"vt220", own, "", "", ""},
  };
  for (const auto& c : cases) {
    // The colour count stays at 256 even for vt220, as the cursor's colour depends on the type's
    // name and strings alone.
    const CursorColorSequences got =
        ChooseCursorColor(c.typeSet, c.typeReset, For({{"TERM", c.term}}));
    EXPECT_EQ(got.set, c.set) << c.term;
    EXPECT_EQ(got.reset, c.reset) << c.term;
  }
}

// rxvt-unicode cannot give its colour back (no OSC 112): it is asked for
// it, and its answer is what is given back.
TEST(TerminalOptions, CursorColourAskedOfRxvt) {
  EXPECT_TRUE(For({{"TERM", "rxvt-unicode-256color"}}).queryCursorColor);
  EXPECT_FALSE(For({{"TERM", "xterm-256color"}}).queryCursorColor);
  EXPECT_FALSE(For({{"TERM", "linux"}}, 8).queryCursorColor);
  const CursorColorSequences told = CursorColorFromAnswer("rgb:0000/0000/0000");
  EXPECT_EQ(told.set, "\x1b]12;rgb:aa/aa/aa\x07");
  EXPECT_EQ(told.reset, "\x1b]12;rgb:0000/0000/0000\x07");
  EXPECT_EQ(CursorColorFromAnswer("#1a2b3c").reset, "\x1b]12;#1a2b3c\x07");
  // One character outside the accepted set refuses the whole answer: "red;blue" does not give
  // "red". The empty answer needs its own check, as all_of holds for an empty range.
  for (const char* answer : {"", "rgb:00\x1b[2J", "red;blue", "a b"}) {
    EXPECT_TRUE(CursorColorFromAnswer(answer).set.empty()) << answer;
    EXPECT_TRUE(CursorColorFromAnswer(answer).reset.empty()) << answer;
  }
}

// rxvt-unicode with its default settings leaves the question unanswered
// (its device attributes come first): the light grey by OSC 12 all the
// same, and OSC 112 at the end. A told colour, or a type never asked,
// keeps what it had.
TEST(TerminalOptions, CursorColourWhereTheQuestionWentUnanswered) {
  const TerminalOptions rxvt = For({{"TERM", "rxvt-unicode-256color"}});
  const CursorColorSequences unanswered = CursorColorAfterAnswers({}, rxvt);
  EXPECT_EQ(unanswered.set, "\x1b]12;rgb:aa/aa/aa\x07");
  EXPECT_EQ(unanswered.reset, "\x1b]112\x07");
  const CursorColorSequences told = CursorColorFromAnswer("rgb:0000/0000/0000");
  EXPECT_EQ(CursorColorAfterAnswers(told, rxvt).reset, told.reset);
  EXPECT_TRUE(CursorColorAfterAnswers({}, For({{"TERM", "linux"}}, 8)).set.empty());
  EXPECT_TRUE(CursorColorAfterAnswers({}, For({{"TERM", "vt220"}}, 0)).reset.empty());
}

// NO_COLOR set to anything but the empty text turns colours off.
TEST(TerminalOptions, NoColor) {
  const auto env = [](const char* value) {
    return [value](const char* name) {
      return std::string_view(name) == "NO_COLOR" ? value : nullptr;
    };
  };
  EXPECT_TRUE(ColorsWanted(env(nullptr)));
  EXPECT_TRUE(ColorsWanted(env("")));
  EXPECT_FALSE(ColorsWanted(env("1")));
  EXPECT_FALSE(ColorsWanted(env("0")));
}

TEST(TerminalOptions, SizeRequest) {
  // Rows come before columns; two different numbers make a swap show.
  EXPECT_EQ(SizeRequest(25, 80), "\x1b[8;25;80t");
}

}  // namespace
