#include "files/FileErrors.h"

#include <string>

#include "core/ErrorHandler.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"

void ShowFileError(Program& p, int number) {
  // The number as the screen writes one: a blank before and after it.
  const std::string text = "ERRORE n. " + std::to_string(number) + "  !! Premi un tasto";
  ClearRows(p.con, 1, 1, BlankWidth::Cols80);
  ShowMessage(p.con, 1, text);
  KeyReader(p.con);
}

void ReportFileError(Program& p, int number) {
  if (number == errors::kFileNotFound || number == errors::kFileExists) {
    ErrorHandler(p, number);
  } else {
    ShowFileError(p, number);
  }
}
