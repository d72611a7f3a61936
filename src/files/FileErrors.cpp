// SPDX-License-Identifier: MIT
#include "files/FileErrors.h"

#include "core/ErrorHandler.h"
#include "core/Program.h"
#include "platform/ErrorNumbers.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

void ShowFileError(Program& p, int number) {
  ShowRowOneMessage(p.con, ErrorLine(number) + " Premi un tasto");
}

void ShowFileChanged(Program& p) {
  ShowRowOneMessage(p.con,
                    "Il file è stato modificato da un altro programma !! Premi un tasto"_cp850);
}

void ReportFileError(Program& p, int number) {
  if (number == errors::kFileNotFound || number == errors::kFileExists) {
    ErrorHandler(p, number);
  } else {
    ShowFileError(p, number);
  }
}
