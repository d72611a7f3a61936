// SPDX-License-Identifier: MIT
#include "words/WordStore.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/Constants.h"

namespace {

// The first eight letters of a word as one number that orders as the words
// do (the sort compares these first and the rest of the words only on a tie).
std::uint64_t LeadingKey(std::string_view word) {
  std::uint64_t key = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    key = (key << 8) | (k < word.size() ? static_cast<unsigned char>(word[k]) : 0u);
  }
  return key;
}

struct Order {
  std::uint64_t key;  // LeadingKey
  std::uint32_t entry;
};

// Sorts by key, keeping the order of equal keys: a byte of the key a
// pass, the lowest first (passes where every key has the same byte are
// left out: the short words' last bytes are all 0).
void SortByKey(std::vector<Order>& order) {
  std::vector<Order> other(order.size());
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> starts{};
    for (const Order& o : order) ++starts[((o.key >> shift) & 0xFF) + 1];
    if (std::find(starts.begin() + 1, starts.end(), order.size()) != starts.end()) continue;
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    for (const Order& o : order) other[starts[(o.key >> shift) & 0xFF]++] = o;
    order.swap(other);
  }
}

// The entries of A-Z that a phrase can hold (the lists give no others),
// their numbers in alphabetical order.
std::vector<std::uint32_t> AlphabeticalOrder(std::vector<StoreEntry>& entries) {
  std::erase_if(entries, [](const StoreEntry& e) {
    return e.word.empty() || e.word.size() > static_cast<std::size_t>(kMaxPhraseLength) ||
           !std::all_of(e.word.begin(), e.word.end(), IsCapitalLetter);
  });
  std::vector<Order> order(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    order[i] = {LeadingKey(entries[i].word), static_cast<std::uint32_t>(i)};
  }
  SortByKey(order);
  // Words that share their first eight letters: the rest of them decides.
  const auto rest = [&entries](const Order& o) {
    return std::string_view(entries[o.entry].word).substr(8);
  };
  for (auto run = order.begin(); run != order.end();) {
    const auto next =
        std::find_if(run, order.end(), [&](const Order& o) { return o.key != run->key; });
    // Only a key of eight letters stands for longer words.
    if (next - run > 1 && (run->key & 0xFF) != 0) {
      std::stable_sort(run, next,
                       [&](const Order& x, const Order& y) { return rest(x) < rest(y); });
    }
    run = next;
  }
  std::vector<std::uint32_t> numbers(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) numbers[k] = order[k].entry;
  return numbers;
}

}  // namespace

WordStore::WordStore(std::vector<StoreEntry> entries) {
  std::vector<std::uint32_t> order = AlphabeticalOrder(entries);
  std::size_t bytes = 0;
  for (const StoreEntry& e : entries) bytes += e.word.size();
  text_.reserve(bytes);
  meta_.reserve(entries.size());
  shapes_.reserve(entries.size());
  for (const std::uint32_t o : order) Add(entries[o]);
  // The entries are no longer needed; the indices below need room.
  entries = {};
  order = {};
  meta_.shrink_to_fit();
  shapes_.shrink_to_fit();
  MarkNames();
  IndexWords();
}

void WordStore::Add(const StoreEntry& e) {
  if (!meta_.empty() && Word(size() - 1) == e.word) {
    // A spelling without accents wins: the word is shown plain.
    if (e.shown.empty() && !shown_.empty() && shown_.back().first == size() - 1) {
      shown_.pop_back();
    }
    // Another spelling of the word before: it is in a list when any
    // spelling is, and a name there only when every spelling there is one.
    std::uint8_t& s = meta_.back().sources;
    for (const auto& [word, name] :
         {std::pair{kSystemWord, kSystemName}, std::pair{kUserWord, kUserName}}) {
      if (!(e.sources & word)) continue;
      const bool wasName = (s & word) ? (s & name) != 0 : true;
      s = static_cast<std::uint8_t>((s | word) & ~name);
      if (wasName && (e.sources & name)) s |= name;
    }
    return;
  }
  const LetterCounts counts = LetterCounts::Of(e.word);
  Meta m;
  m.offset = static_cast<std::uint32_t>(text_.size());
  m.length = static_cast<std::uint8_t>(e.word.size());
  m.vowels = static_cast<std::uint8_t>(counts.vowels);
  m.sources = e.sources;
  if (!e.shown.empty()) shown_.emplace_back(size(), e.shown);
  meta_.push_back(m);
  shapes_.push_back(counts.Shape());
  text_ += e.word;
  maxLength_ = std::max(maxLength_, static_cast<int>(e.word.size()));
}

void WordStore::MarkNames() {
  for (Meta& m : meta_) {
    // A name in every list that holds it.
    const bool systemName = !(m.sources & kSystemWord) || (m.sources & kSystemName);
    const bool userName = !(m.sources & kUserWord) || (m.sources & kUserName);
    m.name = systemName && userName;
  }
}

void WordStore::IndexWords() {
  // The word numbers by length, alphabetical within a length (a counting
  // sort: the numbers are alphabetical already).
  std::vector<std::uint32_t> starts(static_cast<std::size_t>(maxLength_) + 2, 0);
  for (const Meta& m : meta_) ++starts[m.length + 1];
  for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
  std::vector<std::uint32_t> shortestFirst(size());
  for (std::uint32_t i = 0; i < size(); ++i) shortestFirst[starts[meta_[i].length]++] = i;

  std::size_t perLetter[26] = {};
  for (const LetterShape& s : shapes_) {
    for (int l = 0; l < 26; ++l) perLetter[l] += (s.once >> l) & 1;
  }
  for (int l = 0; l < 26; ++l) withLetter_[l].reserve(perLetter[l]);
  for (const std::uint32_t i : shortestFirst) {
    std::uint32_t letters = shapes_[i].once;
    while (letters) {
      withLetter_[std::countr_zero(letters)].push_back(i);
      letters &= letters - 1;
    }
  }
  // Longest first, alphabetical within a length: the lengths in reverse.
  longestFirst_.reserve(size());
  for (int length = maxLength_; length >= 0; --length) {
    const std::uint32_t end = starts[static_cast<std::size_t>(length)];
    const std::uint32_t begin = length == 0 ? 0 : starts[static_cast<std::size_t>(length) - 1];
    longestFirst_.insert(longestFirst_.end(), shortestFirst.begin() + begin,
                         shortestFirst.begin() + end);
  }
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
  out.reserve(size());
  auto shown = shown_.begin();
  for (std::uint32_t i = 0; i < size(); ++i) {
    while (shown != shown_.end() && shown->first < i) ++shown;
    const std::uint8_t s = meta_[i].sources & sourceMask;
    if (!(s & (kSystemWord | kUserWord))) continue;
    out.push_back({std::string(Word(i)), s,
                   shown != shown_.end() && shown->first == i ? shown->second : std::string()});
  }
  return out;
}

std::string WordStore::Shown(std::uint32_t i) const {
  const auto it =
      std::lower_bound(shown_.begin(), shown_.end(), i,
                       [](const auto& entry, std::uint32_t n) { return entry.first < n; });
  if (it != shown_.end() && it->first == i) return it->second;
  return std::string(Word(i));
}

std::size_t WordStore::MemoryBytes() const {
  std::size_t bytes = text_.capacity() + meta_.capacity() * sizeof(Meta) +
                      shapes_.capacity() * sizeof(LetterShape) + longestFirst_.capacity() * 4;
  for (const auto& list : withLetter_) bytes += list.capacity() * 4;
  return bytes;
}
