// SPDX-License-Identifier: MIT
// Reading a word list (the system one, or the user's PAROLE.TXT): one word
// a line, each line normalised the way the phrase is normalised, keeping
// only the lines that give a single word of A-Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/WordStore.h"

struct ListWord {
  std::string word;   // capitals A-Z
  std::string shown;  // in capitals with its accents (code page 850), or empty without any
  bool name = false;  // written with a capital first letter in a lower-case list
};

// The WordSource bits a list gives its words and its names.
struct ListSource {
  std::uint8_t word = kSystemWord;
  std::uint8_t name = kSystemName;
};
constexpr ListSource kSystemList{kSystemWord, kSystemName};
constexpr ListSource kUserList{kUserWord, kUserName};

struct WordListReading {
  std::vector<StoreEntry> words;  // in the order of the list, duplicates kept
  int skipped = 0;                // lines that gave no word (blank lines not counted)
  bool cut = false;               // the list went on past its byte or line limit
};

// The word of one line, already in code page 850, or nothing. Accents are
// folded and a-z upper-cased as in a phrase; the line must then be A-Z alone
// (an apostrophe, a blank inside, a digit or any other character drops it)
// and hold a vowel. In a lower-case list a line with two or more capitals is
// an acronym (dropped) and one with a capital first letter a name.
std::optional<ListWord> NormalizeListLine(std::string_view line, bool lowerCaseList);

// The line as code page 850: decoded as UTF-8 when it is valid UTF-8,
// otherwise taken as code page 850 bytes. ok is false for UTF-8 holding a
// character the code page lacks.
std::string LineToCp850(std::string_view line, bool& ok);

// Reads a whole list. bytes may hold one byte past maxBytes (as the folder
// and file reads give it) to tell a list that is too long: it is then cut at
// the last line end within maxBytes. At most maxLines lines are read. A
// list is taken as lower-case when at least half of its lines that hold a
// letter hold a lower-case one. Each word gets source.word, and source.name
// too when it is a name.
WordListReading ReadWordList(std::string_view bytes, std::size_t maxBytes, std::size_t maxLines,
                             ListSource source = kSystemList);

// The store entries of the system list read from bytes, with the
// one-letter words A, E, I and O the list lacks (none when it gives no word).
std::vector<StoreEntry> SystemListEntries(std::string_view bytes, std::size_t maxBytes,
                                          std::size_t maxLines);
