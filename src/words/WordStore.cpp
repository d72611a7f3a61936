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

// The word's shape, as LetterCounts::Of(word).Shape() gives it, and its
// vowels, in one pass over its letters: each letter carries from a mask to
// the next one when the mask has it already.
LetterShape ShapeOf(std::string_view word, int& vowels) {
  LetterShape s;
  std::uint32_t many = 0;
  vowels = 0;
  for (const char c : word) {
    const int letter = c - 'A';
    vowels += IsVowelLetter(letter);
    std::uint32_t carry = 1u << letter;
    for (std::uint32_t* mask : {&s.once, &s.twice, &s.thrice, &s.four}) {
      const std::uint32_t next = *mask & carry;
      *mask |= carry;
      carry = next;
    }
    many |= carry;
  }
  if (many != 0) s.four |= kManyBit;
  return s;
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

}  // namespace

// The entries gathered into one buffer in the order of the list (the sort
// and the store then read a few bytes a word, not the entries' strings).
struct WordStore::Gathered {
  struct Word {
    std::uint32_t offset;  // in text
    std::uint8_t length;
    std::uint8_t sources;
    std::uint32_t shown;  // in shown, kNoShown without one
  };
  static constexpr std::uint32_t kNoShown = ~0u;
  std::string text;
  std::vector<Word> words;
  std::vector<std::string> shown;

  std::string_view WordOf(const Word& w) const { return {text.data() + w.offset, w.length}; }
};

namespace {

// The entries of A-Z that a phrase can hold (the lists give no others).
void Gather(std::vector<StoreEntry>& entries, WordStore::Gathered& out) {
  std::size_t bytes = 0;
  for (const StoreEntry& e : entries) bytes += e.word.size();
  out.text.reserve(bytes);
  out.words.reserve(entries.size());
  for (StoreEntry& e : entries) {
    if (e.word.empty() || e.word.size() > static_cast<std::size_t>(kMaxPhraseLength) ||
        !std::all_of(e.word.begin(), e.word.end(), IsCapitalLetter)) {
      continue;
    }
    std::uint32_t shown = WordStore::Gathered::kNoShown;
    if (!e.shown.empty()) {
      shown = static_cast<std::uint32_t>(out.shown.size());
      out.shown.push_back(std::move(e.shown));
    }
    out.words.push_back({static_cast<std::uint32_t>(out.text.size()),
                         static_cast<std::uint8_t>(e.word.size()), e.sources, shown});
    out.text += e.word;
  }
}

// The numbers of the gathered words in alphabetical order.
std::vector<std::uint32_t> AlphabeticalOrder(const WordStore::Gathered& gathered) {
  std::vector<Order> order(gathered.words.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = {LeadingKey(gathered.WordOf(gathered.words[i])), static_cast<std::uint32_t>(i)};
  }
  SortByKey(order);
  // Words that share their first eight letters: the rest of them decides.
  const auto rest = [&gathered](const Order& o) {
    return gathered.WordOf(gathered.words[o.entry]).substr(8);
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
  Gathered gathered;
  Gather(entries, gathered);
  entries = {};  // all the store needs is gathered
  const std::vector<std::uint32_t> order = AlphabeticalOrder(gathered);
  text_.reserve(gathered.text.size());
  meta_.reserve(order.size());
  shapes_.reserve(order.size());
  for (const std::uint32_t o : order) Add(gathered, o);
  // The gathered words are no longer needed; the indices below need room.
  gathered = {};
  meta_.shrink_to_fit();
  shapes_.shrink_to_fit();
  text_.shrink_to_fit();
  MarkNames();
  IndexWords();
}

void WordStore::Add(Gathered& gathered, std::uint32_t k) {
  const Gathered::Word& e = gathered.words[k];
  const std::string_view word = gathered.WordOf(e);
  const bool plain = e.shown == Gathered::kNoShown;
  if (!meta_.empty() && Word(size() - 1) == word) {
    // A spelling without accents wins: the word is shown plain.
    if (plain && !shown_.empty() && shown_.back().first == size() - 1) {
      shown_.pop_back();
    }
    // Another spelling of the word before: it is in a list when any
    // spelling is, and a name there only when every spelling there is one.
    std::uint8_t& s = meta_.back().sources;
    for (const auto& [list, name] :
         {std::pair{kSystemWord, kSystemName}, std::pair{kUserWord, kUserName}}) {
      if (!(e.sources & list)) continue;
      const bool wasName = (s & list) ? (s & name) != 0 : true;
      s = static_cast<std::uint8_t>((s | list) & ~name);
      if (wasName && (e.sources & name)) s |= name;
    }
    return;
  }
  int vowels = 0;
  const LetterShape shape = ShapeOf(word, vowels);
  Meta m;
  m.offset = static_cast<std::uint32_t>(text_.size());
  m.length = e.length;
  m.vowels = static_cast<std::uint8_t>(vowels);
  m.sources = e.sources;
  if (!plain) shown_.emplace_back(size(), std::move(gathered.shown[e.shown]));
  meta_.push_back(m);
  shapes_.push_back(shape);
  text_ += word;
  maxLength_ = std::max(maxLength_, static_cast<int>(e.length));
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
