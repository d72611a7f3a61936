// SPDX-License-Identifier: MIT
#include "words/WordStore.h"

#include <algorithm>

WordStore::WordStore(std::vector<StoreEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const StoreEntry& a, const StoreEntry& b) { return a.word < b.word; });
  // Merge the spellings of one word: it is in a list when any spelling is,
  // and a name there only when every spelling there is one.
  std::vector<StoreEntry> merged;
  merged.reserve(entries.size());
  for (StoreEntry& e : entries) {
    if (!merged.empty() && merged.back().word == e.word) {
      std::uint8_t& s = merged.back().sources;
      for (const auto& [word, name] :
           {std::pair{kSystemWord, kSystemName}, std::pair{kUserWord, kUserName}}) {
        if (!(e.sources & word)) continue;
        const bool wasName = (s & word) ? (s & name) != 0 : true;
        s = static_cast<std::uint8_t>((s | word) & ~name);
        if (wasName && (e.sources & name)) s |= name;
      }
    } else {
      merged.push_back(std::move(e));
    }
  }

  std::size_t bytes = 0;
  for (const StoreEntry& e : merged) bytes += e.word.size();
  text_.reserve(bytes);
  meta_.reserve(merged.size());
  shapes_.reserve(merged.size());
  for (const StoreEntry& e : merged) {
    const LetterCounts counts = LetterCounts::Of(e.word);
    Meta m;
    m.offset = static_cast<std::uint32_t>(text_.size());
    m.length = static_cast<std::uint8_t>(e.word.size());
    m.vowels = static_cast<std::uint8_t>(counts.vowels);
    m.sources = e.sources;
    meta_.push_back(m);
    shapes_.push_back(counts.Shape());
    text_ += e.word;
    maxLength_ = std::max(maxLength_, static_cast<int>(e.word.size()));
  }

  std::size_t perLetter[26] = {};
  for (const LetterShape& s : shapes_) {
    for (int l = 0; l < 26; ++l) perLetter[l] += (s.once >> l) & 1;
  }
  for (int l = 0; l < 26; ++l) withLetter_[l].reserve(perLetter[l]);
  longestFirst_.resize(size());
  for (std::uint32_t i = 0; i < size(); ++i) {
    longestFirst_[i] = i;
    for (int l = 0; l < 26; ++l) {
      if ((shapes_[i].once >> l) & 1) withLetter_[l].push_back(i);
    }
  }
  // Stable sorts keep the alphabetical order among words of one length.
  const auto shorter = [this](std::uint32_t a, std::uint32_t b) { return Length(a) < Length(b); };
  for (auto& list : withLetter_) std::stable_sort(list.begin(), list.end(), shorter);
  std::stable_sort(longestFirst_.begin(), longestFirst_.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return Length(a) > Length(b); });
}

bool WordStore::IsName(std::uint32_t i) const {
  const std::uint8_t s = meta_[i].sources;
  const bool systemName = !(s & kSystemWord) || (s & kSystemName);
  const bool userName = !(s & kUserWord) || (s & kUserName);
  return systemName && userName;
}

bool WordStore::FitsByCounts(std::uint32_t i, const LetterCounts& residue) const {
  return residue.Holds(LetterCounts::Of(Word(i)));
}

std::pair<std::uint32_t, std::uint32_t> WordStore::PrefixRange(std::string_view prefix) const {
  std::uint32_t lo = 0, hi = size();
  // First word not below prefix.
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (Word(mid) < prefix) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const std::uint32_t first = lo;
  hi = size();
  // First word past the ones that begin with prefix.
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (Word(mid).substr(0, prefix.size()) == prefix) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return {first, lo};
}

std::vector<StoreEntry> WordStore::EntriesFrom(std::uint8_t sourceMask) const {
  std::vector<StoreEntry> out;
  for (std::uint32_t i = 0; i < size(); ++i) {
    const std::uint8_t s = meta_[i].sources & sourceMask;
    if (s & (kSystemWord | kUserWord)) out.push_back({std::string(Word(i)), s});
  }
  return out;
}

std::size_t WordStore::MemoryBytes() const {
  std::size_t bytes = text_.capacity() + meta_.capacity() * sizeof(Meta) +
                      shapes_.capacity() * sizeof(LetterShape) + longestFirst_.capacity() * 4;
  for (const auto& list : withLetter_) bytes += list.capacity() * 4;
  return bytes;
}
