// SPDX-License-Identifier: MIT
// What the ranking of whole anagrams knows of a word's grammar: whether it
// is a noun or an adjective and of which genders and numbers, an article
// or an articled preposition (IL, LA, GLI, DELLA, NEI ...) and of which
// form, a verb form no one writes in a phrase (CANTEREMMO, CANTASTE,
// CANTASSIMO), and how it begins (the article before it depends on it).
// The nouns, adjectives and verb forms come from the program's
// morphology file (data/morfologia.txt, made from the morph-it lexicon,
// installed beside the frequency file): one "WORD TAGS" a line, where TAGS
// are N<forms> (a noun), A<forms> (an adjective or a past participle) and
// V (a rare verb form, nothing else), <forms> a run of ms, fs, mp, fp.
// The articles are the language's own, known without the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "words/WordStore.h"

// The tags of one word, as bits.
using WordForm = std::uint16_t;

namespace form {

// The four gender-number forms, in this order in each field below.
constexpr int kMasculineSingular = 0, kFeminineSingular = 1, kMasculinePlural = 2,
              kFemininePlural = 3;
constexpr WordForm kNoun = 0x000F;       // a noun of the forms set
constexpr WordForm kAdjective = 0x00F0;  // an adjective of the forms set
constexpr WordForm kArticle = 0x0F00;    // an article of the one form set
constexpr WordForm kRareVerb = 0x1000;
constexpr WordForm kVowelFirst = 0x2000;  // begins with a vowel
// Begins with S and a consonant, Z, GN, PS or X: LO, GLI before it.
constexpr WordForm kLoFirst = 0x4000;
// An article of the forms LO and GLI (DELLO, NEGLI ...), not IL and I.
constexpr WordForm kLoArticle = 0x8000;

// The gender-number forms of a field, as 4 bits.
constexpr unsigned Forms(WordForm f, WordForm field) {
  return field == kNoun ? f & 0xF : field == kAdjective ? (f >> 4) & 0xF : (f >> 8) & 0xF;
}

}  // namespace form

// The morphology file: $PERMUTAPAROLE_MORFO when set, else the installed
// one, else (a program run from its build tree) the one of the sources.
std::string DefaultMorphologyPath();

class Morphology {
 public:
  Morphology() = default;
  // Reads "WORD TAGS" lines (capitals A-Z); lines of other shapes are skipped.
  static Morphology FromText(std::string_view text);
  // Reads the file at path; an empty lexicon when it is missing or unreadable.
  static Morphology FromFile(const std::string& path);

  // The word's tags: the file's, the article's, how it begins.
  WordForm FormOf(std::string_view word) const;
  std::size_t size() const { return entries_ ? entries_->size() : 0; }

 private:
  struct Entry {
    std::string word;
    WordForm form = 0;
  };
  // Sorted by word; shared between copies, never changed once made.
  std::shared_ptr<const std::vector<Entry>> entries_;
};

// The tags of an article or articled preposition (IL, LO, LA, I, GLI, LE,
// and DEL, DELLO ... SULLE), 0 for any other word.
WordForm ArticleForm(std::string_view word);
// How word begins (kVowelFirst, kLoFirst).
WordForm FirstLettersForm(std::string_view word);

// One WordForm per word of store.
std::vector<WordForm> WordForms(const WordStore& store, const Morphology& morphology);

// The article a stands well just before word w: a noun or an adjective
// of its gender and number that begins as its form wants (IL LAGO, LO
// ZIO, GLI AMICI, LA VITA; not IL AMICO, LA ESTATE: those are elided).
bool Agrees(WordForm a, WordForm w);
// The adjective j agrees with the noun n (of one gender and number).
bool AdjectiveAgrees(WordForm n, WordForm j);
