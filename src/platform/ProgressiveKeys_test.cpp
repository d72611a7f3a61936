// SPDX-License-Identifier: MIT
#include "platform/ProgressiveKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/KeyDecoder.h"

namespace {

// Bytes that arrive together at one time (milliseconds).
struct Burst {
  std::string bytes;
  // Absolute time on the same clock for the whole case, not a gap since the burst before: {"\x1b",
  // 0} then {"[27u", 20} leaves 20 ms between the Esc and its rest. Bursts are listed in rising
  // time.
  KeyDecoder::Millis at;
};

// One row of the table below. The rows are brace-initialised by position, so the order of these
// fields matters; a row that leaves out the last one expects no answer.
struct Case {
  const char* what;
  std::vector<Burst> bursts;
  // The complete result in order: an extra key fails the case as much as a missing one, and an
  // empty list means the bytes must be swallowed silently.
  std::vector<Key> keys;
  bool answered = false;  // the query's answer came
};

// For failure messages only. The brackets keep neighbouring keys apart, and no keys at all give an
// empty string.
std::string Show(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) out += "[" + Describe(k) + "]";
  return out;
}

// The keys decoder gives for bursts fed one by one; after the last one the
// time runs out.
std::vector<Key> Decoded(KeyDecoder& decoder, const std::vector<Burst>& bursts) {
  // Nothing expires the decoder between bursts, so a sequence that was cut has to be noticed by
  // Feed from the time of the next byte: "\x1b[13" at 0 and ";5u" at 40 is past the 25 ms and
  // gives Unknown, then three plain characters.
  KeyDecoder::Millis last = 0;
  for (const Burst& burst : bursts) {
    for (const char byte : burst.bytes) decoder.Feed(static_cast<unsigned char>(byte), burst.at);
    last = burst.at;
  }
  // Far beyond the escape timeout, so a sequence still open is settled now. Without this call
  // "\x1b]" alone would leave no key to compare.
  decoder.Expire(last + 1000);
  std::vector<Key> got;
  while (decoder.HasKey()) got.push_back(decoder.TakeKey());
  return got;
}

// The decoder with its default escape timeout (25 ms), fed burst by burst;
// after the last one the time runs out.
TEST(ProgressiveKeys, ReportsAndTheQuerysAnswerInTheDecoder) {
  // The second number of a report is one more than its modifier bits: 5 is Ctrl (4), 69 is Ctrl
  // with Caps Lock (4 + 64), 133 is Ctrl with Num Lock (4 + 128), 6 is Ctrl with Shift (4 + 1).
  // The lock bits are masked out, so the first three give the same key, while 7 (4 + 2) keeps a
  // bit that makes the key Unknown.
  const std::vector<Case> cases = {
      {"Ctrl+Enter", {{"\x1b[13;5u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+Enter with Caps Lock on", {{"\x1b[13;69u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+Enter with Num Lock on", {{"\x1b[13;133u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+Enter, a press event", {{"\x1b[13;5:1u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+Shift+Enter", {{"\x1b[13;6u", 0}}, {keys::kCtrlEnter}},
      {"Enter stays a carriage return", {{"\r", 0}}, {keys::kEnter}},
      {"Enter as a report", {{"\x1b[13u", 0}}, {keys::kEnter}},
      {"keypad Enter", {{"\x1b[57414u", 0}}, {keys::kEnter}},
      {"Ctrl with keypad Enter", {{"\x1b[57414;5u", 0}}, {keys::kCtrlEnter}},
      {"Esc, at once", {{"\x1b[27u", 0}}, {keys::kEsc}},
      {"Esc split within the timeout", {{"\x1b", 0}, {"[27u", 20}}, {keys::kEsc}},
      {"Ctrl+J is still Ctrl+Enter", {{"\x1b[106;5u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+Shift+J", {{"\x1b[106;6u", 0}}, {keys::kCtrlEnter}},
      {"Ctrl+M is Enter", {{"\x1b[109;5u", 0}}, {keys::kEnter}},
      {"Ctrl+U", {{"\x1b[117;5u", 0}}, {Key::Ctrl('U')}},
      {"Ctrl+C, for the terminal to turn into its signal", {{"\x1b[99;5u", 0}}, {Key::Ctrl('C')}},
      {"Ctrl+Z", {{"\x1b[122;5u", 0}}, {Key::Ctrl('Z')}},
      {"Ctrl+\\", {{"\x1b[92;5u", 0}}, {Key::Ctrl('\\')}},
      {"Ctrl+[ is Esc", {{"\x1b[91;5u", 0}}, {keys::kEsc}},
      {"Ctrl+Space", {{"\x1b[32;5u", 0}}, {keys::kUnknown}},
      {"Alt+a", {{"\x1b[97;3u", 0}}, {keys::kUnknown}},
      {"Ctrl+Alt+a", {{"\x1b[97;7u", 0}}, {keys::kUnknown}},
      {"Shift+Tab", {{"\x1b[9;2u", 0}}, {keys::kShiftTab}},
      {"Tab stays a byte", {{"\t", 0}}, {keys::kTab}},
      {"Backspace as a report", {{"\x1b[127u", 0}}, {keys::kBackspace}},
      {"F1", {{"\x1b[P", 0}}, {keys::kF1}},
      {"F1 with its 1", {{"\x1b[1P", 0}}, {keys::kF1}},
      {"F2", {{"\x1b[Q", 0}}, {keys::kF2}},
      {"Shift+F1", {{"\x1b[1;2P", 0}}, {keys::kUnknown}},
      {"a report with no number", {{"\x1b[;5u", 0}}, {keys::kUnknown}},
      {"a report with a modifier of 0", {{"\x1b[13;0u", 0}}, {keys::kUnknown}},
      {"a report with an empty modifier", {{"\x1b[13;:1u", 0}}, {keys::kUnknown}},
      {"the query's answer", {{"\x1b[?1u", 0}}, {}, true},
      {"the answer with no flags pushed yet", {{"\x1b[?0u", 0}}, {}, true},
      {"the answer split within the timeout", {{"\x1b[?", 0}, {"0u", 20}}, {}, true},
      {"the answer between two keys",
       {{"a", 0}, {"\x1b[?0u", 5}, {"\x1b[13;5u", 300}},
       {Key::Char('a'), keys::kCtrlEnter},
       true},
      {"a report cut by the timeout is no Ctrl+Enter",
       {{"\x1b[13", 0}, {";5u", 40}},
       {keys::kUnknown, Key::Char(';'), Key::Char('5'), Key::Char('u')}},
      {"keys typed after the answer, in one burst",
       {{"\x1b[?1u\x1b[13;5ux\x1b[27u", 0}},
       {keys::kCtrlEnter, Key::Char('x'), keys::kEsc},
       true},
  };
  for (const Case& c : cases) {
    // A new decoder for each row, so that no half-read sequence or untaken answer leaks into the
    // next one.
    KeyDecoder decoder;
    const std::vector<Key> got = Decoded(decoder, c.bursts);
    EXPECT_TRUE(got == c.keys) << c.what << ": decoded " << Show(got) << ", expected "
                               << Show(c.keys);
    EXPECT_EQ(decoder.TakeProgressiveKeysAnswer(), c.answered) << c.what;
    // Taking the answer must also clear it, or one reply would be counted again at the next call.
    EXPECT_FALSE(decoder.TakeProgressiveKeysAnswer()) << c.what << ": taken once";
  }
}

// The cursor's colour as rxvt-unicode answers its question: no key, ended by
// BEL or by ST; Alt+] alone (nothing follows in time) is an unknown key.
TEST(ProgressiveKeys, TheCursorColoursAnswerInTheDecoder) {
  const struct {
    const char* what;
    std::vector<Burst> bursts;
    std::vector<Key> keys;
    // The colour's text as it was sent, without the "12;" before it or the terminator after it;
    // nullopt when no such answer came, as for the "11;" row, whose bytes give neither a key nor a
    // colour.
    std::optional<std::string> colour;
  } cases[] = {
      {"ended by BEL", {{"\x1b]12;rgb:0000/0000/0000\x07", 0}}, {}, "rgb:0000/0000/0000"},
      {"ended by ST", {{"\x1b]12;rgb:ffff/ffff/ffff\x1b\\", 0}}, {}, "rgb:ffff/ffff/ffff"},
      {"split within the timeout",
       {{"\x1b]12;rgb:00", 0}, {"00/0000/0000\x07", 20}},
       {},
       "rgb:0000/0000/0000"},
      {"followed by keys",
       {{"\x1b]12;#000000\x07"
         "a\r",
         0}},
       {Key::Char('a'), keys::kEnter},
       "#000000"},
      {"cut by the Esc of a key", {{"\x1b]12;red\x1b[A", 0}}, {keys::kUp}, "red"},
      {"another answer", {{"\x1b]11;rgb:0000/0000/0000\x07", 0}}, {}, std::nullopt},
      {"Alt+] alone", {{"\x1b]", 0}}, {keys::kUnknown}, std::nullopt},
      {"Alt+] then a key typed later",
       {{"\x1b]", 0}, {"a", 200}},
       {keys::kUnknown, Key::Char('a')},
       std::nullopt},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    const std::vector<Key> got = Decoded(decoder, c.bursts);
    // In the row cut by a key, the one Esc both ends the colour and starts "\x1b[A", so Up must
    // still come out.
    EXPECT_TRUE(got == c.keys) << c.what << ": decoded " << Show(got);
    EXPECT_EQ(decoder.TakeCursorColorAnswer(), c.colour) << c.what;
    EXPECT_EQ(decoder.TakeCursorColorAnswer(), std::nullopt) << c.what << ": taken once";
  }
}

}  // namespace
