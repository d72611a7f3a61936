// SPDX-License-Identifier: MIT
#include "core/LeftOutWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks which words are left out, and in which order, by joining Words into one string with a
// blank after each word. One test runs single phrases from a table; the other follows one object
// through a repeated phrase and then a new one.
std::string Joined(const LeftOutWords& w) {
  std::string out;
  for (const std::string& word : w.Words()) out += word + " ";
  return out;
}

TEST(LeftOutWords, ThePhrasesOwnWordsUnlessShownThenTheHiddenOnes) {
  const struct {
    const char* phrase;
    std::vector<std::string> hide;
    bool showPhraseWords;
    const char* left;
  } cases[] = {
      {"ROMA", {}, false, "ROMA "},
      {"CRISTOFORO COLOMBO", {}, false, "CRISTOFORO COLOMBO "},
      {"LA VITA E BELLA", {"BALLE"}, false, "LA VITA E BELLA BALLE "},
      {"ROMA", {"UGO", "AMOR", "UGO"}, false, "ROMA UGO AMOR "},  // hidden once
      {"ROMA", {"UGO"}, true, "UGO "},
      {"", {}, false, ""},
  };
  for (const auto& c : cases) {
    LeftOutWords w;
    w.For(c.phrase);
    // Hiding and toggling come after For, since a new phrase would wipe both.
    for (const std::string& word : c.hide) w.Hide(word);
    if (c.showPhraseWords) w.TogglePhraseWords();
    EXPECT_EQ(Joined(w), c.left) << c.phrase;
  }
}

TEST(LeftOutWords, HeldForThePhraseAndForgottenWithIt) {
  LeftOutWords w;
  w.For("ROMA");
  w.Hide("UGO");
  w.TogglePhraseWords();
  w.For("ROMA");  // the same phrase again: a new workbench on it
  // UGO and the toggle both outlived the second For, so ROMA itself is missing here.
  EXPECT_EQ(Joined(w), "UGO ");
  EXPECT_TRUE(w.ShowHidden());
  EXPECT_FALSE(w.ShowHidden());
  EXPECT_EQ(Joined(w), "");
  w.Hide("UGO");
  w.For("MILANO");
  EXPECT_FALSE(w.PhraseWordsShown());
  EXPECT_EQ(Joined(w), "MILANO ");
}

// The words a phrase word may stand for after an elision, longest elision
// first; a rest that begins with a consonant is no elision.
TEST(LeftOutWords, ElidedRests) {
  const struct {
    const char* word;
    std::vector<std::string> rests;
  } cases[] = {
      {"DITALIA", {"ITALIA"}},
      {"LITALIA", {"ITALIA"}},
      {"DIMMENSO", {"IMMENSO"}},
      {"DELLANNO", {"ANNO", "ELLANNO"}},
      {"QUESTANNO", {"ANNO"}},
      {"LHOTEL", {"HOTEL"}},
      {"UNAMICA", {"AMICA"}},
      {"DENTRO", {"ENTRO"}},  // a word itself: the word list keeps it whole
      {"LAMPO", {"AMPO"}},    // no word: nothing left out
      {"DRAGO", {}},
      {"L", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ElidedRests(c.word), c.rests) << c.word;
}

}  // namespace
