// SPDX-License-Identifier: MIT
#include "words/AnagramRanking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "words/AnagramEngine.h"
#include "words/Frequency.h"
#include "words/Morphology.h"
#include "words/WordStore.h"

namespace {

// Words that make the same twelve letters in many ways (TABELLAVIALE), a
// name among them, with the frequency file of the program.
WordStore RankingStore() {
  std::vector<StoreEntry> entries;
  for (const char* w : {"TABELLA", "VIALE", "BALLAI", "LEVATE", "ABATE", "VALLE", "IL",  "LA",
                        "VITA",    "BELLA", "ALE",    "E",      "A",     "I",     "LEI", "TELA",
                        "BALLA",   "VELA",  "ALI",    "BALLE",  "VIA",   "TALE"}) {
    entries.push_back({w, kSystemWord});
  }
  // The one entry that is a name as well as a word, for the row that sets ELVA against VELA: same
  // letters, so the rest of the anagram stays the same.
  entries.push_back({"ELVA", static_cast<std::uint8_t>(kSystemWord | kSystemName)});
  return WordStore(std::move(entries));
}

std::vector<std::string> Ranked(const WordStore& store, const std::vector<std::uint8_t>& costs,
                                const std::string& residue, int minLength) {
  // Room for 1000, because an anagram ranked past that would be missing from the result and look
  // as if it had never been found.
  RankedAnagrams ranked(costs, 1000);
  AnagramEngine engine(store);
  AnagramFilters filters;
  filters.minLength = minLength;
  engine.Run(LetterCounts::Of(residue), filters, AnagramLimits{}, {}, ranked);
  std::vector<std::string> out;
  for (const RankedAnagram& a : ranked.Best()) {
    std::string text;
    // Words are joined in the order of their numbers, not by cost, so the expected texts below
    // must list them that way: "ELVA I TABELLA", not "TABELLA ELVA I".
    for (const std::uint32_t w : a.words)
      text += (text.empty() ? "" : " ") + std::string(store.Word(w));
    out.push_back(text);
  }
  return out;
}

// A small lexicon: the words' classes set by hand, their grammar from a
// morphology of a few lines.
struct Lexicon {
  WordStore store;
  std::vector<WordForm> forms;
  std::vector<std::uint8_t> costs;
  std::vector<std::uint32_t> Numbers(const std::string& text) const {
    std::vector<std::uint32_t> out;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string word = text.substr(at, end - at);
      const auto [first, last] = store.PrefixRange(word);
      EXPECT_NE(first, last) << word;
      out.push_back(first);
      at = end + 1;
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  std::uint64_t Cost(const std::string& text) const { return WholeCost(Numbers(text), costs, forms); }
};

Lexicon TableLexicon() {
  const struct {
    const char* word;
    int cls;
    bool name;
  } words[] = {{"AD", 3, false},       {"A", 3, false},       {"RAMO", 5, false},
               {"ROMA", 5, true},      {"CASA", 5, false},    {"CAVA", 9, false},
               {"CANTIAMO", 14, false}, {"CANTAMMO", 14, false}, {"TABELLA", 9, false},
               {"VIALE", 9, false},    {"TELA", 6, false},    {"BALLA", 6, false},
               {"VIA", 6, false},      {"PANE", 10, false},   {"VINO", 10, false},
               {"MARE", 5, false},     {"ZUPPA", 14, false},  {"IL", 2, false},
               {"IO", 2, false},       {"LO", 2, false},      {"LAGO", 8, false},
               {"VITI", 8, false},     {"ZIO", 8, false},     {"SOLE", 6, false},
               {"LUNA", 6, false},     {"STELLA", 6, false},  {"CIELO", 6, false},
               {"TERRA", 6, false},    {"MAGIA", 14, false},  {"ERRORE", 14, false},
               {"ASTRO", 14, false},   {"SPETTRO", 14, false}};
  std::vector<StoreEntry> entries;
  for (const auto& w : words) {
    entries.push_back({w.word, static_cast<std::uint8_t>(w.name ? kSystemWord | kSystemName : kSystemWord)});
  }
  Lexicon lex{WordStore(std::move(entries)), {}, {}};
  const Morphology morphology = Morphology::FromText(
      "CANTAMMO V\nLAGO Nms\nVITI Nmp\nZIO Nms\nRAMO Nms\nCASA Nfs\n");
  lex.forms = WordForms(lex.store, morphology);
  std::vector<std::uint8_t> classes(lex.store.size());
  for (const auto& w : words) classes[lex.Numbers(w.word)[0]] = static_cast<std::uint8_t>(w.cls);
  lex.costs = WordCosts(lex.store, classes, lex.forms);
  return lex;
}

// What must come before what, not the weights themselves: each row holds
// only because of its rule (take the rule away and the two cost the same,
// or the other comes first).
TEST(AnagramRanking, WhatComesBeforeWhat) {
  const Lexicon lex = TableLexicon();
  const struct {
    const char* why;
    const char* before;
    const char* after;
  } cases[] = {
      {"a common word before a rare one", "CASA", "CAVA"},
      {"fewer words before more when theirs are as common", "PANE VINO", "TELA BALLA VIA"},
      {"five everyday words before four rare ones", "SOLE LUNA STELLA CIELO TERRA",
       "MAGIA ERRORE ASTRO SPETTRO"},
      {"the rare classes lose fast", "PANE VINO", "MARE ZUPPA"},
      {"a name ranks lower", "RAMO", "ROMA"},
      {"a one-letter word ranks lower", "AD", "A"},
      {"a verb form no one writes ranks lower", "CANTIAMO", "CANTAMMO"},
      {"an article with its noun before the same without one", "IL LAGO", "IO LAGO"},
      {"an article that agrees with nothing ranks lower", "IO VITI", "IL VITI"},
      {"LO before Z, not IL", "LO ZIO", "IL ZIO"},
  };
  for (const auto& c : cases) {
    EXPECT_LT(lex.Cost(c.before), lex.Cost(c.after)) << c.why;
  }
}

// The words of an anagram in the order they read: the article just before
// the word it agrees with, an adjective after its noun, a lone article
// before no word.
TEST(AnagramRanking, WordsInTheOrderTheyRead) {
  std::vector<StoreEntry> entries;
  for (const char* w : {"ALTO", "BELLA", "CASA", "DELLA", "IL", "LAGO", "LE", "MARE", "NOTTI",
                        "NELLA", "SCORDEREMO", "VITA", "ZIO", "LO", "AMICO", "ALTE"}) {
    entries.push_back({w, kSystemWord});
  }
  const WordStore store(std::move(entries));
  const std::vector<WordForm> forms = WordForms(
      store, Morphology::FromText("ALTO Ams\nALTE Afp\nBELLA Nfs Afs\nCASA Nfs\nLAGO Nms\n"
                                  "MARE Nms\nNOTTI Nfp\nVITA Nfs\nZIO Nms\nAMICO Nms Ams\n"
                                  "SCORDEREMO V\n"));
  const struct {
    const char* words;  // as the engine gives them
    const char* read;
  } cases[] = {
      {"CASA DELLA MARE", "DELLA CASA MARE"},
      {"IL LAGO VITA", "IL LAGO VITA"},
      {"ALTO IL LAGO", "IL LAGO ALTO"},
      {"BELLA CASA", "CASA BELLA"},
      {"NELLA SCORDEREMO", "SCORDEREMO NELLA"},
      {"IL LO ZIO", "LO ZIO IL"},
      {"AMICO IL", "AMICO IL"},  // IL before a vowel is L': before nothing
      {"ALTE LE NOTTI", "LE NOTTI ALTE"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> words;
    for (std::size_t at = 0; at < std::strlen(c.words);) {
      const std::string text(c.words);
      const std::size_t end = std::min(text.find(' ', at), text.size());
      words.push_back(store.PrefixRange(text.substr(at, end - at)).first);
      at = end + 1;
    }
    std::sort(words.begin(), words.end());
    std::string read;
    for (const std::uint32_t w : ReadingOrder(words, forms))
      read += (read.empty() ? "" : " ") + std::string(store.Word(w));
    EXPECT_EQ(read, c.read) << c.words;
  }
}

// A page holds no word of four letters or more in more than two of its
// anagrams while others are left; the next page goes on with the rest.
TEST(AnagramRanking, VarietyOnEveryPage) {
  std::vector<StoreEntry> entries;
  for (const char* w : {"LUNGA", "ALFA", "BETA", "GAMMA", "DELTA", "ETA", "IO"}) {
    entries.push_back({w, kSystemWord});
  }
  const WordStore store(std::move(entries));
  const auto n = [&store](const char* w) { return store.PrefixRange(w).first; };
  std::vector<RankedAnagram> best;
  // Eight with LUNGA first, then four without it; ETA and IO are short.
  for (std::uint64_t k = 0; k < 8; ++k) best.push_back({k, {n("LUNGA"), n("ETA"), n("IO")}});
  for (const char* w : {"ALFA", "BETA", "GAMMA", "DELTA"}) {
    best.push_back({best.size(), {n(w), n("ETA")}});
  }
  ArrangePages(best, store, 4);
  std::vector<std::uint64_t> keys;
  for (const RankedAnagram& a : best) keys.push_back(a.key);
  // Page 1: two with LUNGA, then ALFA, BETA; page 2: two more, GAMMA,
  // DELTA; then only LUNGA's are left, four to a page.
  EXPECT_EQ(keys, (std::vector<std::uint64_t>{0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 6, 7}));
}

// The filter of the shortest word holds in the ranked anagrams.
TEST(AnagramRanking, NoWordBelowTheShortestAskedFor) {
  const WordStore store = RankingStore();
  const std::vector<std::uint8_t> costs =
      WordCosts(store, FrequencyTable::FromFile(PP_DATA_FILES_DIR "/frequenze.txt"));
  const std::vector<std::string> ranked = Ranked(store, costs, "TABELLAVIALE", 2);
  ASSERT_FALSE(ranked.empty());
  for (const std::string& a : ranked) {
    for (std::size_t at = 0; at < a.size();) {
      const std::size_t end = std::min(a.find(' ', at), a.size());
      EXPECT_GE(end - at, 2u) << a;
      at = end + 1;
    }
  }
}

TEST(AnagramRanking, KeepsTheBestOnlyButCountsAll) {
  const std::vector<std::uint8_t> costs = {3, 1, 2, 0};
  RankedAnagrams ranked(costs, 2);
  // As words and cost these are 2 and 4, 1 and 2, 2 and 1, 1 and 3, 3 and 5. The first two fill
  // the heap, {1, 3} pushes out {0, 1}, {0} pushes out {1, 3}, and the last is turned away.
  const std::vector<std::vector<std::uint32_t>> taken = {{0, 1}, {2}, {1, 3}, {0}, {0, 2, 3}};
  for (const auto& words : taken) ranked.Take(words);
  // Those turned away or pushed out count too.
  EXPECT_EQ(ranked.Count(), 5);
  const std::vector<RankedAnagram> best = ranked.Best();
  ASSERT_EQ(best.size(), 2u);
  // One word first (2 costs less than 0), then nothing else of one word.
  EXPECT_EQ(best[0].words, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(best[1].words, (std::vector<std::uint32_t>{0}));
}

// The best-only search keeps exactly what the whole enumeration ranks
// first (its bound on the words' costs sound though the articles lower an
// anagram's cost after), for kept sets smaller and larger than the anagrams there are, and
// under the filters that change which words cost what.
TEST(AnagramRanking, TheBestOnlySearchKeepsTheSameBest) {
  const WordStore store = RankingStore();
  // Articles that agree and that do not: the bound leaves room for what
  // they save.
  const std::vector<WordForm> forms = WordForms(
      store, Morphology::FromText("TABELLA Nfs\nVIALE Nms\nVITA Nfs\nBELLA Nfs Afs\n"
                                  "VALLE Nfs\nTELA Nfs\nVELA Nfs\nALI Nfp\nBALLE Nfp\n"
                                  "LEVATE V\nBALLAI V\n"));
  std::vector<std::uint8_t> costs =
      WordCosts(store, FrequencyTable::FromFile(PP_DATA_FILES_DIR "/frequenze.txt"), forms);
  const struct {
    const char* residue;
    int minLength;
    int maxWords;
  } cases[] = {{"TABELLAVIALE", 2, 0},         {"TABELLAVIALE", 1, 0},
               {"TABELLAVIALE", 1, 3},         {"VITABELLA", 1, 0},
               {"TELAVIALEI", 1, 0},           {"BALLAIVELA", 2, 2},
               {"TABELLAVIALEVITABELLA", 2, 0}};
  for (const auto& c : cases) {
    AnagramFilters filters;
    filters.minLength = c.minLength;
    filters.maxWords = c.maxWords;
    AnagramEngine engine(store, costs);
    RankedAnagrams all(costs, 100000, forms);
    engine.Run(LetterCounts::Of(c.residue), filters, AnagramLimits{}, {}, all);
    const std::vector<RankedAnagram> every = all.Best();
    for (const std::size_t keep : {1u, 3u, 10u, 500u}) {
      RankedAnagrams best(costs, keep, forms);
      AnagramLimits limits;
      limits.onlyKept = true;
      limits.threads = 3;  // side by side from 20 letters on
      const AnagramOutcome outcome =
          engine.Run(LetterCounts::Of(c.residue), filters, limits, {}, best);
      EXPECT_EQ(outcome.end, AnagramEnd::Finished);
      const std::vector<RankedAnagram> got = best.Best();
      ASSERT_EQ(got.size(), std::min(keep, every.size())) << c.residue << " keep " << keep;
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].words, every[k].words) << c.residue << " keep " << keep << " at " << k;
        EXPECT_EQ(got[k].key, every[k].key);
      }
    }
  }
}

}  // namespace
