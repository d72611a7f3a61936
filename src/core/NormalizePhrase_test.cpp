// SPDX-License-Identifier: MIT
#include "core/NormalizePhrase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NormalizeCase {
  std::string typed;  // code page 850
  std::string want;
};

TEST(NormalizePhrase, TypedLinesAndTheirPhrases) {
  const NormalizeCase cases[] = {
      {"L'universit\x85 \x8A bella", "LUNIVERSITA E BELLA"},
      {"  Caff\x8A,   latte!  ", "CAFFE LATTE"},
      {"\x85\x8A\x82\x8D\x95\x97", "AEEIOU"},
      {"\xB7\xD4", ""},            // À and È alone
      {"citt\xB7 \xD4 ", "CITT"},  // upper-case accented letters are dropped too
      {"ciao", "CIAO"},
      {"ciao mondo", "CIAO MONDO"},
      {"ciao  mondo", "CIAO MONDO"},
      {"a-b", "AB"},
      {"a - b", "A B"},
      {"     ", ""},
      {"", ""},
      {"123 ?! 45", ""},
      {"Roma \x8A citt\x85", "ROMA E CITTA"},
      {"na\x87ione \x9A\x81"
       "ber",
       "NAIONE BER"},  // ç, Ü, ü and other letters go
      {"a\tb\x01"
       "c",
       "ABC"},  // control characters go
      {" -  x  - ", "X"},
      {"MiXeD cAsE", "MIXED CASE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizePhrase(c.typed), c.want) << "typed: " << c.typed;
  }
}

TEST(NormalizePhrase, ResultHasOnlyCapitalsAndSingleInnerBlanks) {
  // Every byte value once, between blanks: whatever survives is A-Z.
  std::string all;
  for (int b = 1; b < 256; ++b) all += std::string{static_cast<char>(b), ' ', ' '};
  const std::string got = NormalizePhrase(all);
  EXPECT_EQ(got,
            "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
            "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
            "E A E I O U");  // é à è ì ò ù in code order: 130, 133, 138, 141, 149, 151
}

TEST(NormalizePhrase, LengthIsCountedAfterNormalization) {
  // 120 and 121 characters, blanks included; the phrase screen accepts the first only.
  const std::string words120 = std::string(59, 'A') + " " + std::string(60, 'B');
  EXPECT_EQ(NormalizePhrase(words120).size(), 120u);
  EXPECT_EQ(NormalizePhrase(words120 + "C").size(), 121u);
  // 200 typed characters: blanks collapse and punctuation goes.
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += "ab,  ";
  ASSERT_EQ(typed.size(), 200u);
  const std::string got = NormalizePhrase(typed);
  EXPECT_EQ(got.size(), 119u);
  EXPECT_EQ(got.substr(0, 9), "AB AB AB ");
}

TEST(FoldAccents, ReplacesOnlyTheSixVowels) {
  EXPECT_EQ(FoldAccents("\x85\x8A\x82\x8D\x95\x97"), "aeeiou");
  EXPECT_EQ(FoldAccents("perch\x82 pi\x97 \x8A\x8A"), "perche piu ee");
  // À, È, ç and plain text are left as they are.
  EXPECT_EQ(FoldAccents("\xB7\xD4\x87 Abc"), "\xB7\xD4\x87 Abc");
}

}  // namespace
