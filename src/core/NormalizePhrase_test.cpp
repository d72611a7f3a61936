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
      {"\xB7\xD4", "AE"},             // À and È alone
      {"citt\xB7 \xD4 ", "CITTA E"},  // capital accented vowels are folded too
      {"LA VITA \xD4 BELLA", "LA VITA E BELLA"},
      {"PERCH\x90 PI\xEB", "PERCHE PIU"},  // É, Ù
      {"\xB5\xD6\xE0\xE9 \xB6\xD2", ""},   // Á Í Ó Ú, Â Ê: other accented capitals go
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
            // é à è ì É ò ù À È Ì Ò Ù in code order: 130, 133, 138, 141, 144,
            // 149, 151, 183, 212, 222, 227, 235
            "E A E I E O U A E I O U");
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

TEST(FoldAccents, FoldsTheSixVowelsInBothCases) {
  struct Case {
    const char* text;  // code page 850
    const char* want;
  };
  const Case cases[] = {
      {"\x85\x8A\x82\x8D\x95\x97", "aeeiou"},  // à è é ì ò ù
      {"\xB7\xD4\x90\xDE\xE3\xEB", "AEEIOU"},  // À È É Ì Ò Ù
      {"perch\x82 pi\x97 \x8A\x8A", "perche piu ee"},
      {"CITT\xB7 PERCH\x90", "CITTA PERCHE"},
      {"\xD4 l'\xB7", "E l'A"},
      // Other accented letters, in either case, and plain text stay.
      {"\x87\x80\xB5\xD6\xE0\xE9\xB6\xD2\x9A\x81\xA0 Abc",
       "\x87\x80\xB5\xD6\xE0\xE9\xB6\xD2\x9A\x81\xA0 Abc"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldAccents(c.text), c.want) << c.text;
}

}  // namespace
