// SPDX-License-Identifier: MIT
#include "workbench/Residue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Runs the residue operations on short literal phrases and compares the strings they leave.
// InPlace sets the letters alone, so the in-place tests rely on residueCompact starting out false;
// the compact test sets it by hand. The shuffle tests use a seeded generator and also read its
// draw count.
WorkbenchState InPlace(std::string residue) {
  WorkbenchState b;
  b.residue = std::move(residue);
  return b;
}

TEST(Residue, FindAndTake) {
  EXPECT_EQ(FindInResidue("ROMA", 'O'), 2);
  EXPECT_EQ(FindInResidue("ANNA", 'A'), 1);
  EXPECT_EQ(FindInResidue(" NNA", 'A'), 4);
  EXPECT_EQ(FindInResidue("ROMA", 'Q'), 0);
  WorkbenchState b = InPlace("ROMA");
  TakeFromResidue(b, 1);
  // Position 2 is still the O after the first take: a take blanks its place and shifts nothing.
  TakeFromResidue(b, 2);
  EXPECT_EQ(b.residue, "  MA");
  EXPECT_EQ(ResidueLetters("C IAO M"), "CIAOM");
}

TEST(Residue, GiveBackInPlaceGoesToTheEarliestEmptyHome) {
  struct Case {
    std::string phrase, residue;
    char letter;
    std::string want;
  };
  const Case cases[] = {
      {"ANNA", " NN ", 'A', "ANN "},
      {"ANNA", "ANN ", 'A', "ANNA"},  // the first A is still free: the next one
      {"ANNA", "A  A", 'N', "AN A"},
      {"CIAO MONDO", "CIA  M ND ", 'O', "CIAO M ND "},  // the phrase's blank is no home
      {"CIAO MONDO", "CIAO M ND ", 'O', "CIAO MOND "},
  };
  for (const auto& c : cases) {
    WorkbenchState b = InPlace(c.residue);
    GiveBackToResidue(b, c.phrase, c.letter);
    EXPECT_EQ(b.residue, c.want) << c.phrase << " |" << c.residue << "| " << c.letter;
    EXPECT_FALSE(b.residueCompact);
  }
}

TEST(Residue, GiveBackCompactAppendsAndDropsBlanks) {
  WorkbenchState b = InPlace("A O");
  b.residueCompact = true;
  GiveBackToResidue(b, "NOA", 'N');
  EXPECT_EQ(b.residue, "AON");
}

TEST(Residue, GiveBackWithoutAFreeHomeKeepsTheLetter) {
  // A residue that no longer matches the phrase: the letter is not lost.
  WorkbenchState b = InPlace("AB");
  // The phrase's one A, at index 0, is still filled, so no home is free: the A is appended and the
  // residue turns compact.
  GiveBackToResidue(b, "AB", 'A');
  EXPECT_EQ(b.residue, "ABA");
  EXPECT_TRUE(b.residueCompact);
}

TEST(Residue, Sort) {
  EXPECT_EQ(SortedLetters("C AO"), "ACO");
  EXPECT_EQ(SortedLetters("ROMA E CITTA"), "AACEIMORTT");
  EXPECT_EQ(SortedLetters("   "), "");
}

TEST(Residue, ShuffleDrawsOncePerLetterAndKeepsTheLetters) {
  RandomGenerator random;
  random.Seed(1234.5);
  EXPECT_EQ(ShuffledLetters(" A ", random), "A");
  EXPECT_EQ(random.Draws(), 1);
  EXPECT_EQ(ShuffledLetters("   ", random), "");
  // With no letters left the loop is not entered, so the count stays at 1.
  EXPECT_EQ(random.Draws(), 1);

  const std::string residue = "ROMA E CITTA";
  std::string shuffled = ShuffledLetters(residue, random);
  // ROMA, E and CITTA have 4 + 1 + 5 = 10 letters; the two blanks cost no draw.
  EXPECT_EQ(random.Draws(), 1 + 10);
  std::string letters = ResidueLetters(residue);
  std::sort(shuffled.begin(), shuffled.end());
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(shuffled, letters);
}

TEST(Residue, ShuffleReachesEveryOrder) {
  RandomGenerator random;
  random.Seed(42.0);
  std::set<std::string> seen;
  for (int i = 0; i < 600; ++i) seen.insert(ShuffledLetters("ABC", random));
  // Three different letters have 3! = 6 orders. The set keeps one of each, so size 6 means that
  // the 600 shuffles reached them all.
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Residue, SplitVowels) {
  const VowelSplit split = SplitVowels("CIAO MONDO");
  EXPECT_EQ(split.vowels, "IAOOO");
  EXPECT_EQ(split.consonants, "CMND");
  const VowelSplit none = SplitVowels("BCY D");
  EXPECT_EQ(none.vowels, "");
  EXPECT_EQ(none.consonants, "BCYD");
}

}  // namespace
