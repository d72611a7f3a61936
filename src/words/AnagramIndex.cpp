// SPDX-License-Identifier: MIT
#include "words/AnagramIndex.h"

#include <algorithm>

namespace {

// One random 64-bit number per letter (splitmix64 of the letter).
constexpr std::uint64_t LetterKey(int letter) {
  // Without the + 1, letter 0 would start from zero, which every step below maps to zero again: A
  // would add nothing, and NE and ANE would hash alike.
  std::uint64_t z = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(letter + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LetterCounts::Of(a).n == LetterCounts::Of(b).n;
}

}  // namespace

std::uint64_t LetterHash(const LetterCounts& counts) {
  std::uint64_t hash = 0;
  // The unsigned sum wraps modulo 2^64 and does not depend on the order of the letters, so ROMA
  // and AMOR get one hash.
  for (int l = 0; l < 26; ++l) hash += counts.n[l] * LetterKey(l);
  return hash;
}

// owned_ is declared before store_, so it already holds the pointer when store_ reads it; the
// parameter is moved from by then.
AnagramIndex::AnagramIndex(std::shared_ptr<const WordStore> store, std::vector<std::uint8_t> costs,
                           std::vector<WordForm> forms)
    : owned_(std::move(store)),
      store_(owned_.get()),
      costs_(std::move(costs)),
      forms_(std::move(forms)) {
  GroupWords();
}

AnagramIndex::AnagramIndex(const WordStore& store, std::span<const std::uint8_t> costs,
                           std::span<const WordForm> forms)
    : store_(&store), costs_(costs.begin(), costs.end()), forms_(forms.begin(), forms.end()) {
  GroupWords();
}

void AnagramIndex::GroupWords() {
  const WordStore& store = *store_;
  struct Keyed {
    std::uint64_t hash;
    std::uint32_t word;
  };
  std::vector<Keyed> keyed(store.size());
  for (std::uint32_t i = 0; i < store.size(); ++i) {
    keyed[i] = {LetterHash(LetterCounts::Of(store.Word(i))), i};
  }
  // Equal hashes end up side by side, and the tie on the word number keeps each group's words in
  // store order.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.word < b.word;
  });
  words_.reserve(keyed.size());
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    const std::uint32_t word = keyed[k].word;
    // Equal hashes alone do not prove equal letters, so the group's first word is compared too. A
    // group of 65,535 words takes no more, as wordCount has 16 bits: the next word opens another
    // group with the same hash.
    const bool joins = k > 0 && keyed[k - 1].hash == keyed[k].hash && !groups_.empty() &&
                       groups_.back().wordCount < UINT16_MAX &&
                       SameLetters(store.Word(words_[groups_.back().firstWord]), store.Word(word));
    if (!joins) {
      Group g;
      g.shape = store.Shape(word);
      g.hash = keyed[k].hash;
      // Read before the word is pushed below, so it is that word's own place.
      g.firstWord = static_cast<std::uint32_t>(words_.size());
      g.length = static_cast<std::uint8_t>(store.Length(word));
      groups_.push_back(g);
    }
    words_.push_back(word);
    ++groups_.back().wordCount;
  }
  groups_.shrink_to_fit();
}
