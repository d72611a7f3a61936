// SPDX-License-Identifier: MIT
// --anagrammi and --parole: the F3 view's whole anagrams and the word
// panel's list of a phrase, one a line, for the shell: no terminal, no
// screen, nothing written in the folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

class Folder;
class WordHelp;

// Takes one line (code page 850, without its line end); false once the
// output is closed (a pipe whose reader has gone): nothing more is sent.
using LineOut = std::function<bool(std::string_view line)>;

// What a run says besides its lines, and its exit status.
struct PrintedRun {
  std::string err;  // for standard error, code page 850
  int exitStatus = 0;
};

// The best request.count whole anagrams of phrase (capitals and single
// blanks) in the F3 view's ranking, with its filters as request sets them;
// with count 0 every anagram in the engine's order, each sent as found.
// Words come from words (its lists, the folder's PAROLE.TXT among them).
PrintedRun PrintAnagrams(WordHelp& words, Folder& folder, const std::string& phrase,
                         const AnagramRequest& request, const LineOut& out);
// The word panel's list for phrase, every page of it, best first.
PrintedRun PrintWords(WordHelp& words, Folder& folder, const std::string& phrase,
                      const LineOut& out);
