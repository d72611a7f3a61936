#include "files/FileErrors.h"

#include <string>

#include "app/ErrorHandler.h"
#include "app/Program.h"
#include "platform/ErrorNumbers.h"
#include "screen/Kit.h"

void ShowFileError(Program& p, int number) {
  // The number as the screen writes one: a blank before and after it.
  const std::string text = "ERRORE n. " + std::to_string(number) + "  !! Premi un tasto";
  ClearRows(p.con, 1, 1, 1);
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
