// SPDX-License-Identifier: MIT
#include "words/Frequency.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <mutex>
#include <utility>

#include "core/NormalizePhrase.h"
#include "core/TextOps.h"
#include "platform/SystemFiles.h"
#include "words/DataFiles.h"
#include "words/RankWeights.h"
#include "words/WordList.h"

namespace {

constexpr std::size_t kFrequencyFileBytes = 8u << 20;

// Appends field in capitals when it is ASCII letters alone (most words of
// the file: FoldedWord would give the same), else appends nothing.
bool AppendUpperLetters(std::string_view field, std::string& text) {
  // An empty field goes on to FoldedWord, which refuses it too.
  if (field.empty()) return false;
  // The whole field is checked before anything is appended, so a refusal leaves text as it was and
  // the offset taken by FromText still holds.
  for (const char c : field) {
    if (!IsCapitalLetter(c) && !(c >= 'a' && c <= 'z')) return false;
  }
  for (const char c : field) text += IsCapitalLetter(c) ? c : static_cast<char>(c - 'a' + 'A');
  return true;
}

}  // namespace

std::string DefaultFrequencyPath() {
  return DataFilePath("PERMUTAPAROLE_FREQ", "frequenze.txt");
}

FrequencyTable FrequencyTable::FromText(std::string_view text) {
  auto classes = std::make_shared<Classes>();
  ForEachLine(text, [&classes](std::string_view line) {
    // The last blank splits the line, so whatever stands before it is taken as the word: "casa 3"
    // gives "casa" and 3, while "senza" has no blank and is dropped.
    const auto blank = line.rfind(' ');
    if (blank == std::string_view::npos) return;
    int cls = 0;
    const std::string_view number = line.substr(blank + 1);
    // from_chars stops at the first character that is not a digit, so a carriage return after the
    // class does no harm. An empty number is an error and drops the line.
    const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), cls);
    // A class of 16 or more is dropped, not clamped. The word is then missing from the table, and
    // a look-up gives kRareClass all the same.
    if (error != std::errc{} || cls < 0 || cls >= kRareClass) return;
    const std::string_view field = line.substr(0, blank);
    // Taken before either way of appending, so that the length below is just what this line added.
    // "casa 3" then "cane 5" give offsets 0 and 4, both of length 4.
    const std::size_t offset = classes->text.size();
    if (!AppendUpperLetters(field, classes->text)) {
      const std::optional<std::string> word = FoldedWord(field);
      if (!word) return;
      classes->text += *word;
    }
    classes->entries.push_back({static_cast<std::uint32_t>(offset),
                                static_cast<std::uint32_t>(classes->text.size() - offset),
                                static_cast<std::uint8_t>(cls)});
  });
  // Both look-ups need the entries sorted and without repeats, so this comes before the classes
  // are shared as const.
  SortAndMerge(*classes);
  FrequencyTable table;
  table.classes_ = std::move(classes);
  return table;
}

FrequencyTable FrequencyTable::FromFile(const std::string& path) {
  std::string bytes;
  if (ReadSystemFile(path, bytes, kFrequencyFileBytes) != 0) return {};
  // Reading the file is cheap, making the table is not: the table of the
  // bytes read last is kept and shared (a run reads its one file once, but
  // every word help of the tests reads the same one).
  static std::mutex mutex;
  static std::string lastBytes;
  static FrequencyTable last;
  const std::lock_guard lock(mutex);
  // The key is the bytes, not the path: an edited file gives a new table, and two paths with equal
  // contents share one. The null test covers the first call, when an empty file would equal the
  // empty lastBytes.
  if (!last.classes_ || bytes != lastBytes) {
    last = FromText(bytes);
    // Moved after FromText is done with the bytes. The table holds its own copy of the words, so
    // it keeps no view into them.
    lastBytes = std::move(bytes);
  }
  return last;
}

void FrequencyTable::SortAndMerge(Classes& classes) {
  // Alphabetical, the best class first among the spellings of a word.
  std::vector<Classes::Entry>& entries = classes.entries;
  // The class breaks ties because the erase below keeps the first entry of each run: CITTA with 2
  // and 4 is left with 2.
  const auto before = [&classes](const Classes::Entry& x, const Classes::Entry& y) {
    const int order = classes.Word(x).compare(classes.Word(y));
    return order != 0 ? order < 0 : x.cls < y.cls;
  };
  std::sort(entries.begin(), entries.end(), before);
  const auto same = [&classes](const Classes::Entry& x, const Classes::Entry& y) {
    return classes.Word(x) == classes.Word(y);
  };
  // Only entries go. The letters of a dropped spelling stay in text, as the other entries' offsets
  // count on them.
  entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
  entries.shrink_to_fit();
}

int FrequencyTable::ClassOf(std::string_view word) const {
  if (!classes_) return kRareClass;
  const auto& entries = classes_->entries;
  // The comparison is byte by byte and word is not folded here, so the caller must pass capitals:
  // "casa" gets kRareClass even when CASA is in the table.
  const auto it = std::lower_bound(
      entries.begin(), entries.end(), word,
      [this](const Classes::Entry& e, std::string_view w) { return classes_->Word(e) < w; });
  return it != entries.end() && classes_->Word(*it) == word ? it->cls : kRareClass;
}

std::vector<std::uint8_t> FrequencyTable::ClassesOf(const WordStore& store) const {
  std::vector<std::uint8_t> out(store.size(), static_cast<std::uint8_t>(kRareClass));
  if (!classes_) return out;
  auto next = classes_->entries.begin();
  const auto end = classes_->entries.end();
  // Both sequences must be in the same byte order, as next does not go back. When the table ends
  // first, the remaining words keep the kRareClass they were filled with.
  for (std::uint32_t i = 0; i < store.size() && next != end; ++i) {
    const std::string_view word = store.Word(i);
    while (next != end && classes_->Word(*next) < word) ++next;
    // The entry is not stepped over on a match; the loop above passes it once a greater word
    // comes.
    if (next != end && classes_->Word(*next) == word) out[i] = next->cls;
  }
  return out;
}

std::vector<std::uint8_t> WordClasses(const WordStore& store, const FrequencyTable& table) {
  return table.ClassesOf(store);
}

std::vector<std::uint8_t> WordCosts(const WordStore& store, const FrequencyTable& table,
                                    std::span<const WordForm> forms) {
  return WordCosts(store, WordClasses(store, table), forms);
}

std::vector<std::uint8_t> WordCosts(const WordStore& store, std::vector<std::uint8_t> classes,
                                    std::span<const WordForm> forms) {
  namespace whole = rank::whole;
  // The classes' buffer is reused for the costs: each slot is read as a class before it is
  // overwritten.
  std::vector<std::uint8_t> costs = std::move(classes);
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    int cost = whole::ClassCost(costs[i]);
    if (store.IsName(i)) cost += whole::kName;
    if (store.Length(i) == 1) cost += whole::kOneLetter;
    // forms may be empty or shorter than the store. A word beyond its end pays nothing for its
    // verb form.
    if (i < forms.size() && (forms[i] & form::kRareVerb) != 0) cost += whole::kRareVerb;
    // The additions pile up on one word, and the sum is cut to a byte here, so a change to the
    // rank::whole values must keep the largest sum within 255.
    costs[i] = static_cast<std::uint8_t>(cost);
  }
  return costs;
}
