// PERMUTAPAROLE: composing anagrams of a phrase by hand.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/Program.h"
#include "app/Screens.h"
#include "platform/DiskFolder.h"
#include "platform/NcursesTerminal.h"
#include "screen/Cp850.h"

int main() {
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return 1;
  DiskFolder folder(cwd);
  SystemClock clock;
  NcursesTerminal terminal;
  Program program(terminal, folder, clock);
  int status = 0;
  try {
    RunProgram(program);
    status = program.exitStatus;
  } catch (const TerminalInterrupted& e) {
    terminal.Close(program.con.screen);
    return 128 + e.signal;
  }
  terminal.Close(program.con.screen);
  if (!program.shellLine.empty()) std::printf("%s\n", cp850::ToUtf8(program.shellLine).c_str());
  return status;
}
