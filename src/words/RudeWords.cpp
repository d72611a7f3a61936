// SPDX-License-Identifier: MIT
#include "words/RudeWords.h"

#include <algorithm>
#include <string_view>

#include "core/NormalizePhrase.h"
#include "core/TextOps.h"
#include "platform/SystemFiles.h"
#include "words/LetterCounts.h"
#include "words/WordList.h"

#ifndef PP_DATA_DIR
#define PP_DATA_DIR "/usr/share/permutaparole"
#endif

namespace {

constexpr std::size_t kRudeFileBytes = 1u << 20;

}  // namespace

std::string DefaultRudeWordsPath() {
  if (auto path = EnvironmentValue("PERMUTAPAROLE_RUDE")) return *path;
  const std::string installed = PP_DATA_DIR "/parolacce.txt";
#ifdef PP_SOURCE_DATA_DIR
  std::string bytes;
  if (ReadSystemFile(installed, bytes, 1) != 0) return PP_SOURCE_DATA_DIR "/parolacce.txt";
#endif
  return installed;
}

std::vector<std::string> ReadRudeWords(const std::string& path) {
  std::string bytes;
  if (ReadSystemFile(path, bytes, kRudeFileBytes) != 0) return {};
  std::vector<std::string> words;
  std::string_view text = bytes;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(text.size(), end + 1));
    bool ok = true;
    const std::string word = ToUpperAscii(FoldAccents(LineToCp850(line, ok)));
    if (!ok || word.empty() || !std::all_of(word.begin(), word.end(), IsCapitalLetter)) continue;
    words.push_back(word);
  }
  return words;
}
