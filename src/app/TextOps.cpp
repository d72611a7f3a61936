/*
 * Builds changed copies of a text and leaves the argument as it was; the functions share no state,
 * and an empty text gives an empty result.
 */
#include "app/TextOps.h"

std::string StripSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string CollapseRuns(std::string_view text, char c) {
  std::string out;
  for (char ch : text) {
    // Compares with the last character kept, so with c a blank "A   B" gives "A B" while a doubled
    // letter stays. A leading run shrinks to one c.
    if (ch == c && !out.empty() && out.back() == c) continue;
    out += ch;
  }
  return out;
}

std::string TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone ends here; substr would throw on npos.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}
