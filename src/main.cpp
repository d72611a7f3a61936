// SPDX-License-Identifier: MIT
// PERMUTAPAROLE: composing anagrams of a phrase by hand.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/DiskFolder.h"
#include "platform/ErrorNumbers.h"
#include "platform/ShellText.h"
#include "platform/TtyTerminal.h"

// The answer to the command line, written out. A usage or a version that
// does not reach standard output (a full disk, a closed descriptor) is an
// error, as in GNU programs: said on standard error, exit status 1.
static int AnswerOnShell(const CommandLineAnswer& answer, const ShellText& shell) {
  const bool written = std::fputs(shell.ForShell(answer.out).c_str(), stdout) >= 0 &&
                       std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written) {
    const std::string reason(ErrorReason(errors::FromErrno(errno)));
    std::fputs(shell.ForShell("permutaparole: scrittura non riuscita: " + reason + "\n").c_str(),
               stderr);
    return 1;
  }
  std::fputs(shell.ForShell(answer.err).c_str(), stderr);
  return answer.exitStatus;
}

int main(int argc, char** argv) {
  // --help and --version answer before any terminal is opened.
  const ShellText shell;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(shell.FromShell(argv[i]));
  const CommandLineAnswer answer = AnswerCommandLine(args);
  if (!answer.runProgram) return AnswerOnShell(answer, shell);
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
  program.keeping = ProgramWorkKeeping();
  try {
    RunProgram(program);
  } catch (const TerminalInterrupted& e) {
    // Closed window, Ctrl+C, shutdown: the work as it stands at the signal
    // waits in the recovery file for the next start.
    program.keeping.ending = true;
    KeepWork(program);
    terminal->Close(program.con.screen);
    return 128 + e.signal;
  } catch (const std::exception& e) {
    program.keeping.ending = true;
    KeepWork(program);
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
