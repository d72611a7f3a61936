// SPDX-License-Identifier: MIT
#include "screen/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/Cp850.h"

namespace {

// Checks the strict decoder in three ways: whole strings through DecodeUtf8 and IsUtf8, single
// bytes through Feed and Abandon, and the code page 850 conversion. A table of these cases drives
// the first test. For bad input, chars holds the characters that must survive around the refused
// bytes.
struct Case {
  const char* what;
  std::string bytes;
  std::u32string chars;
  bool good;
};

TEST(Utf8, DecodesOnlyWellFormedSequences) {
  const std::vector<Case> cases = {
      {"ASCII", "Roma", U"Roma", true},
      {"two bytes", "\xC3\xA8", U"\u00E8", true},
      {"three bytes", "\xE2\x82\xAC", U"\u20AC", true},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600", true},
      {"highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
      {"overlong slash, two bytes", "\xC0\xAF", U"", false},
      {"overlong A, two bytes", "\xC1\x81", U"", false},
      {"overlong e grave, three bytes", "\xE0\x83\xA8", U"", false},
      {"overlong, four bytes", "\xF0\x80\x83\xA8", U"", false},
      {"surrogate", "\xED\xA0\x80", U"", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"", false},
      {"F5 lead", "\xF5\x80\x80\x80", U"", false},
      {"stray continuation",
       "a\x80"
       "b",
       U"ab", false},
      {"cut by ASCII: the letter survives", "\xC3x", U"x", false},
      {"cut by a lead: the next character survives", "\xE2\x82\xC3\xA8", U"\u00E8", false},
      {"unfinished at the end", "ab\xE2\x82", U"ab", false},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so the check fails if DecodeUtf8 leaves it
    // unset.
    bool good = !c.good;
    EXPECT_EQ(DecodeUtf8(c.bytes, &good), c.chars) << c.what;
    EXPECT_EQ(good, c.good) << c.what;
    EXPECT_EQ(IsUtf8(c.bytes), c.good) << c.what;
  }
}

TEST(Utf8, ByteByByteSaysWhatWasRefused) {
  Utf8Decoder d;
  // E8 is a valid lead for three bytes, so it is not refused until the next byte arrives.
  EXPECT_EQ(d.Feed(0xE8), Utf8Decoder::Step::More);
  EXPECT_TRUE(d.Pending());
  // "è" in Latin-1 followed by a blank: the blank cuts the sequence.
  EXPECT_EQ(d.Feed(' '), Utf8Decoder::Step::Cut);
  EXPECT_EQ(d.Rejected(), "\xE8");
  EXPECT_FALSE(d.Pending());
  // Cut did not take the blank; fed again, it decodes as an ordinary character.
  EXPECT_EQ(d.Feed(' '), Utf8Decoder::Step::Char);
  EXPECT_EQ(d.CodePoint(), U' ');
  EXPECT_EQ(d.Feed(0xC0), Utf8Decoder::Step::Invalid);
  EXPECT_EQ(d.Rejected(), "\xC0");
  EXPECT_EQ(d.Feed(0xE2), Utf8Decoder::Step::More);
  EXPECT_EQ(d.Feed(0x82), Utf8Decoder::Step::More);
  EXPECT_TRUE(d.Abandon());
  EXPECT_EQ(d.Rejected(), "\xE2\x82");
  // The first Abandon emptied the pending bytes, so there is nothing left to give up.
  EXPECT_FALSE(d.Abandon());
}

// File names on disk go through the same strict decoder.
TEST(Utf8, CodePage850ConversionRefusesOverlongForms) {
  bool ok = true;
  EXPECT_EQ(cp850::FromUtf8("CITT\xC3\x80", &ok), "CITT\xB7");
  EXPECT_TRUE(ok);
  EXPECT_EQ(cp850::FromUtf8("a\xC0\xAF"
                            "b",
                            &ok),
            "ab");
  EXPECT_FALSE(ok);
  // 83 is below the A0 that E0 requires next, so it cuts the sequence; 83 and A8 are then refused
  // as stray continuation bytes, and nothing remains.
  EXPECT_EQ(cp850::FromUtf8("\xE0\x83\xA8", &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(cp850::FromUtf8("\xE2\x82\xAC", &ok), "");  // the euro sign: not in code page 850
  EXPECT_FALSE(ok);
}

}  // namespace
