// SPDX-License-Identifier: MIT
#include "words/WordList.h"

#include <gtest/gtest.h>

#include "support/WordFixture.h"

namespace {

std::string Describe(const std::optional<ListWord>& w) {
  if (!w) return "-";
  return w->word + (w->name ? " name" : "");
}

TEST(NormalizeListLine, KeepsOnlySingleWordsOfAToZWithAVowel) {
  struct Case {
    const char* line;  // code page 850
    bool lowerCaseList;
    const char* expected;  // "-" for no word
  };
  const Case cases[] = {
      {"cane", true, "CANE"},
      {"citt\x85", true, "CITTA"},        // à folded
      {"perch\x82", true, "PERCHE"},      // é folded
      {"abbagli\x95", true, "ABBAGLIO"},  // ò folded
      {"Roma", true, "ROMA name"},        // a capital first letter
      {"Niccol\x95", true, "NICCOLO name"},
      {"ONU", true, "-"},  // two capitals: an acronym
      {"GhostScript", true, "-"},
      {"iPhone", true, "IPHONE"},  // one capital, not first: a word
      {"ONU", false, "ONU"},       // a list in capitals has no acronyms
      {"Roma", false, "ROMA"},     // ... and no names
      {"kg", true, "-"},           // no vowel
      {"Npc", true, "-"},
      {"dell'", true, "-"},  // apostrophe
      {"l'acqua", true, "-"},
      {"caff\x8A-latte", true, "-"},  // hyphen
      {"h2o", true, "-"},             // digit
      {"due parole", true, "-"},      // a blank inside
      {"na\x8Bve", true, "-"},        // ï is no letter A-Z after folding
      {"\xD4", false, "E"},           // È, folded as in a phrase
      {"CITT\xB7", false, "CITTA"},   // an all-capitals list: À, É folded
      {"PERCH\x90", false, "PERCHE"},
      {"\xC8ra", true, "-"},  // a box-drawing byte is no letter
      {"\xD2ra", true, "-"},  // Ê is not one of the six
      {"", true, "-"},
      {"y", true, "-"},  // Y is no vowel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(NormalizeListLine(c.line, c.lowerCaseList)), c.expected) << c.line;
  }
}

TEST(NormalizeListLine, WordsLongerThanAPhraseCanHoldAreDropped) {
  EXPECT_TRUE(NormalizeListLine(std::string(120, 'a'), true));
  EXPECT_FALSE(NormalizeListLine(std::string(121, 'a'), true));
}

TEST(LineToCp850, Utf8WhenValidElseCodePage850) {
  struct Case {
    const char* line;
    const char* expected;
    bool ok;
  };
  const Case cases[] = {
      {"citt\xC3\xA0", "citt\x85", true},  // UTF-8 à
      {"citt\x85", "citt\x85", true},      // code page 850 à (not valid UTF-8)
      {"perch\x82", "perch\x82", true},   {"plain", "plain", true},
      {"caf\xE2\x82\xAC", "caf", false},  // UTF-8 € (code page 850 lacks it)
  };
  for (const Case& c : cases) {
    bool ok = false;
    EXPECT_EQ(LineToCp850(c.line, ok), c.expected) << c.line;
    EXPECT_EQ(ok, c.ok) << c.line;
  }
}

TEST(ReadWordList, TheFixtureListNormalised) {
  const std::string bytes = WordFixtureBytes();
  const WordListReading r = ReadWordList(bytes, bytes.size(), 1000);
  std::string words;
  for (const StoreEntry& w : r.words) words += w.word + (w.sources & kSystemName ? "* " : " ");
  EXPECT_EQ(
      words,
      "A ACNE CANE CENA NE CITTA PERCHE ABBAGLIO ABBAGLIO CASA CASA ROMA* NICCOLO* ANCONA* E* "
      "MA RECITATO RECITA AMARO MARE RIMA MORA ORMA RAMO QUA QUADRO TU STRETTO ZERO ");
  // ONU GhostScript kg Npc dell' l'acqua caffè-latte h2o naïve; È is folded to E
  // (written with a capital in a lower-case list, so a name there).
  EXPECT_EQ(r.skipped, 9);
  EXPECT_FALSE(r.cut);
}

TEST(ReadWordList, LineEndsByteOrderMarkAndBlankLines) {
  const WordListReading r = ReadWordList(
      "\xEF\xBB\xBF"
      "cane\r\n\r\n  cena \n\nroma",
      100, 100);
  ASSERT_EQ(r.words.size(), 3u);
  EXPECT_EQ(r.words[0].word, "CANE");
  EXPECT_EQ(r.words[1].word, "CENA");
  EXPECT_EQ(r.words[2].word, "ROMA");
  EXPECT_EQ(r.skipped, 0);  // blank lines are not counted
}

TEST(ReadWordList, EachLineDecidesItsOwnEncoding) {
  // One UTF-8 line and one code page 850 line in the same file.
  const WordListReading r = ReadWordList("citt\xC3\xA0\nperch\x82\n", 100, 100);
  ASSERT_EQ(r.words.size(), 2u);
  EXPECT_EQ(r.words[0].word, "CITTA");
  EXPECT_EQ(r.words[1].word, "PERCHE");
}

TEST(ReadWordList, ALowerCaseListIsTheMajority) {
  // Mostly capitals: names and acronyms are not told apart, all are words.
  const WordListReading caps = ReadWordList("ROMA\nONU\nMilano\n", 100, 100);
  ASSERT_EQ(caps.words.size(), 3u);
  EXPECT_EQ(caps.words[2].sources, kSystemWord);
  // Mostly lower case: ONU is an acronym, Milano a name.
  const WordListReading lower = ReadWordList("cane\nONU\nMilano\n", 100, 100);
  ASSERT_EQ(lower.words.size(), 2u);
  EXPECT_EQ(lower.words[1].sources, kSystemWord | kSystemName);
  EXPECT_EQ(lower.skipped, 1);
}

TEST(ReadWordList, CutAtTheByteAndLineLimits) {
  // One byte past the limit: cut at the last whole line.
  const WordListReading bytes = ReadWordList("cane\ncena\nroma", 12, 100);
  EXPECT_TRUE(bytes.cut);
  ASSERT_EQ(bytes.words.size(), 2u);
  EXPECT_EQ(bytes.skipped, 0);
  const WordListReading lines = ReadWordList("cane\ncena\nroma\n", 100, 2);
  EXPECT_TRUE(lines.cut);
  EXPECT_EQ(lines.words.size(), 2u);
  // Within both limits nothing is cut.
  EXPECT_FALSE(ReadWordList("cane\ncena\n", 10, 2).cut);
}

TEST(ReadWordList, GarbageNeverCrashesAndIsCountedAsSkipped) {
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  const WordListReading r = ReadWordList(garbage, garbage.size(), 100'000);
  int lines = 0;
  for (const StoreEntry& w : r.words) {
    EXPECT_FALSE(w.word.empty());
    for (const char c : w.word) EXPECT_TRUE(c >= 'A' && c <= 'Z');
  }
  for (const char c : garbage) lines += c == '\n';
  EXPECT_LE(r.skipped + static_cast<int>(r.words.size()), lines + 1);
}

TEST(SystemListEntries, AddsTheOneLetterWordsOnlyToAList) {
  const std::vector<StoreEntry> entries = SystemListEntries("cane\n", 100, 100);
  ASSERT_EQ(entries.size(), 5u);  // CANE A E I O
  EXPECT_EQ(entries[1].word, "A");
  EXPECT_TRUE(SystemListEntries("", 100, 100).empty());
  EXPECT_TRUE(SystemListEntries("kg\n", 100, 100).empty());
}

}  // namespace
