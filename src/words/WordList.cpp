// SPDX-License-Identifier: MIT
#include "words/WordList.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/NormalizePhrase.h"
#include "core/TextOps.h"
#include "screen/Cp850.h"
#include "screen/Utf8.h"

namespace {

// Turns the raw bytes of a word list into upper-case store entries marked with their source.
// ReadWordList cuts the input to its limits and goes over the lines twice: first to judge whether
// the list is in lower case, then to convert each line by that verdict. Lines of ASCII letters
// take the short route through PlainWord; the others go through LineToCp850 and then
// NormalizeListLine. Both routes must accept and mark words by the same rules. SystemListEntries
// builds on the result.
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

// The line without its line end and the blanks and tabs around it.
std::string_view Trimmed(std::string_view line) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The code page 850 capitals of the accented small letters a word list
// holds; other letters are upper-cased as ASCII.
std::string AccentedCapitals(std::string_view word) {
  static constexpr std::pair<unsigned char, unsigned char> kCapitals[] = {
      {0x85, 0xB7}, {0xA0, 0xB5}, {0x8A, 0xD4}, {0x82, 0x90}, {0x8D, 0xDE},
      {0xA1, 0xD6}, {0x95, 0xE3}, {0xA2, 0xE0}, {0x97, 0xEB}, {0xA3, 0xE9}};
  std::string out;
  for (const char c : word) {
    char up = IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    for (const auto& [small, capital] : kCapitals) {
      // The cast matters where char is signed: 0x85 would then be negative and match no entry.
      if (static_cast<unsigned char>(c) == small) up = static_cast<char>(capital);
    }
    out += up;
  }
  return out;
}

bool IsAsciiLetters(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return IsLower(c) || IsCapitalLetter(c); });
}

// The word of a line of ASCII letters alone (most lines of a list), as
// NormalizeListLine gives it but without its conversions: false when the
// line gives none.
bool PlainWord(std::string_view line, bool lowerCaseList, ListSource source, StoreEntry& out) {
  if (line.size() > static_cast<std::size_t>(kMaxPhraseLength)) return false;
  int capitals = 0;
  bool vowel = false;
  out.word.resize(line.size());
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    capitals += IsCapitalLetter(c);
    const char up = IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
    vowel = vowel || up == 'A' || up == 'E' || up == 'I' || up == 'O' || up == 'U';
    out.word[k] = up;
  }
  // The vowel test also turns away an empty line, so front() below has a character to read.
  if (!vowel || (lowerCaseList && capitals >= 2)) return false;
  const bool name = lowerCaseList && IsCapitalLetter(line.front());
  out.sources = static_cast<std::uint8_t>(source.word | (name ? source.name : 0));
  return true;
}

}  // namespace

std::string LineToCp850(std::string_view line, bool& ok) {
  ok = true;
  // A lone 0x85, as in "citt\x85", is not valid UTF-8, so that line is kept byte for byte.
  if (!IsUtf8(line)) return std::string(line);
  return cp850::FromUtf8(line, &ok);
}

std::optional<ListWord> NormalizeListLine(std::string_view line, bool lowerCaseList) {
  const std::string folded = FoldAccents(line);
  if (folded.empty() || folded.size() > static_cast<std::size_t>(kMaxPhraseLength))
    return std::nullopt;
  int capitals = 0;
  for (const char c : folded) {
    if (IsCapitalLetter(c)) {
      ++capitals;
    } else if (!IsLower(c)) {
      return std::nullopt;
    }
  }
  ListWord out;
  if (lowerCaseList) {
    if (capitals >= 2) return std::nullopt;
    out.name = IsCapitalLetter(folded.front());
  }
  out.word = ToUpperAscii(folded);
  // Set only when folding changed something: "citt\x85" gives the word CITTA and the shown form
  // "CITT\xB7".
  if (folded != line) out.shown = AccentedCapitals(line);
  // Tested after folding, so an accented vowel counts: "\xD4" alone gives E.
  if (out.word.find_first_of(kVowels) == std::string::npos) return std::nullopt;
  return out;
}

WordListReading ReadWordList(std::string_view bytes, std::size_t maxBytes, std::size_t maxLines,
                             ListSource source) {
  WordListReading out;
  if (bytes.size() > maxBytes) {
    out.cut = true;
    bytes = bytes.substr(0, maxBytes);
    // With a limit of 12, "cane\ncena\nroma" is first cut to "cane\ncena\nro", then to its first
    // 10 bytes, so RO is not taken for a word. Without a line end nothing is kept.
    const auto lastEnd = bytes.rfind('\n');
    bytes = lastEnd == std::string_view::npos ? std::string_view() : bytes.substr(0, lastEnd + 1);
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a UTF-8 byte order mark

  // Calls each(line) for the lines, at most maxLines of them (two passes
  // read them without keeping them).
  const auto forEachLine = [&](auto&& each) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < bytes.size(); ++lines) {
      // Reached only while bytes remain, so a list of exactly maxLines lines does not count as
      // cut. Blank lines use up the limit too.
      if (lines == maxLines) return true;
      auto end = bytes.find('\n', at);
      if (end == std::string_view::npos) end = bytes.size();
      each(Trimmed(bytes.substr(at, end - at)));
      at = end + 1;
    }
    return false;
  };

  std::size_t lines = 0, withLetters = 0, withLower = 0;
  forEachLine([&](std::string_view line) {
    bool letter = false, lower = false;
    for (const char c : line) {
      lower = lower || IsLower(c);
      letter = letter || IsLower(c) || IsCapitalLetter(c);
    }
    ++lines;
    withLetters += letter;
    withLower += lower;
  });
  // With cane, ONU and Milano, 2 of 3 lines hold a small letter and 4 >= 3 makes the list
  // lower-case; with ROMA, ONU and Milano, 2 < 3 does not.
  const bool lowerCaseList = withLetters > 0 && 2 * withLower >= withLetters;

  out.words.reserve(lines);
  // The pass stands left of the || so that it runs even when the byte limit has already set
  // out.cut; the other way round, a cut list would give no words.
  out.cut = forEachLine([&](std::string_view line) {
              if (line.empty()) return;
              if (IsAsciiLetters(line)) {
                StoreEntry e;
                if (PlainWord(line, lowerCaseList, source, e)) {
                  out.words.push_back(std::move(e));
                } else {
                  ++out.skipped;
                }
                return;
              }
              bool ok = true;
              const std::string text = LineToCp850(line, ok);
              std::optional<ListWord> word;
              // Without the check on ok, a line whose unknown character was lost in conversion
              // could pass as a shorter word, as "caf" from "caf€".
              if (ok) word = NormalizeListLine(text, lowerCaseList);
              if (word) {
                out.words.push_back(
                    {std::move(word->word),
                     static_cast<std::uint8_t>(source.word | (word->name ? source.name : 0)),
                     std::move(word->shown)});
              } else {
                ++out.skipped;
              }
            }) ||
            out.cut;
  return out;
}

std::vector<StoreEntry> SystemListEntries(std::string_view bytes, std::size_t maxBytes,
                                          std::size_t maxLines) {
  std::vector<StoreEntry> entries = ReadWordList(bytes, maxBytes, maxLines, kSystemList).words;
  // Keeps a list without words empty, so that the one-letter words alone never stand for a list.
  if (entries.empty()) return entries;
  for (const char* word : {"A", "E", "I", "O"}) entries.push_back({word, kSystemWord});
  return entries;
}
