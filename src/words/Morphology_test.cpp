// SPDX-License-Identifier: MIT
#include "words/Morphology.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ProgramHarness.h"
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

// What the view's row says of the morphology file: nothing when it gave
// words; else why not, naming the file, its end kept on a narrow row.
TEST(Morphology, TheNoticeNamesAFileThatGaveNoWords) {
  const TempDir dir;
  const std::string good = dir.path() + "/morfologia.txt";
  const std::string empty = dir.path() + "/vuota.txt";
  const std::string missing = dir.path() + "/nessuna.txt";
  std::ofstream(good) << "LAGO Nms\n";
  std::ofstream(empty) << "non una riga del file\n";
  const std::string longName = "/nessuna/cartella/permutaparole/morfologia.txt";
  const struct {
    std::string path;
    std::size_t width;
    std::string notice;
  } cases[] = {
      {good, 80, ""},
      {missing, 80, "Manca il file della morfologia " + missing},
      {empty, 80, "File della morfologia senza parole: " + empty},
      {dir.path(), 80, "File della morfologia illeggibile: " + dir.path()},
      {longName, 35, "Manca ~permutaparole/morfologia.txt"},
  };
  for (const auto& c : cases) {
    const std::string notice = MorphologyNotice(Morphology::FromFile(c.path), c.width);
    EXPECT_EQ(notice, c.notice) << c.path << " in " << c.width;
    EXPECT_LE(notice.size(), c.width);
  }
}

// Without the file no word has a form: not even the articles, which
// would only ever look lone (and cost more) with no noun to agree with.
TEST(Morphology, NoFormsWithoutTheFile) {
  const WordStore store({{"IL", kSystemWord}, {"LAGO", kSystemWord}});
  EXPECT_TRUE(WordForms(store, Morphology{}).empty());
  const std::vector<WordForm> forms = WordForms(store, Morphology::FromText("LAGO Nms\n"));
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_TRUE(Agrees(forms[0], forms[1]));
}

}  // namespace
