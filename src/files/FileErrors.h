// SPDX-License-Identifier: MIT
// The failure of the file flows that has no error number: a file changed
// by another program since this one last read or wrote it. Numbered
// errors go through ReportError (core/ErrorReport.h).
#pragma once

struct Program;

// "Il file è stato modificato da un altro programma !! Premi un tasto" on
// row 1, then a key.
void ShowFileChanged(Program& p);
