// SPDX-License-Identifier: MIT
#include "files/AnaFile.h"

#include <array>

#include "core/AnagramList.h"
#include "core/Constants.h"
#include "files/AnaNames.h"
#include "files/FolderOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"

namespace {

using LetterCounts = std::array<int, 26>;

bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}

// Adds the letters of text to counts; false at any character that is
// neither a capital letter nor (when blanks are allowed) a blank.
bool AddLetterCounts(std::string_view text, bool blanksAllowed, LetterCounts& counts) {
  for (const char c : text) {
    if (IsCapital(c)) {
      ++counts[static_cast<std::size_t>(c - 'A')];
    } else if (!(blanksAllowed && c == ' ')) {
      return false;
    }
  }
  return true;
}

// The lines of the file, without their line ends; a last line without one
// counts as a line.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string AnaLine(std::string_view text) {
  std::string line = "\"";
  line += text;
  line += "\"\r\n";
  return line;
}

std::string AnaFileBytes(const std::vector<std::string>& slots) {
  std::string bytes;
  for (const std::string& slot : slots) bytes += AnaLine(slot);
  return bytes;
}

// Words of capital letters between single blanks, at most maxLength long.
bool IsWords(std::string_view text, std::size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  if (text.front() == ' ' || text.back() == ' ') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' ? text[i + 1] == ' ' : !IsCapital(text[i])) return false;
  }
  return true;
}

bool IsSourcePhrase(std::string_view text) {
  return IsWords(text, kMaxPhraseLength);
}

bool IsEntryOf(std::string_view phrase, std::string_view entry) {
  LetterCounts want{};
  if (!AddLetterCounts(phrase, true, want)) return false;
  LetterCounts have{};
  // The anagram (or the part built so far) must be a line the workbench can
  // hold and show again: words between single blanks, within its two rows.
  if (!IsPartial(entry)) {
    return IsWords(entry, kMaxWorkLineLength) && AddLetterCounts(entry, true, have) && have == want;
  }
  // "work + residue": a blank, the plus and a blank between two parts that
  // are not empty; the residue is letters only.
  const std::size_t plus = entry.find('+');
  if (plus < 2 || entry[plus - 1] != ' ' || plus + 2 >= entry.size() || entry[plus + 1] != ' ') {
    return false;
  }
  const std::string_view work = entry.substr(0, plus - 1);
  const std::string_view residue = entry.substr(plus + 2);
  return IsWords(work, kMaxWorkLineLength) && AddLetterCounts(work, true, have) &&
         AddLetterCounts(residue, false, have) && have == want;
}

bool ParseAnaFile(std::string_view bytes, std::vector<std::string>& slots) {
  if (bytes.size() > kMaxAnaFileBytes) return false;
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.empty() || lines.size() > static_cast<std::size_t>(kMaxAnagrams) + 1) return false;
  std::vector<std::string> texts;
  for (const std::string_view line : lines) {
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return false;
    texts.emplace_back(line.substr(1, line.size() - 2));
  }
  if (!IsSourcePhrase(texts[0])) return false;
  for (std::size_t k = 1; k < texts.size(); ++k) {
    if (!IsEntryOf(texts[0], texts[k])) return false;
  }
  slots = std::move(texts);
  return true;
}

int WriteAnaFile(Folder& folder, const std::string& name, const std::vector<std::string>& slots) {
  return WriteNewFile(folder, name, AnaFileBytes(slots));
}

int WriteAnaFileIfRoom(Folder& folder, const std::string& name,
                       const std::vector<std::string>& slots, int& fileCount) {
  bool counted = false;
  const int err = WriteNewFile(folder, name, AnaFileBytes(slots), [&] {
    if (const int countErr = CountAnaFiles(folder, fileCount)) return countErr;
    counted = true;
    return IsFolderFull(fileCount) ? kFolderFullNow : 0;
  });
  if (err == 0 && counted) ++fileCount;
  return err;
}

int ReplaceAnaFile(Folder& folder, const std::string& name, std::string_view expected,
                   const std::vector<std::string>& slots) {
  return ReplaceFile(folder, name, expected, AnaFileBytes(slots));
}

int ReadAnaFile(Folder& folder, const std::string& name, std::vector<std::string>& slots,
                std::string& bytes) {
  bytes.clear();
  if (const int err = ReadAnySpelling(folder, name, bytes, kMaxAnaFileBytes)) return err;
  if (ParseAnaFile(bytes, slots)) return 0;
  bytes.clear();
  return kNotAnAnaFile;
}
