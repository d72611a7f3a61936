// SPDX-License-Identifier: MIT
// PERMUTAPAROLE: composing anagrams of a phrase by hand.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineAnagrams.h"
#include "app/CommandLineStart.h"
#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/DiskFolder.h"
#include "platform/ErrorNumbers.h"
#include "platform/ShellText.h"
#include "platform/TtyTerminal.h"
#include "words/WordHelp.h"

// The answer to the command line, written out. A usage or a version that
// does not reach standard output (a full disk, a closed descriptor) is an
// error, as in GNU programs: said on standard error, exit status 1.
static int AnswerOnShell(const CommandLineAnswer& answer, const ShellText& shell) {
  const bool written = std::fputs(shell.ForShell(answer.out).c_str(), stdout) >= 0 &&
                       std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written) {
    const std::string reason(ErrorReason(errors::FromErrno(errno)));
    std::fputs(shell.ForShell(kShellPrefix + ("scrittura non riuscita: " + reason) + "\n").c_str(),
               stderr);
    return 1;
  }
  std::fputs(shell.ForShell(answer.err).c_str(), stderr);
  return answer.exitStatus;
}

// --anagrammi and --parole: lines on standard output, in a pipe as well.
// A reader that goes (| head) ends the run quietly and well: the lines
// it took were all it wanted.
static int PrintOnShell(const CommandLineAnswer& answer, const ShellText& shell, Folder& folder) {
  signal(SIGPIPE, SIG_IGN);
  bool closed = false;
  const LineOut out = [&](std::string_view line) {
    if (closed) return false;
    const std::string text = shell.ForShell(std::string(line) + "\n");
    closed = std::fwrite(text.data(), 1, text.size(), stdout) != text.size();
    return !closed;
  };
  WordHelp words;
  const PrintedRun run = answer.action == CommandLineAction::PrintAnagrams
                             ? PrintAnagrams(words, folder, answer.phrase, answer.anagrams, out)
                             : PrintWords(words, folder, answer.phrase, out);
  if (std::fflush(stdout) != 0 && errno != EPIPE) closed = true;
  std::fputs(shell.ForShell(run.err).c_str(), stderr);
  return run.exitStatus;
}

int main(int argc, char** argv) {
  // --help and --version answer before any terminal is opened.
  const ShellText shell;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(shell.FromShell(argv[i]));
  const CommandLineAnswer answer = AnswerCommandLine(args);
  if (answer.action == CommandLineAction::Answer) return AnswerOnShell(answer, shell);
  // The folder is opened once, by its handle: whatever later happens to
  // its name, and however long its path, the program works in it. Its path
  // is only shown (as "." when the system cannot give it).
  char* cwd = getcwd(nullptr, 0);
  const std::string shown = cwd ? cwd : ".";
  std::free(cwd);
  DiskFolder folder(".", shown);
  if (folder.OpenError()) {
    std::perror("permutaparole: cartella corrente");
    return 1;
  }
  if (answer.action == CommandLineAction::PrintAnagrams ||
      answer.action == CommandLineAction::PrintWords)
    return PrintOnShell(answer, shell, folder);
  // A file that cannot be opened is said before the screen is drawn.
  StartFile file;
  if (answer.action == CommandLineAction::OpenFile) {
    if (const auto why = ReadStartFile(folder, answer.file, file)) {
      std::fputs(shell.ForShell(kShellPrefix + answer.file + ": " + *why + "\n").c_str(), stderr);
      return 2;
    }
  }
  std::optional<TtyTerminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s%s\n", kShellPrefix, e.what());
    return 1;
  }
  SystemClock clock;
  Program program(*terminal, folder, clock, ProgramFileFlows());
  program.keeping = ProgramWorkKeeping();
  try {
    if (answer.action == CommandLineAction::OpenFile) {
      RunProgramFrom(program, [&file](Program& p) { return OpenStartFile(p, std::move(file)); });
    } else if (answer.action == CommandLineAction::OpenPhrase) {
      RunProgramFrom(program, [&answer](Program& p) { return OpenStartPhrase(p, answer.phrase); });
    } else {
      RunProgram(program);
    }
  } catch (const TerminalInterrupted& e) {
    // Closed window, Ctrl+C, shutdown: the work as it stands at the signal
    // waits in the recovery file for the next start.
    KeepWork(program);
    terminal->Close(program.con.screen);
    return 128 + e.signal;
  } catch (const std::exception& e) {
    KeepWork(program);
    terminal->Close(program.con.screen);
    std::fprintf(stderr, "%serrore inatteso: %s\n", kShellPrefix, e.what());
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
