// SPDX-License-Identifier: MIT
#include "core/LeftOutWords.h"

#include <algorithm>

// The hidden words and the shown flag belong to the last phrase given here: the same phrase
// returns early and keeps both, another one resets them before Words or HiddenFor reads them.
void LeftOutWords::For(std::string_view phrase) {
  if (phrase == phrase_) return;
  phrase_ = std::string(phrase);
  hidden_.clear();
  phraseWordsShown_ = false;
}

void LeftOutWords::Hide(const std::string& word) {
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
      // At the last word find gives npos, which min cuts to the size: "LA VITA" yields 0 to 2,
      // then 3 to 7, and at = 8 ends the loop.
      const std::size_t end = std::min(phrase_.find(' ', at), phrase_.size());
      if (end > at) words.emplace_back(phrase_.substr(at, end - at));
      at = end + 1;
    }
  }
  words.insert(words.end(), hidden_.begin(), hidden_.end());
  return words;
}
