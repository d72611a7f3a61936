#include "core/ErrorHandler.h"

#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"

std::string FatalErrorLine(int number) {
  return "ERRORE n. " + std::to_string(number) + "  !!";
}

void ErrorHandler(Program& p, int number) {
  Console& con = p.con;
  if (number == errors::kFileNotFound) {
    ClearRows(con, 1, 1, BlankWidth::Cols80);
    ShowMessage(con, 1, "File non trovato !! Premi un tasto");
    KeyReader(con);
    return;
  }
  if (number == errors::kFileExists) {
    ClearRows(con, 1, 1, BlankWidth::Cols80);
    ClearRows(con, 15, 1, BlankWidth::Cols80);
    ShowMessage(con, 1, "Questo file ESISTE GIA' !! Premi un tasto");
    KeyReader(con);
    return;
  }
  // At the cursor, in the current colours: "ERRORE n." and the number as a
  // number, then " !!".
  TextScreen& s = con.screen;
  s.Write("ERRORE n.");
  s.WriteNumber(number);
  s.Write(" !!");
  s.NewLine();
  throw FatalError{number};
}
