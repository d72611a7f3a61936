// SPDX-License-Identifier: MIT
#include "files/FileErrors.h"

#include "core/ErrorHandler.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"

void ShowFileError(Program& p, int number) {
  ClearRows(p.con, 1, 1, BlankWidth::Cols80);
  ShowMessage(p.con, 1, ErrorLine(number) + " Premi un tasto");
  KeyReader(p.con);
}

void ShowFileChanged(Program& p) {
  ClearRows(p.con, 1, 1, BlankWidth::Cols80);
  ShowMessage(p.con, 1, "Il file \x8A stato modificato da un altro programma !! Premi un tasto");
  KeyReader(p.con);
}

void ReportFileError(Program& p, int number) {
  if (number == errors::kFileNotFound || number == errors::kFileExists) {
    ErrorHandler(p, number);
  } else {
    ShowFileError(p, number);
  }
}
