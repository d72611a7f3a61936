// SPDX-License-Identifier: MIT
// Between the workbench form of an anagram (blanks held as "_") and its
// list form (blanks, no trailing blanks), and the clean-up that keeps a
// WorkLine well formed.
#pragma once

#include <string>
#include <string_view>

// Every "_" becomes a blank, then trailing blanks are removed.
std::string ToAnagramText(std::string_view workLine);
// Every blank becomes "_".
std::string ToWorkLineText(std::string_view text);
// The characters of a WorkLine that are not "_".
int CountLetters(std::string_view workLine);

// What NormalizeWorkLine did. LeadingRemoved wins when both happened.
enum class NormalizeResult { Unchanged, Merged, LeadingRemoved };

// Shortens every run of "_" to one, then removes a "_" at the start; an
// empty WorkLine is left alone.
NormalizeResult NormalizeWorkLine(std::string& workLine);
