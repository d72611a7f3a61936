// SPDX-License-Identifier: MIT
#include "words/Morphology.h"

#include <algorithm>
#include <array>

#include "platform/ErrorNumbers.h"
#include "platform/SystemFiles.h"
#include "screen/Cp850.h"
#include "words/DataFiles.h"

namespace {

constexpr std::size_t kMorphologyFileBytes = 8u << 20;

bool IsVowel(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// "ms", "fs", "mp", "fp" runs as 4 bits; 0 for anything else.
unsigned FormsOf(std::string_view run) {
  // "msfp" sets two bits, one for each pair of letters. An odd length or a single unknown pair
  // makes the whole run 0, so a misspelt tag is not half read.
  unsigned bits = 0;
  if (run.empty() || run.size() % 2 != 0) return 0;
  for (std::size_t i = 0; i < run.size(); i += 2) {
    const std::string_view f = run.substr(i, 2);
    if (f == "ms")
      bits |= 1u << form::kMasculineSingular;
    else if (f == "fs")
      bits |= 1u << form::kFeminineSingular;
    else if (f == "mp")
      bits |= 1u << form::kMasculinePlural;
    else if (f == "fp")
      bits |= 1u << form::kFemininePlural;
    else
      return 0;
  }
  return bits;
}

// The tags of a line's TAGS, 0 when one is not a tag.
WordForm TagsOf(std::string_view tags) {
  // Noun forms go in the low four bits and adjective forms in the four above, so "Nms Afs" sets
  // the masculine singular bit as it is and the feminine singular bit shifted by 4. One bad tag
  // voids the whole line.
  WordForm f = 0;
  while (!tags.empty()) {
    const auto blank = tags.find(' ');
    const std::string_view tag = tags.substr(0, blank);
    // A blank at the end leaves nothing to read and does no harm, but two blanks in a row give an
    // empty tag, which voids the line.
    tags.remove_prefix(blank == std::string_view::npos ? tags.size() : blank + 1);
    if (tag == "V") {
      f |= form::kRareVerb;
      continue;
    }
    // The size test comes first because substr(1) throws on an empty tag. It also refuses a bare N
    // or A without forms.
    const unsigned forms = tag.size() > 1 ? FormsOf(tag.substr(1)) : 0;
    if (forms == 0) return 0;
    if (tag[0] == 'N')
      f |= static_cast<WordForm>(forms);
    else if (tag[0] == 'A')
      f |= static_cast<WordForm>(forms << 4);
    else
      return 0;
  }
  return f;
}

// form is a bit position from the form namespace, not a mask. lo marks the articles used before Z,
// S and a consonant and the like.
struct ArticleWord {
  std::string_view word;
  int form;
  bool lo;
};

// The definite articles, and the prepositions joined to them.
constexpr std::array<ArticleWord, 6> kArticles = {{
    {"IL", form::kMasculineSingular, false},
    {"LO", form::kMasculineSingular, true},
    {"LA", form::kFeminineSingular, false},
    {"I", form::kMasculinePlural, false},
    {"GLI", form::kMasculinePlural, true},
    {"LE", form::kFemininePlural, false},
}};
// DI, A, DA, IN, SU joined to IL (DEL), LO (DELLO), LA, I (DEI), GLI, LE.
struct Joined {
  std::string_view il, lo, la, i, gli, le;
};
// The columns must follow the order of Joined's members, since ArticleForm takes gender, number
// and the lo mark from the member that matched.
constexpr std::array<Joined, 5> kJoined = {{
    {"DEL", "DELLO", "DELLA", "DEI", "DEGLI", "DELLE"},
    {"AL", "ALLO", "ALLA", "AI", "AGLI", "ALLE"},
    {"DAL", "DALLO", "DALLA", "DAI", "DAGLI", "DALLE"},
    {"NEL", "NELLO", "NELLA", "NEI", "NEGLI", "NELLE"},
    {"SUL", "SULLO", "SULLA", "SUI", "SUGLI", "SULLE"},
}};

// Article forms take the four bits from 8 up, above those of nouns and adjectives, so one WordForm
// can carry all three groups.
WordForm Article(int f, bool lo) {
  return static_cast<WordForm>((1u << (8 + f)) | (lo ? form::kLoArticle : 0));
}

}  // namespace

std::string DefaultMorphologyPath() { return DataFilePath("PERMUTAPAROLE_MORFO", "morfologia.txt"); }

// Gives 0 for a word that is no article. Each word listed has a single form, which Agrees relies
// on when it compares the article's bits for equality.
WordForm ArticleForm(std::string_view word) {
  for (const ArticleWord& a : kArticles) {
    if (a.word == word) return Article(a.form, a.lo);
  }
  for (const Joined& j : kJoined) {
    if (word == j.il) return Article(form::kMasculineSingular, false);
    if (word == j.lo) return Article(form::kMasculineSingular, true);
    if (word == j.la) return Article(form::kFeminineSingular, false);
    if (word == j.i) return Article(form::kMasculinePlural, false);
    if (word == j.gli) return Article(form::kMasculinePlural, true);
    if (word == j.le) return Article(form::kFemininePlural, false);
  }
  return 0;
}

// A word gets at most one of the two marks, as a vowel returns before the consonants are looked
// at.
WordForm FirstLettersForm(std::string_view word) {
  if (word.empty()) return 0;
  if (IsVowel(word[0])) return form::kVowelFirst;
  // STUDENTE counts for its S and T, SALE does not. The size test keeps a lone S from being read
  // past its end.
  const bool lo = word[0] == 'Z' || word[0] == 'X' || word.starts_with("GN") ||
                  word.starts_with("PS") ||
                  (word[0] == 'S' && word.size() > 1 && !IsVowel(word[1]));
  return lo ? form::kLoFirst : 0;
}

namespace {

// The tags of a line "WORD TAGS" and its word, or no word for a line of
// another shape.
std::pair<std::string_view, WordForm> ParseLine(std::string_view line) {
  const auto blank = line.find(' ');
  // A line starting with a blank has no word. The limit of 255 is there because an entry keeps the
  // word's length in one byte.
  if (blank == 0 || blank == std::string_view::npos || blank > 255) return {};
  const std::string_view word = line.substr(0, blank);
  if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    return {};
  const WordForm f = TagsOf(line.substr(blank + 1));
  // An empty word is the sign to skip the line, so a word whose tags are void is dropped as well.
  if (f == 0) return {};
  return {word, f};
}

// An article is one, whatever else the lexicon says of it (DAI, NEI).
WordForm WithArticle(std::string_view word, WordForm fileForm) {
  // The first two parts are worked out from the letters alone, so articles and first-letter marks
  // are there even for a word the lexicon lacks.
  WordForm f = ArticleForm(word) | FirstLettersForm(word) | fileForm;
  // DAI keeps its article form and first-letter mark but loses any noun, adjective or verb tag, so
  // Agrees does not take it for the noun after another article.
  if ((f & form::kArticle) != 0) f &= ~(form::kNoun | form::kAdjective | form::kRareVerb);
  return f;
}

}  // namespace

Morphology Morphology::FromText(std::string_view text) {
  auto lexicon = std::make_shared<Lexicon>();
  std::vector<Entry>& entries = lexicon->entries;
  bool sorted = true;
  // A view into the text being parsed, not into lexicon->text, whose buffer may move as it grows.
  std::string_view last;
  while (!text.empty()) {
    auto end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    const auto [word, f] = ParseLine(text.substr(0, end));
    // The last line may lack its newline. end + 1 would then pass the end of text, hence the min.
    text.remove_prefix(std::min(text.size(), end + 1));
    if (word.empty()) continue;
    // A word on two lines has the tags of both (the file is sorted: the
    // lines of a word follow each other).
    if (!entries.empty() && word == last) {
      entries.back().form |= f;
      continue;
    }
    // Strictly rising order is asked for, so a word that comes back after others also clears the
    // flag and is merged below.
    sorted = sorted && (entries.empty() || last < word);
    entries.push_back({static_cast<std::uint32_t>(lexicon->text.size()),
                       static_cast<std::uint8_t>(word.size()), f});
    lexicon->text += word;
    last = word;
  }
  // A file already in order skips the sort and the second vector. The look-ups need this order, as
  // FormOf halves the range and FormsOf walks it once.
  if (!sorted) {
    const Lexicon& l = *lexicon;
    // Entries point into text by offset, so they can be moved about while the letters stay where
    // they are.
    std::stable_sort(entries.begin(), entries.end(),
                     [&l](const Entry& a, const Entry& b) { return l.Word(a) < l.Word(b); });
    std::vector<Entry> merged;
    for (const Entry& e : entries) {
      if (!merged.empty() && l.Word(merged.back()) == l.Word(e)) {
        // The tags are joined as for neighbouring lines: "Nms" on one line and "Afs" on another
        // leave the word with both.
        merged.back().form |= e.form;
      } else {
        merged.push_back(e);
      }
    }
    entries = std::move(merged);
  }
  entries.shrink_to_fit();
  Morphology m;
  m.lexicon_ = std::move(lexicon);
  return m;
}

Morphology Morphology::FromFile(const std::string& path) {
  std::string bytes;
  const int err = ReadSystemFile(path, bytes, kMorphologyFileBytes);
  Morphology m = err == 0 ? FromText(bytes) : Morphology{};
  // Path and error are kept even when the read failed, since MorphologyNotice builds its text from
  // them.
  m.path_ = path;
  m.readError_ = err;
  return m;
}

std::string MorphologyNotice(const Morphology& morphology, std::size_t width) {
  // Judged by the entries, not by the error: a file that was read but had no valid line has error
  // 0 and still gets a notice, the one for a file without words.
  if (morphology.size() > 0) return "";
  return DataFileNotice("della morfologia", morphology.Path(), morphology.ReadError(), width);
}

WordForm Morphology::FormOf(std::string_view word) const {
  WordForm fileForm = 0;
  if (lexicon_) {
    const Lexicon& l = *lexicon_;
    const auto it =
        std::lower_bound(l.entries.begin(), l.entries.end(), word,
                         [&l](const Entry& e, std::string_view w) { return l.Word(e) < w; });
    if (it != l.entries.end() && l.Word(*it) == word) fileForm = it->form;
  }
  // Run for words not found too, with 0 for the file's part.
  return WithArticle(word, fileForm);
}

std::vector<WordForm> Morphology::FormsOf(const WordStore& store) const {
  std::vector<WordForm> forms(store.size());
  // Without a lexicon both pointers are null, so next equals end from the start and lexicon_ is
  // not dereferenced below.
  const Entry* next = lexicon_ ? lexicon_->entries.data() : nullptr;
  const Entry* end = lexicon_ ? next + lexicon_->entries.size() : nullptr;
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    const std::string_view word = store.Word(i);
    while (next != end && lexicon_->Word(*next) < word) ++next;
    // next stays on a matched entry. As in the frequency table's walk, the store must be in the
    // same byte order as the entries.
    const WordForm fileForm = next != end && lexicon_->Word(*next) == word ? next->form : 0;
    forms[i] = WithArticle(word, fileForm);
  }
  return forms;
}

std::vector<WordForm> WordForms(const WordStore& store, const Morphology& morphology) {
  // Returns an empty vector, not one of zeros, even though articles could be told without the
  // file. WordCosts takes it as no forms given.
  if (morphology.size() == 0) return {};  // no file: no forms, frequency alone
  return morphology.FormsOf(store);
}

// The order matters: a is the article and w the word right after it. They must share gender and
// number, and w must begin as that article wants.
bool Agrees(WordForm a, WordForm w) {
  const unsigned article = form::Forms(a, form::kArticle);
  // Noun and adjective forms count alike, so an article agrees with an adjective standing before
  // its noun.
  const unsigned forms = form::Forms(w, form::kNoun) | form::Forms(w, form::kAdjective);
  if (article == 0 || (forms & article) == 0) return false;
  const bool vowel = (w & form::kVowelFirst) != 0;
  const bool lo = (w & form::kLoFirst) != 0;
  if ((a & form::kLoArticle) != 0) {
    // LO before Z, S and a consonant ...; GLI before those and vowels.
    return lo || (vowel && article == 1u << form::kMasculinePlural);
  }
  if (article == 1u << form::kFemininePlural) return true;      // LE before any
  if (article == 1u << form::kFeminineSingular) return !vowel;  // L' before a vowel
  // What is left is the masculine without the lo mark, DEL and DEI included: CANE passes after IL,
  // while ZIO and AMICO do not.
  return !vowel && !lo;                                         // IL and I
}

// One shared form is enough: a noun tagged "fs" agrees with an adjective tagged "msfs". The order
// counts, as n is read for noun forms and j for adjective forms. A word without tags agrees with
// nothing.
bool AdjectiveAgrees(WordForm n, WordForm j) {
  return (form::Forms(n, form::kNoun) & form::Forms(j, form::kAdjective)) != 0;
}
