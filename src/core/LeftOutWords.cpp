// SPDX-License-Identifier: MIT
#include "core/LeftOutWords.h"

#include <algorithm>
#include <array>

namespace {

// The words that drop their last vowel before one: articles, articled
// prepositions, pronouns and a few adjectives.
constexpr std::array<std::string_view, 25> kElisions = {
    "L",     "D",    "S",    "M",      "T",     "C",       "N",    "V",    "UN",
    "ALL",   "DALL", "DELL", "NELL",   "SULL",  "COLL",    "PELL", "BELL", "QUELL",
    "QUEST", "SANT", "BUON", "NESSUN", "ALCUN", "CIASCUN", "TUTT"};

bool StartsWithVowelOrH(std::string_view text) {
  // H counts as a vowel here, so LHOTEL gives HOTEL. The empty test comes first because front()
  // needs a character; it also means L alone yields no rest.
  return !text.empty() && std::string_view("AEIOUH").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ElidedRests(std::string_view word) {
  std::vector<std::string_view> elisions(kElisions.begin(), kElisions.end());
  // DELLANNO matches DELL before D, giving ANNO, then ELLANNO. Equal lengths need no tie-break:
  // two different elisions of one length cannot both begin the same word.
  std::sort(elisions.begin(), elisions.end(),
            [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::vector<std::string> rests;
  for (const std::string_view elision : elisions) {
    if (!word.starts_with(elision)) continue;
    const std::string_view rest = word.substr(elision.size());
    if (StartsWithVowelOrH(rest)) rests.emplace_back(rest);
  }
  return rests;
}

void LeftOutWords::For(std::string_view phrase) {
  // Coming back with the same phrase must keep the hidden words and the shown flag, so nothing is
  // reset.
  if (phrase == phrase_) return;
  phrase_ = std::string(phrase);
  hidden_.clear();
  phraseWordsShown_ = false;
}

void LeftOutWords::Hide(const std::string& word) {
  // A word hidden twice is kept once, at its first place.
  if (std::find(hidden_.begin(), hidden_.end(), word) == hidden_.end()) hidden_.push_back(word);
}

bool LeftOutWords::ShowHidden() {
  const bool any = !hidden_.empty();
  hidden_.clear();
  return any;
}

std::vector<std::string> LeftOutWords::HiddenFor(std::string_view phrase) const {
  if (phrase != phrase_) return {};
  return hidden_;
}

std::vector<std::string> LeftOutWords::Words() const {
  std::vector<std::string> words;
  if (!phraseWordsShown_) {
    for (std::size_t at = 0; at < phrase_.size();) {
      // After the last word find gives npos; capped to the size, it makes at pass the end (ROMA:
      // end 4, at 5). Uncapped, npos + 1 would wrap to 0 and the loop would never finish.
      const std::size_t end = std::min(phrase_.find(' ', at), phrase_.size());
      if (end > at) words.emplace_back(phrase_.substr(at, end - at));
      at = end + 1;
    }
  }
  words.insert(words.end(), hidden_.begin(), hidden_.end());
  return words;
}
