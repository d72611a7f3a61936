// SPDX-License-Identifier: MIT
// The vulgar and offensive words the word help leaves out unless the user
// lets them in: a list of ours (data/parolacce.txt, one word a line) made
// from a maintained list by scripts/make_rude_words.sh.
#pragma once

#include <string>
#include <vector>

// $PERMUTAPAROLE_RUDE when set, else the installed file (or, in a build
// with the tests, the sources' one when none is installed).
std::string DefaultRudeWordsPath();

// The words of the file at path in capitals A-Z, accents folded; none when
// it cannot be read. Lines that give no word are skipped.
std::vector<std::string> ReadRudeWords(const std::string& path);
