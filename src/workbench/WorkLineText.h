// Between the workbench form of an anagram (blanks held as "_") and its
// list form (blanks, no trailing blanks).
#pragma once

#include <string>
#include <string_view>

// Every "_" becomes a blank, then trailing blanks are removed.
std::string ToAnagramText(std::string_view workLine);
// Every blank becomes "_".
std::string ToWorkLineText(std::string_view text);
// The characters of a WorkLine that are not "_".
int CountLetters(std::string_view workLine);
