// SPDX-License-Identifier: MIT
// How the file flows report a failure without ending the program: the
// user's list stays in memory, so a full or write-protected disk must not
// throw it away.
#pragma once

struct Program;

// "ERRORE n. 61: disco pieno !! Premi un tasto" on row 1, then a key.
void ShowFileError(Program& p, int number);
// 53 and 58 go to the ErrorHandler (its messages and key wait); every
// other number to ShowFileError.
void ReportFileError(Program& p, int number);
// "Il file è stato modificato da un altro programma !! Premi un tasto" on
// row 1, then a key.
void ShowFileChanged(Program& p);
