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

}  // namespace

std::string DefaultFrequencyPath() { return DataFilePath("PERMUTAPAROLE_FREQ", "frequenze.txt"); }

FrequencyTable FrequencyTable::FromText(std::string_view text) {
  auto classes = std::make_shared<ClassMap>();
  ForEachLine(text, [&classes](std::string_view line) {
    const auto blank = line.rfind(' ');
    if (blank == std::string_view::npos) return;
    int cls = 0;
    const std::string_view number = line.substr(blank + 1);
    const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), cls);
    if (error != std::errc{} || cls < 0 || cls >= kRareClass) return;
    const std::optional<std::string> word = FoldedWord(line.substr(0, blank));
    if (!word) return;
    const auto [it, added] = classes->emplace(*word, static_cast<std::uint8_t>(cls));
    if (!added) it->second = std::min<std::uint8_t>(it->second, static_cast<std::uint8_t>(cls));
  });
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
  if (!last.classes_ || bytes != lastBytes) {
    last = FromText(bytes);
    lastBytes = std::move(bytes);
  }
  return last;
}

int FrequencyTable::ClassOf(std::string_view word) const {
  if (!classes_) return kRareClass;
  const auto it = classes_->find(word);
  return it == classes_->end() ? kRareClass : it->second;
}

std::vector<std::uint8_t> WordClasses(const WordStore& store, const FrequencyTable& table) {
  std::vector<std::uint8_t> classes(store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i)
    classes[i] = static_cast<std::uint8_t>(table.ClassOf(store.Word(i)));
  return classes;
}

std::vector<std::uint8_t> WordCosts(const WordStore& store, const FrequencyTable& table,
                                    std::span<const WordForm> forms) {
  return WordCosts(store, WordClasses(store, table), forms);
}

std::vector<std::uint8_t> WordCosts(const WordStore& store, std::vector<std::uint8_t> classes,
                                    std::span<const WordForm> forms) {
  namespace whole = rank::whole;
  std::vector<std::uint8_t> costs = std::move(classes);
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    int cost = whole::ClassCost(costs[i]);
    if (store.IsName(i)) cost += whole::kName;
    if (store.Length(i) == 1) cost += whole::kOneLetter;
    if (i < forms.size() && (forms[i] & form::kRareVerb) != 0) cost += whole::kRareVerb;
    costs[i] = static_cast<std::uint8_t>(cost);
  }
  return costs;
}
