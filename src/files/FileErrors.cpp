// SPDX-License-Identifier: MIT
#include "files/FileErrors.h"

#include "core/Program.h"
#include "kit/ErrorDisplay.h"

void ShowFileChanged(Program& p) {
  ShowRowOneMessage(p.con, "Il file \x8A stato modificato da un altro programma !! Premi un tasto");
}
