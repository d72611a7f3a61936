// SPDX-License-Identifier: MIT
// The command line: --help, --version, or nothing. Decided before the
// terminal is opened, so that both answers work without one.
#pragma once

#include <string>
#include <vector>

// What main does with the arguments. Texts are code page 850, like every
// text inside the program; main hands them to the shell.
struct CommandLineAnswer {
  bool runProgram = true;  // no argument: the program starts as always
  std::string out;         // for standard output
  std::string err;         // for standard error
  int exitStatus = 0;      // when the program does not run
};

// The arguments after the program's name, in code page 850.
CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args);
