// SPDX-License-Identifier: MIT
#include "core/ErrorHandler.h"

#include "core/Constants.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

// An unnamed number gives an empty view rather than an error, and ErrorLine tests for that to
// leave out the colon.
std::string_view ErrorReason(int number) {
  switch (number) {
    case errors::kFileNotFound:
      return "file non trovato";
    case errors::kFileExists:
      return "il file esiste già"_cp850;
    case errors::kDeviceIo:
      return "errore di lettura o scrittura";
    case errors::kDiskFull:
      return "disco pieno";
    case errors::kBadFileName:
      return "nome non valido";
    case errors::kTooManyFiles:
      return "troppi file aperti";
    case errors::kPermissionDenied:
      return "permesso negato";
    case errors::kOther:
      return "errore del sistema";
    default:
      return {};
  }
}

std::string ErrorLine(int number) {
  const std::string_view reason = ErrorReason(number);
  std::string line = "ERRORE n. " + std::to_string(number);
  if (!reason.empty()) line += ": " + std::string(reason);
  return line + " !!";
}

// The row is blanked first so that no tail of a longer old text stays beside the message. The key
// read is dropped: it only ends the wait, and the caller never learns which one it was.
void ShowRowOneMessage(Console& con, std::string_view text) {
  ClearRows(con, kMessageRow, 1, BlankWidth::Cols80);
  ShowMessage(con, kMessageRow, text);
  KeyReader(con);
}

// Returns only for the two recoverable numbers, after a key; any other number leaves by exception,
// so code after the call must not count on being reached.
void ErrorHandler(Program& p, int number) {
  Console& con = p.con;
  if (number == errors::kFileNotFound) {
    ShowRowOneMessage(con, "File non trovato !! Premi un tasto");
    return;
  }
  if (number == errors::kFileExists) {
    // Row 15 is blanked before the message, since ShowRowOneMessage waits for a key and an old
    // refusal would stay in view during that wait.
    ClearRows(con, kNameEntryMessageRow, 1, BlankWidth::Cols80);
    ShowRowOneMessage(con, "Questo file ESISTE GIA' !! Premi un tasto");
    return;
  }
  // At the cursor, in the current colours, as one piece, and the line ended.
  TextScreen& s = con.screen;
  // Written before the throw, which ends this function; the exception itself carries only the
  // number.
  s.WriteLine(ErrorLine(number));
  throw FatalError{number};
}
