// SPDX-License-Identifier: MIT
#include "platform/KeyDecoder.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ByteCharset.h"
#include "platform/Key.h"
#include "platform/TerminalStrings.h"

namespace {

// Feeds raw bytes with made-up arrival times to a KeyDecoder and compares the keys that come out
// with the expected ones. The table tests give each row a fresh decoder, so no pending bytes or
// queued keys pass from one row to the next, and a failing row is reported by its name while the
// rest still run. Decode covers bytes that arrive together and can force a timeout at the end; the
// tests about pauses call Feed with times and then Expire. Taken empties the key queue and
// SameKeys compares and prints the result. The last test takes its bytes from the terminfo
// database instead of literals.
std::vector<Key> Taken(KeyDecoder& decoder) {
  // TakeKey may be called only while HasKey() holds, so the loop asks before each call. Bytes of
  // an unfinished sequence are not keys yet and do not show up here.
  std::vector<Key> keys;
  while (decoder.HasKey()) keys.push_back(decoder.TakeKey());
  return keys;
}

KeyDecoder::Settings Latin1Locale() {
  // Only the charset is set; the escape timeout keeps its default of 25 ms.
  KeyDecoder::Settings settings;
  settings.singleByte = ByteCharset::ForCodeset("ISO-8859-1");
  return settings;
}

// Feeds the bytes as one burst; a timeout follows only when asked for.
std::vector<Key> Decode(const std::string& bytes, bool timeoutAtEnd = true,
                        KeyDecoder::Settings settings = {}) {
  KeyDecoder decoder(std::move(settings));
  // The one-argument Feed reuses the previous arrival time, which starts at 0, so the whole burst
  // arrives at time 0 and no timeout can fall between two bytes. The cast keeps bytes above 0x7F,
  // such as 0xC3, from being passed on as negative values where char is signed.
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c));
  // Without this call an unfinished sequence stays pending and yields no key, so passing false
  // checks that the keys are complete by their last byte.
  if (timeoutAtEnd) decoder.Timeout();
  return Taken(decoder);
}

// The keys, each in its readable form, for failure messages.
std::string Show(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) out += "[" + Describe(k) + "]";
  return out;
}

// The decoded keys are the expected ones, compared as Key values.
::testing::AssertionResult SameKeys(const std::vector<Key>& decoded,
                                    const std::vector<Key>& expected) {
  // Comparing the vectors covers number and order too: an extra, missing or swapped key fails just
  // as a wrong one does.
  if (decoded == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "decoded " << Show(decoded) << ", expected " << Show(expected);
}

// Each character of text as a typed character (code page 850).
std::vector<Key> Chars(std::string_view text) {
  std::vector<Key> keys;
  // One byte makes one key, so accented letters must be written in code page 850: "\x8A" is one e
  // grave, while its UTF-8 form "\xC3\xA8" would make two keys.
  for (const char c : text) keys.push_back(Key::Char(c));
  return keys;
}

// One row of a table: what names it in the failure message, bytes go in and keys must come out in
// this order. bytes is a std::string because input may hold a NUL, which a plain literal would end
// at; the NUL row therefore builds its string by length.
struct Case {
  const char* what;
  std::string bytes;
  std::vector<Key> keys;
};

TEST(KeyDecoder, DecodesEveryKeyTheProgramNames) {
  const std::vector<Case> cases = {
      {"letter", "a", {Key::Char('a')}},
      {"blank", " ", {keys::kSpace}},
      {"e grave", "\xC3\xA8", {Key::Char('\x8A')}},
      {"a grave", "\xC3\xA0", {Key::Char('\x85')}},
      {"c cedilla", "\xC3\xA7", {Key::Char('\x87')}},
      {"pound", "\xC2\xA3", {Key::Char('\x9C')}},
      {"euro is not in code page 850", "\xE2\x82\xAC", {keys::kUnknown}},
      {"emoji", "\xF0\x9F\x98\x80", {keys::kUnknown}},
      {"Enter", "\r", {keys::kEnter}},
      {"Ctrl+J", "\n", {keys::kCtrlEnter}},
      {"Backspace 8", "\b", {keys::kBackspace}},
      {"Backspace 127", "\x7f", {keys::kBackspace}},
      {"Tab", "\t", {keys::kTab}},
      {"Ctrl+A", "\x01", {Key::Ctrl('A')}},
      {"NUL", std::string(1, '\0'), {keys::kUnknown}},
      {"Up", "\x1b[A", {keys::kUp}},
      {"Down", "\x1b[B", {keys::kDown}},
      {"Right", "\x1b[C", {keys::kRight}},
      {"Left", "\x1b[D", {keys::kLeft}},
      {"Up SS3", "\x1bOA", {keys::kUp}},
      {"Down SS3", "\x1bOB", {keys::kDown}},
      {"Right SS3", "\x1bOC", {keys::kRight}},
      {"Left SS3", "\x1bOD", {keys::kLeft}},
      {"Home 1~", "\x1b[1~", {keys::kHome}},
      {"Home 7~", "\x1b[7~", {keys::kHome}},
      {"Home H", "\x1b[H", {keys::kHome}},
      {"Home OH", "\x1bOH", {keys::kHome}},
      {"End 4~", "\x1b[4~", {keys::kEnd}},
      {"End 8~", "\x1b[8~", {keys::kEnd}},
      {"End F", "\x1b[F", {keys::kEnd}},
      {"End OF", "\x1bOF", {keys::kEnd}},
      {"Ins", "\x1b[2~", {keys::kIns}},
      {"Del", "\x1b[3~", {keys::kDel}},
      {"PgUp", "\x1b[5~", {keys::kPgUp}},
      {"PgDn", "\x1b[6~", {keys::kPgDn}},
      {"F1 SS3", "\x1bOP", {keys::kF1}},
      {"F1 11~", "\x1b[11~", {keys::kF1}},
      {"F1 Linux console", "\x1b[[A", {keys::kF1}},
      {"F2 SS3", "\x1bOQ", {keys::kF2}},
      {"F2 12~", "\x1b[12~", {keys::kF2}},
      {"F2 Linux console", "\x1b[[B", {keys::kF2}},
      {"F3 SS3", "\x1bOR", {keys::kF3}},
      {"F3 13~", "\x1b[13~", {keys::kF3}},
      {"F3 Linux console", "\x1b[[C", {keys::kF3}},
      {"Shift+Tab", "\x1b[Z", {keys::kShiftTab}},
      {"Shift+Tab Linux console", "\x1b\t", {keys::kShiftTab}},
      {"F2 then a letter", "\x1bOQx", {keys::kF2, Key::Char('x')}},
      {"Ctrl+Left xterm", "\x1b[1;5D", {keys::kCtrlLeft}},
      {"Ctrl+Left SS3", "\x1bO5D", {keys::kCtrlLeft}},
      {"Ctrl+Left short", "\x1b[5D", {keys::kCtrlLeft}},
      {"Ctrl+Left rxvt", "\x1bOd", {keys::kCtrlLeft}},
      {"Ctrl+Right xterm", "\x1b[1;5C", {keys::kCtrlRight}},
      {"Ctrl+Right SS3", "\x1bO5C", {keys::kCtrlRight}},
      {"Ctrl+Right short", "\x1b[5C", {keys::kCtrlRight}},
      {"Ctrl+Right rxvt", "\x1bOc", {keys::kCtrlRight}},
      {"Ctrl+Enter xterm", "\x1b[27;5;13~", {keys::kCtrlEnter}},
      {"Ctrl+Enter tmux", "\x1b[13;5u", {keys::kCtrlEnter}},
      {"keypad Enter", "\x1bOM", {keys::kEnter}},
      {"F1 progressive", "\x1b[P", {keys::kF1}},
      {"F2 progressive", "\x1b[Q", {keys::kF2}},
      {"F3 kitty 0.26", "\x1b[R", {keys::kF3}},
      {"F3 kitty 0.26 with 1", "\x1b[1R", {keys::kF3}},
      {"Shift+F3 kitty 0.26", "\x1b[1;2R", {keys::kF3}},
      {"F3 later kitty", "\x1b[13~", {keys::kF3}},
      {"device attributes, no key", "\x1b[?62;22cx", {Key::Char('x')}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameKeys(Decode(c.bytes), c.keys)) << c.what;
}

TEST(KeyDecoder, UnknownSequencesAreConsumedWhole) {
  const std::vector<Case> cases = {
      {"F4", "\x1bOS", {keys::kUnknown}},
      {"F5", "\x1b[15~", {keys::kUnknown}},
      {"F12", "\x1b[24~", {keys::kUnknown}},
      {"Shift+Left", "\x1b[1;2D", {keys::kUnknown}},
      {"Ctrl+Up", "\x1b[1;5A", {keys::kUnknown}},
      {"Shift+Tab with a modifier", "\x1b[1;2Z", {keys::kUnknown}},
      {"F4 Linux console", "\x1b[[D", {keys::kUnknown}},
      {"Ctrl+Tab modifyOtherKeys", "\x1b[27;5;9~", {keys::kUnknown}},
      {"private mode parameters", "\x1b[?1;2y", {keys::kUnknown}},
      {"overlong parameters", "\x1b[" + std::string(100, '1') + "~", {keys::kUnknown}},
      {"F4 then a letter", "\x1bOSx", {keys::kUnknown, Key::Char('x')}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameKeys(Decode(c.bytes), c.keys)) << c.what;
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed(0x1b);
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Timeout();
  // ASSERT stops the test here if no key came, because the TakeKey call below is not allowed on an
  // empty queue.
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_TRUE(SameKeys({decoder.TakeKey()}, {keys::kEsc}));
  EXPECT_FALSE(decoder.Waiting());
  // A timeout with nothing pending adds nothing.
  decoder.Timeout();
  EXPECT_FALSE(decoder.HasKey());
}

// Within the escape timeout, Esc and the key after it are Alt+key: one
// unknown key, never Esc (which leaves the workbench) and then the key.
TEST(KeyDecoder, EscFollowedByOtherBytes) {
  // Esc joins only with the next key, so in Esc a b the b is still typed. A second Esc does not
  // join: it settles what came before and starts anew, giving Esc and Up for "\x1b\x1b[A", and
  // unknown and Down when it breaks off a CSI sequence. Esc O also opens an SS3 sequence, so only
  // the timeout can settle it. Some literals are split because a \x escape takes in all hex digits
  // that follow: "\x1bA" would be read as one number.
  const std::vector<Case> cases = {
      {"Esc Esc", "\x1b\x1b", {keys::kEsc, keys::kEsc}},
      {"Alt+A",
       "\x1b"
       "A",
       {keys::kUnknown}},
      {"Alt+a then b",
       "\x1b"
       "ab",
       {keys::kUnknown, Key::Char('b')}},
      {"Alt+Enter", "\x1b\r", {keys::kUnknown}},
      {"Alt+Backspace", "\x1b\x7f", {keys::kUnknown}},
      {"Alt+e grave", "\x1b\xC3\xA8", {keys::kUnknown}},
      {"Alt+Shift+O, cut by the timeout", "\x1bO", {keys::kUnknown}},
      {"Esc then an arrow", "\x1b\x1b[A", {keys::kEsc, keys::kUp}},
      {"unfinished CSI", "\x1b[", {keys::kUnknown}},
      {"unfinished SS3", "\x1bO", {keys::kUnknown}},
      {"unfinished parameters", "\x1b[1;5", {keys::kUnknown}},
      {"CSI broken by Esc", "\x1b[1\x1b[B", {keys::kUnknown, keys::kDown}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameKeys(Decode(c.bytes), c.keys)) << c.what;
}

TEST(KeyDecoder, BurstOfKeysAsFromAPaste) {
  std::vector<Key> typed = Chars("Roma \x8A citt\x85");
  typed.push_back(keys::kEnter);
  // No timeout is forced here: each key must be ready as soon as its last byte is in, or the final
  // letter, Enter or F1 would be missing.
  EXPECT_TRUE(SameKeys(Decode("Roma \xC3\xA8 citt\xC3\xA0\r", false), typed));
  EXPECT_TRUE(SameKeys(Decode("\x1b[A\x1b[B\x1bOP", false), {keys::kUp, keys::kDown, keys::kF1}));
}

// In a UTF-8 locale a byte that is not UTF-8 is no character.
TEST(KeyDecoder, BrokenUtf8NeverLeaksBytes) {
  // A byte that can't continue the character ends it and is then read afresh, so the x after C3
  // survives. C0 is never a valid lead, E0 needs a second byte of at least A0, and ED one of at
  // most 9F; in those rows the lead fails alone and the bytes after it are strays, which gives one
  // unknown key per byte. E2 82 is a valid start, so when Esc cuts it the two bytes make a single
  // unknown key.
  const std::vector<Case> cases = {
      {"stray continuation", "\xA8", {keys::kUnknown}},
      {"lead without continuation", "\xC3x", {keys::kUnknown, Key::Char('x')}},
      {"lead cut by the timeout", "\xC3", {keys::kUnknown}},
      {"overlong slash", "\xC0\xAF", {keys::kUnknown, keys::kUnknown}},
      {"overlong e grave", "\xE0\x83\xA8", {keys::kUnknown, keys::kUnknown, keys::kUnknown}},
      {"surrogate", "\xED\xA0\x80", {keys::kUnknown, keys::kUnknown, keys::kUnknown}},
      {"C1 control", "\xC2\x85", {keys::kUnknown}},
      {"cut by Esc: the arrow survives", "\xE2\x82\x1b[A", {keys::kUnknown, keys::kUp}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameKeys(Decode(c.bytes), c.keys)) << c.what;
}

// Terminals send UTF-8 whatever LANG says; in a single-byte locale the
// bytes that are not UTF-8 are that charset's characters.
TEST(KeyDecoder, TypedLettersInEveryLocale) {
  const auto cLocale = [] {
    KeyDecoder::Settings settings;
    // This is the name glibc reports for the codeset of the C locale, plain ASCII. The rows below
    // still expect bytes such as E8 to be read as Latin-1 letters under it.
    settings.singleByte = ByteCharset::ForCodeset("ANSI_X3.4-1968");
    return settings;
  };
  const auto latin9 = [] {
    KeyDecoder::Settings settings;
    // Latin-9 has the euro sign at A4, where Latin-1 has another character; the pound sign is at
    // A3 in both.
    settings.singleByte = ByteCharset::ForCodeset("ISO-8859-15");
    return settings;
  };
  const std::vector<Key> romaCitta = Chars("Roma \x8A citt\x85");
  struct LocaleCase {
    const char* what;
    // An empty Settings, as in the last row, has no single-byte charset and so stands for a UTF-8
    // locale.
    KeyDecoder::Settings settings;
    std::string bytes;
    std::vector<Key> keys;
  };
  // UTF-8 is tried first, so C3 A0 is one a grave even under Latin-1. E8 could open a three-byte
  // UTF-8 character and is held back; the blank after it rules that out, so E8 becomes e grave and
  // the blank is still typed. With nothing after it, E8 waits for the timeout. In E8 E0 F9 each
  // byte shows that the one before was a single-byte letter.
  const std::vector<LocaleCase> cases = {
      {"UTF-8 under LANG=C", cLocale(), "Roma \xC3\xA8 citt\xC3\xA0", romaCitta},
      {"UTF-8 under Latin-1", Latin1Locale(), "Roma \xC3\xA8 citt\xC3\xA0", romaCitta},
      {"Latin-1 under Latin-1", Latin1Locale(), "Roma \xE8 citt\xE0", romaCitta},
      {"Latin-1 under LANG=C", cLocale(), "Roma \xE8 citt\xE0", romaCitta},
      {"Latin-1 letters in a row", Latin1Locale(), "\xE8\xE0\xF9", Chars("\x8A\x85\x97")},
      {"Latin-1 lead cut by the timeout", Latin1Locale(), "\xE8", {Key::Char('\x8A')}},
      {"Latin-1 C1 control", Latin1Locale(), "\x80", {keys::kUnknown}},
      {"Latin-1 capital",
       Latin1Locale(),
       "\xC8"
       "A",
       {Key::Char('\xD4'), Key::Char('A')}},
      {"Latin-9 euro: not in code page 850", latin9(), "\xA4", {keys::kUnknown}},
      {"Latin-9 pound", latin9(), "\xA3", {Key::Char('\x9C')}},
      {"UTF-8 locale refuses Latin-1", {}, "\xE8", {keys::kUnknown}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SameKeys(Decode(c.bytes, true, c.settings), c.keys)) << c.what;
  }
}

// A paste is one key carrying its text: line breaks (CR, LF, CR LF) as
// "\n", and no escape sequence, Esc or control character from inside it.
TEST(KeyDecoder, BracketedPasteIsOneKeyOfText) {
  // Inside a paste Esc does not join with the next letter as Alt+key does: the Esc is dropped and
  // the letter kept. Backspace is dropped too and erases nothing, so the a before it stays, while
  // Tab is kept as text. A paste left with no text gives no key at all, and neither does an end
  // mark outside a paste.
  const std::vector<Case> cases = {
      {"lines", "\x1b[200~ROMA\r\nE\rCITTA\nX\x1b[201~", {Key::Paste("ROMA\nE\nCITTA\nX")}},
      {"escape sequences inside",
       "\x1b[200~a\x1b[Ab\x1bOPc\x1b[3~d\x1b[201~",
       {Key::Paste("abcd")}},
      {"a lone Esc inside",
       "\x1b[200~a\x1b"
       "b\x1b\x1b"
       "c\x1b[201~",
       {Key::Paste("abc")}},
      {"controls and Backspace inside", "\x1b[200~a\x01\x7f\b\tb\x1b[201~", {Key::Paste("a\tb")}},
      {"accented letters", "\x1b[200~citt\xC3\xA0\x1b[201~", {Key::Paste("citt\x85")}},
      {"a key before it", "x\x1b[200~y\r\x1b[201~", {Key::Char('x'), Key::Paste("y\n")}},
      {"an empty paste is nothing", "\x1b[200~\x1b[201~", {}},
      {"only controls is nothing", "\x1b[200~\x1b[A\x7f\x1b[201~", {}},
      {"a second start mark inside", "\x1b[200~a\x1b[200~b\x1b[201~", {Key::Paste("ab")}},
      {"an end mark alone", "\x1b[201~a", {Key::Char('a')}},
  };
  // One burst, then the pause after the end mark (far shorter than the
  // pause that ends a paste without its mark).
  for (const auto& c : cases) {
    KeyDecoder decoder;
    for (char b : c.bytes) decoder.Feed(static_cast<unsigned char>(b), 0);
    // Expire acts only once the time is past the deadline: the end mark came at 0, so the paste is
    // still open at 25 and ends at 26.
    decoder.Expire(KeyDecoder::kPasteJoinMs + 1);
    EXPECT_TRUE(SameKeys(Taken(decoder), c.keys)) << c.what;
  }
  // Without its end mark a paste ends when it pauses too long.
  KeyDecoder decoder;
  // Looping over a std::string leaves out the literal's closing NUL, which would otherwise be fed
  // as one more byte.
  for (char c : std::string("\x1b[200~ab")) decoder.Feed(static_cast<unsigned char>(c), 0);
  decoder.Expire(KeyDecoder::kPasteTimeoutMs);
  // At exactly 1000 ms the paste is still open; one millisecond later it ends.
  EXPECT_FALSE(decoder.HasKey());
  decoder.Expire(KeyDecoder::kPasteTimeoutMs + 1);
  EXPECT_TRUE(SameKeys(Taken(decoder), {Key::Paste("ab")}));
}

// Bytes that arrive apart, each with its time.
TEST(KeyDecoder, SplitSequencesWithinTheTimeout) {
  struct Byte {
    KeyDecoder::Millis at;
    char byte;
  };
  struct TimedCase {
    const char* what;
    int timeoutMs;
    // In order of arrival, on the same clock as end.
    std::vector<Byte> bytes;
    KeyDecoder::Millis end;  // Expire is called then
    std::vector<Key> keys;
  };
  // The timeout runs from the latest byte, not the first: with 100 ms the arrow's gaps of 60 and
  // 80 pass although the whole takes 140. With 25 ms the gap of 60 settles Esc, and the bytes
  // after it are plain characters. A gap equal to the timeout still joins, as the bytes at 0, 25
  // and 50 show. With a timeout of 0 a byte 1 ms later already comes too late.
  const std::vector<TimedCase> cases = {
      {"arrow split over ssh", 100, {{0, '\x1b'}, {60, '['}, {140, 'A'}}, 300, {keys::kUp}},
      {"the same locally is Esc",
       25,
       {{0, '\x1b'}, {60, '['}, {140, 'A'}},
       300,
       {keys::kEsc, Key::Char('['), Key::Char('A')}},
      {"Esc at the timeout's end still waits",
       25,
       {{0, '\x1b'}, {25, '['}, {50, 'B'}},
       100,
       {keys::kDown}},
      {"a lone Esc", 100, {{0, '\x1b'}}, 101, {keys::kEsc}},
      {"a lone Esc not yet settled", 100, {{0, '\x1b'}}, 100, {}},
      {"Alt+A", 25, {{0, '\x1b'}, {10, 'A'}}, 100, {keys::kUnknown}},
      {"Esc, then A later", 25, {{0, '\x1b'}, {30, 'A'}}, 100, {keys::kEsc, Key::Char('A')}},
      {"e grave split", 25, {{0, '\xC3'}, {20, '\xA8'}}, 100, {Key::Char('\x8A')}},
      {"e grave cut by the timeout",
       25,
       {{0, '\xC3'}, {30, '\xA8'}},
       100,
       {keys::kUnknown, keys::kUnknown}},
      {"ESCDELAY=0: Esc at once", 0, {{0, '\x1b'}, {1, 'A'}}, 1, {keys::kEsc, Key::Char('A')}},
  };
  for (const auto& c : cases) {
    KeyDecoder::Settings settings;
    settings.escapeTimeoutMs = c.timeoutMs;
    KeyDecoder decoder(settings);
    // No Expire is needed between the bytes, since Feed first settles what is overdue at the new
    // byte's time.
    for (const Byte& b : c.bytes) decoder.Feed(static_cast<unsigned char>(b.byte), b.at);
    decoder.Expire(c.end);
    EXPECT_TRUE(SameKeys(Taken(decoder), c.keys)) << c.what;
  }
}

// The end mark ends a paste only when a pause follows it: what comes with
// it, in the same burst, is still text (a pasted text may carry the mark),
// and a key typed after the paste is a key.
TEST(KeyDecoder, APasteEndsAtItsEndMarkOnlyAfterAPause) {
  constexpr KeyDecoder::Millis kJoin = KeyDecoder::kPasteJoinMs;
  // All bytes of a burst carry the same time, like the result of one read.
  struct Burst {
    KeyDecoder::Millis at;
    std::string bytes;
  };
  struct TimedCase {
    const char* what;
    std::vector<Burst> bursts;
    KeyDecoder::Millis end;  // Expire is called then
    std::vector<Key> keys;
  };
  const std::string begin = "\x1b[200~";
  const std::string mark = "\x1b[201~";
  // In the first row the text after the inner mark goes on as paste: Down and Del are dropped and
  // each CR becomes a line break, which leaves "\n$\n\n" after "innocuo". Bytes that come exactly
  // 25 ms after the mark still belong to the paste; at 26 ms the paste ends first and the CR is
  // Enter.
  const std::vector<TimedCase> cases = {
      // On the main menu: Down, Enter, "$", Enter, Del, Enter would delete a file.
      {"a paste carrying the mark and keys",
       {{0, begin + "innocuo" + mark + "\x1b[B\r$\r\x1b[3~\r" + mark}},
       100,
       {Key::Paste("innocuo\n$\n\n")}},
      {"the rest in a second read at once",
       {{0, begin + "ab" + mark}, {kJoin, "\r\x1b[Bc" + mark}},
       kJoin + 100,
       {Key::Paste("ab\nc")}},
      {"a key typed after a pause",
       {{0, begin + "ab" + mark}, {kJoin + 1, "\r"}},
       500,
       {Key::Paste("ab"), keys::kEnter}},
      {"no Alt+key after a paste",
       {{0, begin + "a" + mark}, {50, "b"}},
       100,
       {Key::Paste("a"), Key::Char('b')}},
      {"not yet ended at the pause's end", {{0, begin + "ab" + mark}}, kJoin, {}},
      {"ended just after it", {{0, begin + "ab" + mark}}, kJoin + 1, {Key::Paste("ab")}},
      {"an end mark outside a paste waits for nothing", {{0, mark + "a"}}, 0, {Key::Char('a')}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    for (const Burst& b : c.bursts) {
      for (const char byte : b.bytes) decoder.Feed(static_cast<unsigned char>(byte), b.at);
    }
    decoder.Expire(c.end);
    EXPECT_TRUE(SameKeys(Taken(decoder), c.keys)) << c.what;
  }
  // The wait for the pause: the terminal's poll wakes at its end.
  KeyDecoder decoder;
  // Starting at 7 instead of 0 shows that the deadline counts from the mark's arrival: 7 + 25 =
  // 32, not the 1007 that the longer paste timeout would give.
  for (const char byte : begin + "ab" + mark) decoder.Feed(static_cast<unsigned char>(byte), 7);
  // Reading an empty optional is undefined, so the test stops here if nothing is pending.
  ASSERT_TRUE(decoder.Deadline().has_value());
  EXPECT_EQ(*decoder.Deadline(), 7 + kJoin);
}

// The terminal entry's key strings win over the built-in table where the
// two disagree (st's own entry: Delete "\e[P" is F1 in the table, Insert
// "\e[4h" nothing); every other sequence keeps the table's meaning.
TEST(KeyDecoder, TheTerminalEntryWinsOverTheTable) {
  KeyDecoder::Settings st;
  st.typeKeys = {{"\x1b[P", keys::kDel}, {"\x1b[4h", keys::kIns}, {"\x1bOR", keys::kF3}};
  const std::vector<Case> cases = {
      {"Delete", "\x1b[P", {keys::kDel}},
      {"Insert", "\x1b[4h", {keys::kIns}},
      {"F3 as the entry has it", "\x1bOR", {keys::kF3}},
      {"F1 by the table", "\x1bOP", {keys::kF1}},
      {"Delete by the table", "\x1b[3~", {keys::kDel}},
      {"the entry's keys in a row", "\x1b[4h\x1b[P\x1b[D", {keys::kIns, keys::kDel, keys::kLeft}},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameKeys(Decode(c.bytes, true, st), c.keys)) << c.what;
  EXPECT_TRUE(SameKeys(Decode("\x1b[P"), {keys::kF1}));
  EXPECT_TRUE(SameKeys(Decode("\x1b[4h"), {keys::kUnknown}));
}

// The terminal tells its device attributes once, and no key comes of it.
TEST(KeyDecoder, DeviceAttributesAnswer) {
  KeyDecoder decoder;
  for (const char c : std::string("\x1b[?1;2c")) decoder.Feed(static_cast<unsigned char>(c));
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_TRUE(decoder.TakeDeviceAttributesAnswer());
  EXPECT_FALSE(decoder.TakeDeviceAttributesAnswer());
}

// Each terminal's own entry, as TerminalStrings reads it, decodes to the
// program's keys, and so do the keys st sends in the keypad's normal mode
// (which ncurses' entries for st do not list). A type whose entry is not
// installed is left out.
TEST(KeyDecoder, EachTerminalsEntryDecodes) {
  for (const char* type : {"st-256color", "xterm-kitty", "rxvt-unicode-256color", "xterm-256color",
                           "tmux-256color", "linux"}) {
    int err = 0;
    if (setupterm(type, STDOUT_FILENO, &err) != OK) continue;
    del_curterm(cur_term);
    const TerminalStrings strings(type, STDOUT_FILENO, true, "UTF-8");
    KeyDecoder::Settings settings;
    settings.typeKeys = strings.keys;
    EXPECT_FALSE(strings.keys.empty()) << type;
    for (const auto& [bytes, key] : strings.keys)
      EXPECT_TRUE(SameKeys(Decode(bytes, true, settings), {key})) << type << " " << Show({key});
    if (std::string_view(type).starts_with("st")) {
      EXPECT_TRUE(SameKeys(Decode("\x1b[P\x1b[4h", true, settings), {keys::kDel, keys::kIns}));
    }
  }
}

// The key strings that terminfo gives for each terminal the program is used
// on must decode to the program's keys (the cursor keys also in their
// normal-mode form, which terminals send unless keypad mode is asked for).
TEST(KeyDecoder, KeysOfEveryTerminalTypeDecode) {
  // Each terminfo capability name is paired with the key its string must decode to. kLFT5 and
  // kRIT5 are extended names, which not every terminal entry has.
  const std::vector<std::pair<const char*, Key>> capabilities = {
      {"kcuu1", keys::kUp},        {"kcud1", keys::kDown}, {"kcub1", keys::kLeft},
      {"kcuf1", keys::kRight},     {"khome", keys::kHome}, {"kend", keys::kEnd},
      {"kich1", keys::kIns},       {"kdch1", keys::kDel},  {"kpp", keys::kPgUp},
      {"knp", keys::kPgDn},        {"kf1", keys::kF1},     {"kLFT5", keys::kCtrlLeft},
      {"kRIT5", keys::kCtrlRight}, {"kf2", keys::kF2},     {"kf3", keys::kF3},
      {"kcbt", keys::kShiftTab}};
  for (const char* term :
       {"xterm-256color", "tmux-256color", "screen-256color", "screen", "linux"}) {
    int err = 0;
    // Loads the terminal's entry into cur_term, where tigetstr looks. Because err is passed, a
    // failure is returned; with a null pointer setupterm would print a message and exit. All five
    // entries must be installed, or the test stops at the first one that is not.
    ASSERT_EQ(setupterm(term, STDOUT_FILENO, &err), OK) << term;
    for (const auto& [cap, key] : capabilities) {
      const char* seq = tigetstr(cap);
      // tigetstr returns null for an absent capability and -1 for a name that is not a string
      // capability, so neither may be read as text.
      if (seq == nullptr || seq == reinterpret_cast<char*>(-1)) continue;  // the terminal lacks it
      // A copy, because the second byte may be changed below and the original belongs to the
      // terminal's entry.
      std::string bytes = seq;
      EXPECT_TRUE(SameKeys(Decode(bytes), {key})) << term << " " << cap;
      // "\eOA" in keypad mode is "\e[A" in normal mode.
      if (bytes.size() == 3 && bytes.substr(0, 2) == "\x1bO" &&
          std::string("ABCDHF").find(bytes[2]) != std::string::npos) {
        // Home "\x1bOH" becomes "\x1b[H", for instance. F1 to F3 in the form "\x1bOP" are left
        // out, as their final letters are not in the list.
        bytes[1] = '[';
        EXPECT_TRUE(SameKeys(Decode(bytes), {key})) << term << " " << cap << " normal mode";
      }
    }
    // Each setupterm call allocates a new entry, so it is freed before the next one; the strings
    // from tigetstr must not be used after this.
    del_curterm(cur_term);
  }
}

}  // namespace
