// SPDX-License-Identifier: MIT
// Where failing operations are reported. Error 53 (file not found) and 58
// (file already exists) are recoverable: the message is shown on row 1 and
// a key is awaited, and the caller goes on without the operation that
// failed. Any other number ends the program.
#pragma once

#include <string>
#include <string_view>

class Console;
struct Program;

// Thrown by a fatal error; the dispatcher ends the run with its line.
struct FatalError {
  int number;
};

void ErrorHandler(Program& p, int number);

// Row 1 blanked and text shown there as a message, then a wait for one key:
// how every recoverable failure is told.
void ShowRowOneMessage(Console& con, std::string_view text);

// What an error number means, in a few words: "permesso negato" for 70;
// empty for a number the program does not name.
std::string_view ErrorReason(int number);
// The line of an error: "ERRORE n. 70: permesso negato !!" (the number and
// " !!" alone for a number without a reason). A fatal error leaves it on
// the screen and on the shell; the file flows add " Premi un tasto".
std::string ErrorLine(int number);
