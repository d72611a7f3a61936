// SPDX-License-Identifier: MIT
#include "words/RudeWords.h"

#include <optional>
#include <string_view>

#include "platform/SystemFiles.h"
#include "words/DataFiles.h"

namespace {

// The read limit handed to ReadSystemFile: 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kRudeFileBytes = 1u << 20;

}  // namespace

std::string DefaultRudeWordsPath() { return DataFilePath("PERMUTAPAROLE_RUDE", "parolacce.txt"); }

std::vector<std::string> ReadRudeWords(const std::string& path) {
  std::string bytes;
  // Any read error ends as an empty list, which a caller cannot tell from a file without words.
  if (ReadSystemFile(path, bytes, kRudeFileBytes) != 0) return {};
  std::vector<std::string> words;
  ForEachLine(bytes, [&words](std::string_view line) {
    // Words keep the file's order, repeats included: WordHelp::LeaveOut marking one twice changes
    // nothing.
    if (std::optional<std::string> word = FoldedWord(line)) words.push_back(std::move(*word));
  });
  return words;
}
