// SPDX-License-Identifier: MIT
// The real program on a pseudo-terminal, killed with SIGKILL at a random
// moment of a session that adds anagrams, types on the workbench (with and
// without a pause), deletes an entry and saves. Afterwards the folder's
// recovery file must hold the work as it stood before or after the step
// that was under way, never less: every anagram the screen had reported
// added, the workbench's line of the last pause. Then the program is
// started again in the same folder, takes the work back and keeps it as
// its own: that must be the same work.
//
// With --signals it ends the program instead with SIGHUP, SIGTERM, SIGINT
// or SIGQUIT, chosen at random, once the step is done: the recovery file
// must then hold the work exactly as it was, the workbench's line included.
//
// With --each-call it kills the program instead at each system call of
// its writes in turn, over the session's first steps (a build with the
// tests kills itself at the call PERMUTAPAROLE_KILL_AT_CALL names).
//
// usage: recovery_kill_test [--signals] PROGRAM [KILLS [FIRST_STEP [SEED]]]
//        recovery_kill_test --each-call PROGRAM
// Kill i falls in step (FIRST_STEP + i) of the session, at a random delay
// after that step's keys; exits 1 on the first work that is lost.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "crash/PtyTalk.h"
#include "files/AnaFile.h"
#include "files/RecoveryFile.h"
#include "files/WorkRecovery.h"
#include "support/WholeFile.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kDown = "\x1b[B";
const std::string kEnter = "\r";
const std::string kDel = "\x1b[3~";
const std::string kEsc = "\x1b";

// What the recovery file may hold: no file, or these entries at this place
// (with this line on the workbench).
struct Work {
  bool kept = true;
  std::vector<std::string> entries;
  WorkPlace place = WorkPlace::PhraseScreen;
  std::string line;

  bool operator==(const Work&) const = default;
};

std::string Describe(const Work& w) {
  if (!w.kept) return "no recovery file";
  std::string text = w.place == WorkPlace::Workbench ? "workbench [" + w.line + "]" : "phrase";
  text += ", entries:";
  for (const std::string& e : w.entries) text += " " + e;
  return text;
}

// One step of the session: its keys, a pause after them (ms, for the
// workbench's line to be kept), what the recovery file may hold while it is
// under way (the last one: once it is done), and the work in memory once it
// is done.
struct Step {
  const char* name;
  std::string keys;
  int pauseMs;
  std::vector<Work> allowed;
  Work done;
};

std::vector<Step> Session() {
  const Work bench{true, {}, WorkPlace::Workbench, ""};
  const Work benchRa{true, {}, WorkPlace::Workbench, "RA"};
  const Work result{true, {}, WorkPlace::PhraseScreen, ""};
  const Work one{true, {"RAMO"}, WorkPlace::PhraseScreen, ""};
  const Work oneBench{true, {"RAMO"}, WorkPlace::Workbench, ""};
  const Work two{true, {"RAMO", "AMOR"}, WorkPlace::PhraseScreen, ""};
  const Work deleted{true, {"AMOR"}, WorkPlace::PhraseScreen, ""};
  const Work saved{false, {}, WorkPlace::None, ""};
  const Work none{false, {}, WorkPlace::None, ""};
  const Work benchRam{true, {}, WorkPlace::Workbench, "RAM"};
  // A whole anagram on the result screen, not in the list yet.
  const Work shownRamo{true, {}, WorkPlace::Workbench, "RAMO"};
  const Work shownAmor{true, {"RAMO"}, WorkPlace::Workbench, "AMOR"};
  return {
      // "Nuova frase", ROMA, "Anagramma la frase".
      {"workbench", kEnter + "roma" + kEnter + kEnter, 0, {none, result, bench}, bench},
      // RA typed, then a pause: the line is kept.
      {"typing and a pause", "ra", 1500, {bench, benchRa}, benchRa},
      // M typed without a pause: the line kept stays RA.
      {"typing", "m", 0, {benchRa}, benchRam},
      // O completes RAMO; "Crea lista anagrammi".
      {"add", "o" + kEnter, 0, {benchRa, shownRamo, one}, one},
      // A key for the message, "Riparti con la stessa frase", "Anagramma la frase".
      {"again", "x" + kDown + kDown + kDown + kEnter + kEnter, 0, {one, oneBench}, oneBench},
      // AMOR and "Aggiungi alla lista".
      {"add again", "amor" + kEnter, 0, {oneBench, shownAmor, two}, two},
      // A key, "Visualizza la lista", Del on the first entry, Esc.
      {"delete", "x" + kDown + kEnter + kDel + kEsc, 0, {two, deleted}, deleted},
      // "Salva la lista in un file" as lista: nothing is left unsaved.
      {"save", kEnter + "lista" + kEnter, 0, {deleted, saved}, saved},
  };
}

using Running = OnPty;

Running Start(const std::string& program, const fs::path& folder, long killAtCall = 0) {
  return StartOnPty(program, folder, killAtCall);
}

void Kill(Running& r, int signal = SIGKILL) {
  kill(r.pid, signal);
  waitpid(r.pid, nullptr, 0);
  close(r.fd);
}

// The work in the folder's recovery file(s); problem is set when there is
// more than one or one does not read.
Work KeptWork(const fs::path& folder, std::string& problem) {
  Work found{false, {}, WorkPlace::None, ""};
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!IsRecoveryFileName(name)) continue;
    ++files;
    RecoveryRecord r;
    if (!ParseRecovery(ReadWhole(e.path()), r)) {
      problem = name + " does not read";
      return found;
    }
    found = {true, r.entries, r.place, r.bench.workLine};
  }
  if (files > 1) problem = "more than one recovery file";
  return found;
}

bool Allowed(const Work& w, const std::vector<Work>& allowed) {
  for (const Work& a : allowed)
    if (a == w) return true;
  return false;
}

// One kill during step k, after delayMs (or, with a signal, the signal once
// the step is done); then the start that takes it back.
bool OneKill(const std::string& program, const fs::path& folder, std::size_t k, int delayMs,
             int signal, std::string& problem) {
  const std::vector<Step> session = Session();
  fs::remove_all(folder);
  fs::create_directories(folder);
  Running first = Start(program, folder);
  bool reached = WaitQuiet(first.fd, 150, 5000);
  for (std::size_t i = 0; reached && i < k; ++i) {
    reached = SendKeys(first.fd, session[i].keys) && WaitQuiet(first.fd, 150, 5000);
    if (session[i].pauseMs)
      std::this_thread::sleep_for(std::chrono::milliseconds(session[i].pauseMs));
  }
  if (reached) {
    SendKeys(first.fd, session[k].keys);
    if (signal) {
      reached = WaitQuiet(first.fd, 150, 5000);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
  }
  Kill(first, signal ? signal : SIGKILL);
  if (!reached) {
    problem = "the session did not reach step " + std::string(session[k].name);
    return false;
  }
  const Work kept = KeptWork(folder, problem);
  if (!problem.empty()) return false;
  const std::vector<Work> allowed =
      signal ? std::vector<Work>{session[k].done} : session[k].allowed;
  if (!Allowed(kept, allowed)) {
    problem = "killed in \"" + std::string(session[k].name) + "\": " + Describe(kept);
    return false;
  }
  if (!kept.kept) return true;

  // Started again: Enter takes the work back, and the program keeps it as
  // its own at once.
  Running second = Start(program, folder);
  const bool shown = WaitQuiet(second.fd, 150, 5000) && SendKeys(second.fd, kEnter) &&
                     WaitQuiet(second.fd, 150, 5000);
  Kill(second);
  if (!shown) {
    problem = "the second start did not answer";
    return false;
  }
  const Work back = KeptWork(folder, problem);
  if (!problem.empty()) return false;
  if (!(back == kept)) {
    problem = "taken back as " + Describe(back) + ", was " + Describe(kept);
    return false;
  }
  return true;
}

// The temporary files left in the folder.
int TempFiles(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("~tmp.", 0) == 0) ++n;
  return n;
}

// The session's first steps, whose recovery writes are a new file and the
// same file replaced, with the program killed at system call `call` of its
// writes (the first write of the run included: the leftovers' removal,
// the create, mode, write, mark, sync, close, final mode, rename, folder
// sync). The folder then holds the work of before or after that write,
// never a torn file; the next start takes it back and removes the
// temporary file left, whatever step it was killed at.
constexpr std::size_t kEachCallSteps = 4;

bool KillAtCall(const std::string& program, const fs::path& folder, long call, bool& reached,
                std::string& problem) {
  const std::vector<Step> session = Session();
  fs::remove_all(folder);
  fs::create_directories(folder);
  Running first = Start(program, folder, call);
  // The pty ends (WaitQuiet false) when the program has killed itself.
  reached = !WaitQuiet(first.fd, 150, 5000);
  std::size_t step = 0;
  for (; !reached && step < kEachCallSteps; ++step) {
    SendKeys(first.fd, session[step].keys);
    reached = !WaitQuiet(first.fd, 150, 5000);
    if (!reached && session[step].pauseMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(session[step].pauseMs));
      reached = !WaitQuiet(first.fd, 150, 5000);
    }
    if (reached) break;
  }
  Kill(first);
  const Work kept = KeptWork(folder, problem);
  if (!problem.empty()) return false;
  // Killed in a step: the work before or after it; never killed: the work
  // of the last step.
  if (!reached) step = kEachCallSteps - 1;
  const std::vector<Work> allowed =
      reached ? session[step].allowed : std::vector<Work>{session[step].done};
  if (!Allowed(kept, allowed)) {
    problem = "killed at call " + std::to_string(call) + " in \"" + session[step].name +
              "\": " + Describe(kept);
    return false;
  }
  if (!kept.kept) return true;
  Running second = Start(program, folder);
  const bool shown = WaitQuiet(second.fd, 150, 5000) && SendKeys(second.fd, kEnter) &&
                     WaitQuiet(second.fd, 150, 5000);
  Kill(second);
  if (!shown) {
    problem = "the second start did not answer";
    return false;
  }
  const Work back = KeptWork(folder, problem);
  if (!problem.empty()) return false;
  if (!(back == kept)) {
    problem = "taken back as " + Describe(back) + ", was " + Describe(kept);
    return false;
  }
  if (TempFiles(folder) != 0) {
    problem = "killed at call " + std::to_string(call) + ": a temporary file stays";
    return false;
  }
  return true;
}

int EachCall(const std::string& program) {
  char pattern[] = "/tmp/pp-rcall-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path folder = fs::path(pattern) / "w";
  int status = 0;
  long call = 1;
  for (bool reached = true; reached; ++call) {
    std::string problem;
    if (!KillAtCall(program, folder, call, reached, problem)) {
      std::fprintf(stderr, "FAIL: %s\n", problem.c_str());
      status = 1;
      break;
    }
  }
  std::printf("recovery_kill_test: a kill at each of %ld system calls of the writes: %s\n",
              call - 2, status ? "work lost" : "no work lost");
  fs::remove_all(pattern);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--each-call") return EachCall(fs::absolute(argv[2]));
  const bool signals = argc > 1 && std::string(argv[1]) == "--signals";
  if (signals) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: recovery_kill_test [--signals] PROGRAM [KILLS [FIRST_STEP [SEED]]]\n");
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const int kills = argc > 2 ? std::atoi(argv[2]) : 8;
  const int firstStep = argc > 3 ? std::atoi(argv[3]) : 0;
  const unsigned seed =
      argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : std::random_device{}();
  std::mt19937 random(seed);
  // Within the step's own writes and the paint after them, and never as
  // long as a pause.
  std::uniform_int_distribution<int> delay(0, 400);
  const int endings[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
  std::uniform_int_distribution<int> ending(0, 3);
  char pattern[] = "/tmp/pp-rkill-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path folder = fs::path(pattern) / "w";
  const std::size_t steps = Session().size();
  int status = 0;
  for (int i = 0; i < kills; ++i) {
    const std::size_t k = static_cast<std::size_t>(firstStep + i) % steps;
    const int ms = delay(random);
    const int signal = signals ? endings[ending(random)] : 0;
    std::string problem;
    if (!OneKill(program, folder, k, ms, signal, problem)) {
      std::fprintf(stderr, "FAIL: step %zu, %s %d ms (seed %u): %s\n", k,
                   signal ? strsignal(signal) : "killed after", signal ? 0 : ms, seed,
                   problem.c_str());
      status = 1;
      break;
    }
  }
  std::printf("recovery_kill_test: %d %s from step %d (seed %u): %s\n", kills,
              signals ? "signals" : "kills", firstStep, seed,
              status ? "work lost" : "no work lost");
  fs::remove_all(pattern);
  return status;
}
