// Typing a new phrase, and the normalization that turns it into the phrase
// to anagram: capital letters A-Z and single blanks.
#pragma once

#include <string>
#include <string_view>

#include "app/ScreenId.h"

struct Program;

ScreenId NewPhraseScreen(Program& p);

// Replaces each of àèéìòù (code page 850) by its plain vowel.
std::string FoldAccents(std::string_view text);
// Folds accents, upper-cases a-z, keeps only A-Z and blanks, trims and
// collapses runs of blanks. May be empty.
std::string NormalizePhrase(std::string_view text);
