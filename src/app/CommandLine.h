// SPDX-License-Identifier: MIT
// The command line, read as GNU programs read theirs (getopt_long: a
// prefix of a long option that names one alone, "--opzione=valore" or
// "--opzione valore", "--" before the arguments that are no options).
// Decided before the terminal is opened, so that every answer and the
// anagrams on standard output work without one.
#pragma once

#include <string>
#include <vector>

enum class CommandLineAction {
  RunProgram,     // no argument: the program starts as always
  Answer,         // --help, --version or an error: out, err and exitStatus say it all
  OpenFile,       // a .ANA file of the folder, straight to its screen
  OpenPhrase,     // --frase: the phrase screen with that phrase
  PrintAnagrams,  // --anagrammi: whole anagrams on standard output
  PrintWords,     // --parole: the word panel's list on standard output
};

// What --anagrammi asks for: the F3 view's filters, its defaults unless
// the options say otherwise.
struct AnagramRequest {
  int count = 10;            // anagrams printed; 0: every one, as found
  int maxWords = 0;          // words of an anagram, at most; 0: any number
  int minLength = 2;         // letters of each word, at least
  bool names = true;         // names may be used
  bool phraseWords = false;  // the phrase's own words may be used
  bool rudeWords = false;    // vulgar and offensive words may be used
};

// What main does with the arguments. Texts are code page 850, like every
// text inside the program; main hands them to the shell.
struct CommandLineAnswer {
  CommandLineAction action = CommandLineAction::RunProgram;
  std::string out;     // for standard output
  std::string err;     // for standard error
  int exitStatus = 0;  // when the answer is all there is
  std::string file;    // OpenFile: the name as given
  // OpenPhrase, PrintAnagrams, PrintWords: the phrase, normalized as typed
  // (never empty: a phrase without letters is refused).
  std::string phrase;
  AnagramRequest anagrams;
};

// The arguments after the program's name, in code page 850.
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args);

// The one prefix of every line the program says on the shell about its
// arguments and its terminal.
inline constexpr const char* kShellPrefix = "permutaparole: ";
