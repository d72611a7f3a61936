// SPDX-License-Identifier: MIT
#include "words/WordList.h"

#include "core/Constants.h"
#include "core/TextOps.h"
#include "phrase/NormalizePhrase.h"
#include "screen/Cp850.h"

namespace {

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        extra = 1;
      } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
      } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
      } else {
        return false;
      }
      if (s.size() - i <= extra) return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// The line without its line end and the blanks and tabs around it.
std::string_view Trimmed(std::string_view line) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string LineToCp850(std::string_view line, bool& ok) {
  ok = true;
  if (!IsValidUtf8(line)) return std::string(line);
  return cp850::FromUtf8(line, &ok);
}

std::optional<ListWord> NormalizeListLine(std::string_view line, bool lowerCaseList) {
  const std::string folded = FoldAccents(line);
  if (folded.empty() || folded.size() > static_cast<std::size_t>(kMaxPhraseLength))
    return std::nullopt;
  int capitals = 0;
  for (const char c : folded) {
    if (IsUpper(c)) {
      ++capitals;
    } else if (!IsLower(c)) {
      return std::nullopt;
    }
  }
  ListWord out;
  if (lowerCaseList) {
    if (capitals >= 2) return std::nullopt;
    out.name = IsUpper(folded.front());
  }
  out.word = ToUpperAscii(folded);
  if (out.word.find_first_of(kVowels) == std::string::npos) return std::nullopt;
  return out;
}

WordListReading ReadWordList(std::string_view bytes, std::size_t maxBytes, std::size_t maxLines) {
  WordListReading out;
  if (bytes.size() > maxBytes) {
    out.cut = true;
    bytes = bytes.substr(0, maxBytes);
    const auto lastEnd = bytes.rfind('\n');
    bytes = lastEnd == std::string_view::npos ? std::string_view() : bytes.substr(0, lastEnd + 1);
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a UTF-8 byte order mark

  // The lines, at most maxLines of them.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    if (lines.size() == maxLines) {
      out.cut = true;
      break;
    }
    auto end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(Trimmed(bytes.substr(at, end - at)));
    at = end + 1;
  }

  std::size_t withLetters = 0, withLower = 0;
  for (const std::string_view line : lines) {
    bool letter = false, lower = false;
    for (const char c : line) {
      lower = lower || IsLower(c);
      letter = letter || IsLower(c) || IsUpper(c);
    }
    withLetters += letter;
    withLower += lower;
  }
  const bool lowerCaseList = withLetters > 0 && 2 * withLower >= withLetters;

  out.words.reserve(lines.size());
  for (const std::string_view line : lines) {
    if (line.empty()) continue;
    bool ok = true;
    const std::string text = LineToCp850(line, ok);
    std::optional<ListWord> word;
    if (ok) word = NormalizeListLine(text, lowerCaseList);
    if (word) {
      out.words.push_back(std::move(*word));
    } else {
      ++out.skipped;
    }
  }
  return out;
}

std::vector<StoreEntry> SystemListEntries(std::string_view bytes, std::size_t maxBytes,
                                          std::size_t maxLines) {
  WordListReading reading = ReadWordList(bytes, maxBytes, maxLines);
  std::vector<StoreEntry> entries;
  if (reading.words.empty()) return entries;
  entries.reserve(reading.words.size() + 4);
  for (ListWord& w : reading.words) {
    entries.push_back(
        {std::move(w.word), static_cast<std::uint8_t>(kSystemWord | (w.name ? kSystemName : 0))});
  }
  for (const char* word : {"A", "E", "I", "O"}) entries.push_back({word, kSystemWord});
  return entries;
}

std::vector<StoreEntry> UserListEntries(WordListReading reading) {
  std::vector<StoreEntry> entries;
  entries.reserve(reading.words.size());
  for (ListWord& w : reading.words) {
    entries.push_back(
        {std::move(w.word), static_cast<std::uint8_t>(kUserWord | (w.name ? kUserName : 0))});
  }
  return entries;
}
