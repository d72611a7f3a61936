// SPDX-License-Identifier: MIT
#include "words/WordHelp.h"

#include <utility>

// Stand-ins until the dictionary and the ranking land.
class WordStore {};
class WordRanker {};

WordHelp::WordHelp() : pathFromEnvironment_(true) {}

WordHelp::WordHelp(std::string dictionaryPath) : dictionaryPath_(std::move(dictionaryPath)) {}

WordHelp::~WordHelp() = default;

void WordHelp::Load(Folder&, bool) {
  loaded_ = true;
}

WordPanelContent WordHelp::Compute(Folder& folder, const WordPanelQuery& query) {
  Load(folder, query.refreshUserWords);
  WordPanelContent content;
  if (query.cursorInsideWord) content.notice = "cursore dentro una parola";
  return content;
}

void SetGap(WordPanelQuery& query, std::string_view workLine, std::size_t gap) {
  if (gap > workLine.size()) gap = workLine.size();
  const auto isLetter = [](char c) { return c >= 'A' && c <= 'Z'; };
  std::size_t start = gap;
  while (start > 0 && isLetter(workLine[start - 1])) --start;
  query.prefix = std::string(workLine.substr(start, gap - start));
  query.cursorInsideWord =
      gap > 0 && gap < workLine.size() && isLetter(workLine[gap - 1]) && isLetter(workLine[gap]);
}
