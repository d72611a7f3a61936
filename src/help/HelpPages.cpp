#include "help/HelpPages.h"

#include "screen/Console.h"
#include "screen/Kit.h"

// Placeholder: replaced by the help pages.
void ShowHelpPage(Console& con, int page) {
  con.screen.SetColor(0, 7);
  con.screen.Clear();
  con.screen.WriteNumber(page);
  KeyReader(con);
  con.screen.SetColor(15, 0);
}
