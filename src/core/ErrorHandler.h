// Where failing operations are reported. Error 53 (file not found) and 58
// (file already exists) are recoverable: the message is shown on row 1 and
// a key is awaited, and the caller goes on without the operation that
// failed. Any other number ends the program.
#pragma once

#include <string>

struct Program;

// Thrown by a fatal error; the dispatcher ends the run with its line.
struct FatalError {
  int number;
};

void ErrorHandler(Program& p, int number);

// The line a fatal error leaves: "ERRORE n. 75  !!".
std::string FatalErrorLine(int number);
