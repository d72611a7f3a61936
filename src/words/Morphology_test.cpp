// SPDX-License-Identifier: MIT
#include "words/Morphology.h"

#include <gtest/gtest.h>

#include "support/WordFixture.h"

namespace {

// The file read in its order or sorted first, and a word on two lines,
// next to each other or apart: the same tags, looked up one word at a time
// or for a whole store in one walk.
TEST(Morphology, LinesInAnyOrderGiveTheSameTags) {
  const char* sorted = "ACNE Nfs\nCANE Nms\nCANE Ams\nCASA Nfs\nMARE Nms\nRECITA V\nZERO Nms\n";
  const char* unsorted =
      "ZERO Nms\nCANE Nms\nRECITA V\nACNE Nfs\nCASA Nfs\nMARE Nms\nCANE Ams\nBAD xx\n";
  const WordStore store = WordFixtureStore();
  const Morphology a = Morphology::FromText(sorted);
  const Morphology b = Morphology::FromText(unsorted);
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(b.size(), 6u);
  EXPECT_EQ(a.FormOf("CANE"),
            (1u << form::kMasculineSingular) | (1u << (4 + form::kMasculineSingular)));
  const std::vector<WordForm> forms = WordForms(store, a);
  ASSERT_EQ(forms.size(), store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    EXPECT_EQ(forms[i], a.FormOf(store.Word(i))) << store.Word(i);
    EXPECT_EQ(forms[i], b.FormOf(store.Word(i))) << store.Word(i);
  }
  EXPECT_EQ(WordForms(store, b), forms);
  EXPECT_NE(forms, WordForms(store, Morphology{}));
}

}  // namespace
