// SPDX-License-Identifier: MIT
#include "files/FolderOps.h"

#include <gtest/gtest.h>

TEST(FileNameCase, AccentedLettersHaveBothCasesLikeAToZ) {
  const struct {
    const char* name;
    const char* capitals;
    const char* lower;
  } cases[] = {
      {"prova.ana", "PROVA.ANA", "prova.ana"},
      // caffè / CAFFÈ, città / CITTÀ, perché / PERCHÉ, ç / Ç, ñ / Ñ.
      {"caff\x8A.ana", "CAFF\xD4.ANA", "caff\x8A.ana"},
      {"CITT\xB7", "CITT\xB7", "citt\x85"},
      {"perch\x82", "PERCH\x90", "perch\x82"},
      {"\x87\xA5", "\x80\xA5", "\x87\xA4"},
      // No other case: ß, ÿ, ×, ÷, digits, the blank, box lines.
      {"\xE1\x98\x9E\xF6 1\xC4", "\xE1\x98\x9E\xF6 1\xC4", "\xE1\x98\x9E\xF6 1\xC4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameInCapitals(c.name), c.capitals) << c.name;
    EXPECT_EQ(NameInLowerCase(c.name), c.lower) << c.name;
  }
  EXPECT_TRUE(SameFileName("caff\x8A.ana", "CAFF\xD4.ANA"));
  EXPECT_FALSE(SameFileName("caff\x8A.ana", "caffe.ana"));
  EXPECT_FALSE(SameFileName("prova.ana", "prova.an"));
}
