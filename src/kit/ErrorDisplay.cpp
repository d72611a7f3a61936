// SPDX-License-Identifier: MIT
#include "kit/ErrorDisplay.h"

#include "kit/Kit.h"

void ShowRowOneMessage(Console& con, std::string_view text) {
  // ShowMessage blanks just con.clearWidth, which may be 40 columns; this clears the whole row
  // first.
  ClearRows(con, kMessageRow, 1, BlankWidth::Cols80);
  ShowMessage(con, kMessageRow, text);
  KeyReader(con);
}

void WriteErrorLine(Console& con, std::string_view line) {
  con.screen.WriteLine(line);
}
