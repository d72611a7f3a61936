// SPDX-License-Identifier: MIT
#include "files/FileErrors.h"

#include "core/Program.h"
#include "kit/ErrorDisplay.h"
#include "platform/ErrorNumbers.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

// Puts one fixed notice on the screen through the shared row-one message, its accented text
// converted by the literal.
void ShowFileChanged(Program& p) {
  ShowRowOneMessage(p.con,
                    "Il file è stato modificato da un altro programma !! Premi un tasto"_cp850);
}
