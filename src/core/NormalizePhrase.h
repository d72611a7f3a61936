// SPDX-License-Identifier: MIT
// The normalization that turns a typed line into the phrase to anagram:
// capital letters A-Z and single blanks between words. The word lists
// fold their accents with it too.
#pragma once

#include <string>
#include <string_view>

// Replaces each of àèéìòù (code page 850) by its plain lower-case vowel
// and each of ÀÈÉÌÒÙ by its plain capital; no other character changes.
std::string FoldAccents(std::string_view text);
// Folds accents, upper-cases a-z, keeps only A-Z and blanks, trims and
// collapses runs of blanks. May be empty.
std::string NormalizePhrase(std::string_view text);
