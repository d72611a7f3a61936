// SPDX-License-Identifier: MIT
// Where failing operations are reported: one way in for every error
// number, and beside it the table of where the program goes on after
// which numbers. What is said is decided here; kit/ErrorDisplay draws it.
#pragma once

#include <string>
#include <string_view>

struct Program;

// Thrown by a fatal error; the dispatcher ends the run with its line.
struct FatalError {
  int number;
};

// What the program was doing when the error came.
enum class ErrorContext {
  StartUp,         // counting the folder's .ANA files before the main menu
  NamedFile,       // loading, rewriting, deleting or renaming a file by its name
  SaveAs,          // saving the list under a new name
  BrowserListing,  // listing the folder for the browser
  TextExport,      // writing the list out as a text file
};

// How an error is told.
enum class ErrorTold {
  NotFound,  // "File non trovato !! Premi un tasto" on row 1, then a key
  Exists,    // "Questo file ESISTE GIA' !! Premi un tasto" on row 1, the name
             // entry's message row (15) blanked, then a key
  Line,      // its ErrorLine and " Premi un tasto" on row 1, then a key
  Fatal,     // its ErrorLine at the cursor, and the program ends
};

// The table: how the error number is told where it came. Only Fatal ends
// the program; after the others the caller goes on without the operation
// that failed (the user's list stays in memory, so a full or
// write-protected disk must not throw it away).
ErrorTold HowErrorIsTold(ErrorContext where, int number);

// Tells the error as HowErrorIsTold says: returns after a key for a
// recoverable one, throws FatalError for a fatal one.
void ReportError(Program& p, int number, ErrorContext where);

// What an error number means, in a few words: "permesso negato" for 70;
// empty for a number the program does not name.
std::string_view ErrorReason(int number);
// The line of an error: "ERRORE n. 70: permesso negato !!" (the number and
// " !!" alone for a number without a reason). A fatal error leaves it on
// the screen and on the shell; a recoverable one adds " Premi un tasto".
std::string ErrorLine(int number);
