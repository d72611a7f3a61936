// SPDX-License-Identifier: MIT
// The words the user keeps out of the word help while a phrase is being
// anagrammed: the phrase's own words (left out unless shown: an anagram
// that gives the phrase back is none), and the words hidden one by one.
// They hold for the rest of the phrase, across its workbenches, and go
// with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The phrase keeps no apostrophe: "d'Italia" is the word DITALIA. The
// words word may stand for after an elided article, preposition or pronoun
// (L' D' S' M' T' C' N' V' UN' DELL' NELL' QUEST'...): ITALIA for DITALIA,
// IMMENSO for DIMMENSO, the longest elision first. Which of them are words
// and whether word is one itself the word list tells.
std::vector<std::string> ElidedRests(std::string_view word);

class LeftOutWords {
 public:
  // The phrase now anagrammed (capitals and single blanks): a phrase other
  // than the last one forgets the hidden words and leaves its own words out.
  void For(std::string_view phrase);

  // Hides a word (capitals) for the rest of the phrase.
  void Hide(const std::string& word);
  // Shows the hidden words again; false when none was hidden.
  bool ShowHidden();
  // Shows the phrase's own words, or leaves them out again.
  void TogglePhraseWords() { phraseWordsShown_ = !phraseWordsShown_; }
  bool PhraseWordsShown() const { return phraseWordsShown_; }

  // The words to leave out: the phrase's own unless shown, then the hidden.
  std::vector<std::string> Words() const;
  // The words hidden for this phrase (none for another one).
  std::vector<std::string> HiddenFor(std::string_view phrase) const;

 private:
  std::string phrase_;
  std::vector<std::string> hidden_;
  bool phraseWordsShown_ = false;
};
