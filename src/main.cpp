// SPDX-License-Identifier: MIT
// PERMUTAPAROLE: composing anagrams of a phrase by hand.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/DiskFolder.h"
#include "platform/ShellText.h"
#include "platform/TtyTerminal.h"

int main(int argc, char** argv) {
  // --help and --version answer before any terminal is opened.
  const ShellText shell;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(shell.FromShell(argv[i]));
  const CommandLineAnswer answer = AnswerCommandLine(args);
  if (!answer.runProgram) {
    std::fputs(shell.ForShell(answer.out).c_str(), stdout);
    std::fputs(shell.ForShell(answer.err).c_str(), stderr);
    return answer.exitStatus;
  }
  // The folder is opened once, by its handle: whatever later happens to
  // its name, and however long its path, the program works in it. Its path
  // is only shown (as "." when the system cannot give it).
  char* cwd = getcwd(nullptr, 0);
  const std::string shown = cwd ? cwd : ".";
  std::free(cwd);
  DiskFolder folder(".", shown);
  if (folder.OpenError()) {
    std::perror("PERMUTAPAROLE: cartella corrente");
    return 1;
  }
  std::optional<TtyTerminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  SystemClock clock;
  Program program(*terminal, folder, clock, ProgramFileFlows());
  try {
    RunProgram(program);
  } catch (const TerminalInterrupted& e) {
    terminal->Close(program.con.screen);
    return 128 + e.signal;
  } catch (const std::exception& e) {
    terminal->Close(program.con.screen);
    std::fprintf(stderr, "PERMUTAPAROLE: errore inatteso: %s\n", e.what());
    return 1;
  }
  terminal->Close(program.con.screen);
  // The goodbye line in its colours (blinking bright white on blue), or the
  // line of a fatal error, stays on the shell.
  if (!program.shellLine.empty()) {
    const std::string line =
        program.exitStatus == 0
            ? terminal->ForShell(program.shellLine, colors::kWhite + colors::kBlink, colors::kBlue)
            : terminal->ForShell(program.shellLine);
    std::printf("%s\n", line.c_str());
  }
  return program.exitStatus;
}
