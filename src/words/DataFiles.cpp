// SPDX-License-Identifier: MIT
#include "words/DataFiles.h"

#include <algorithm>

#include "core/NormalizePhrase.h"
#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/SystemFiles.h"
#include "screen/Cp850.h"
#include "words/LetterCounts.h"
#include "words/WordList.h"

#ifndef PP_DATA_DIR
#define PP_DATA_DIR "/usr/share/permutaparole"
#endif

namespace {

// A row this wide names the file in full words.
constexpr std::size_t kWideNotice = 60;

}  // namespace

std::string DataFilePath(const char* variable, std::string_view name) {
  if (auto path = EnvironmentValue(variable)) return *path;
  // Used whenever the variable is unset. PP_DATA_DIR has to be a string literal, since it is
  // joined to the slash at compile time.
  const std::string installed = PP_DATA_DIR "/" + std::string(name);
#ifdef PP_SOURCE_DATA_DIR
  std::string bytes;
  // The read serves as a test: its bytes are dropped, and any error at all, not just a missing
  // file, turns to the copy in the sources.
  if (ReadSystemFile(installed, bytes, 1) != 0) return PP_SOURCE_DATA_DIR "/" + std::string(name);
#endif
  return installed;
}

std::optional<std::string> FoldedWord(std::string_view field) {
  bool ok = true;
  const std::string cp850 = LineToCp850(field, ok);
  if (!ok) return std::nullopt;
  std::string word = ToUpperAscii(FoldAccents(cp850));
  // The test for an empty word is needed because all_of is true of an empty range.
  if (word.empty() || !std::all_of(word.begin(), word.end(), IsCapitalLetter)) return std::nullopt;
  return word;
}

std::string DataFileNotice(std::string_view what, const std::string& path, int error,
                           std::size_t width) {
  const bool wide = width >= kWideNotice;
  const std::string file = "File " + std::string(what);
  const std::string head = error == errors::kFileNotFound
                               ? (wide ? "Manca il file " + std::string(what) + " " : "Manca ")
                           : error != 0 ? (wide ? file + " illeggibile: " : "Illeggibile: ")
                                        : (wide ? file + " senza parole: " : "Senza parole: ");
  // Converted before it is measured, since the width test and the cut below count the bytes of
  // this string.
  std::string name = cp850::FromUtf8Shown(path);
  // A long name keeps its end, the file's own name.
  if (head.size() + name.size() > width && width > head.size() + 1) {
    // With width 20 and the head "Manca " (6), 13 characters of the name are kept: 6 + 1 for the
    // tilde + 13 = 20. The condition above keeps these unsigned subtractions from wrapping.
    name = '~' + name.substr(name.size() - (width - head.size() - 1));
  }
  return head + name;
}
