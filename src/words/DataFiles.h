// SPDX-License-Identifier: MIT
// The data files read beside the dictionary (word frequencies, morphology,
// rude words): where each is found, how a line of one becomes a word, and
// what a row says when one gave no words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The file named by the environment variable when it is set; else the
// installed one; a program run from its build tree whose data is not
// installed finds the file of its sources.
std::string DataFilePath(const char* variable, std::string_view name);

// Each line of text, without its end.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    onLine(text.substr(0, end));
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
}

// The word of a data file's field (UTF-8 or code page 850), folded as the
// program folds words: capitals A-Z, accents off; nothing when it holds
// anything else.
std::optional<std::string> FoldedWord(std::string_view field);

// Why the file at path gave no words, in width characters at most: the
// file named as "il file <what>" ("delle frequenze", "della morfologia")
// on a row of 60 characters or more, shorter heads on a narrower one, the
// start of a long name cut; error is its read's (0: read, but no words).
std::string DataFileNotice(std::string_view what, const std::string& path, int error,
                           std::size_t width);
