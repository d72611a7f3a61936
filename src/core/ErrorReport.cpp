// SPDX-License-Identifier: MIT
#include "core/ErrorReport.h"

#include "core/Constants.h"
#include "core/Program.h"
#include "kit/ErrorDisplay.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// How 53, 58 and every other number are told in one context.
struct ErrorRule {
  ErrorContext where;
  ErrorTold notFound;  // 53
  ErrorTold exists;    // 58
  ErrorTold other;
};

// A missing file or a taken name is the user's to put right with another
// name, so it has a notice of its own where a name was typed or asked
// for; the save refuses a taken name but shows a missing one as its line,
// and the folder's listing and the export show every number as its line.
// A failure of the file flows never ends the program; at start-up any
// other number does.
// clang-format off
constexpr ErrorRule kErrorRules[] = {
    // where                       53                   58                 any other
    {ErrorContext::StartUp,        ErrorTold::NotFound, ErrorTold::Exists, ErrorTold::Fatal},
    {ErrorContext::NamedFile,      ErrorTold::NotFound, ErrorTold::Exists, ErrorTold::Line},
    {ErrorContext::SaveAs,         ErrorTold::Line,     ErrorTold::Exists, ErrorTold::Line},
    {ErrorContext::BrowserListing, ErrorTold::Line,     ErrorTold::Line,   ErrorTold::Line},
    {ErrorContext::TextExport,     ErrorTold::Line,     ErrorTold::Line,   ErrorTold::Line},
};
// clang-format on

}  // namespace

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
    case errors::kFileLocked:
      return "file in uso da un altro programma";
    case errors::kLinkedFile:
      return "il file ha altri nomi (collegamenti)";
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

ErrorTold HowErrorIsTold(ErrorContext where, int number) {
  for (const ErrorRule& rule : kErrorRules) {
    if (rule.where != where) continue;
    if (number == errors::kFileNotFound) return rule.notFound;
    if (number == errors::kFileExists) return rule.exists;
    return rule.other;
  }
  return ErrorTold::Fatal;
}

void ReportError(Program& p, int number, ErrorContext where) {
  Console& con = p.con;
  switch (HowErrorIsTold(where, number)) {
    case ErrorTold::NotFound:
      ShowRowOneMessage(con, "File non trovato !! Premi un tasto");
      return;
    case ErrorTold::Exists:
      ClearRows(con, kNameEntryMessageRow, 1, BlankWidth::Cols80);
      ShowRowOneMessage(con, "Questo file ESISTE GIA' !! Premi un tasto");
      return;
    case ErrorTold::Line:
      ShowRowOneMessage(con, ErrorLine(number) + " Premi un tasto");
      return;
    case ErrorTold::Fatal:
      break;
  }
  WriteErrorLine(con, ErrorLine(number));
  throw FatalError{number};
}
