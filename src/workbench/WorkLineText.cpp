/*
 * Converts anagram text between its "_" and blank forms on copies; trailing blanks do not survive
 * a round trip.
 */
#include "workbench/WorkLineText.h"

#include "app/Constants.h"

std::string ToAnagramText(std::string_view workLine) {
  std::string text(workLine);
  for (char& c : text) {
    if (c == kSpaceSymbolChar) c = ' ';
  }
  // For all blanks or empty text, npos + 1 wraps to 0 and everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string ToWorkLineText(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == ' ') c = kSpaceSymbolChar;
  }
  return line;
}

int CountLetters(std::string_view workLine) {
  int n = 0;
  for (char c : workLine) {
    // "CIAO_MONDO" gives 9.
    if (c != kSpaceSymbolChar) ++n;
  }
  return n;
}
