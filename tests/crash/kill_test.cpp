// SPDX-License-Identifier: MIT
// The real program on a pseudo-terminal, killed with SIGKILL at random
// moments of a save, an append and a rewrite: afterwards every .ANA file of
// the folder must load and hold either the old list or the new one.
//
// With --each-call it kills the program instead at each system call of its
// writes in turn (a build with the tests kills itself at the call
// PERMUTAPAROLE_KILL_AT_CALL names), the final mode and the rename
// included, and a later write must then clear every temporary file left.
//
// usage: kill_test PROGRAM [KILLS [SECONDS [SEED]]]
//        kill_test --each-call PROGRAM
// Runs KILLS kills (default 60) in turns over the three writes, stopping
// early after SECONDS (default 50); prints the outcomes and exits 1 on the
// first file that is neither old nor new (or does not load).
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crash/PtyTalk.h"
#include "files/AnaFile.h"
#include "files/RecoveryFile.h"
#include "files/WorkRecovery.h"
#include "platform/DiskFolder.h"
#include "support/WholeFile.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kDown = "\x1b[B";
const std::string kEnter = "\r";
const std::string kDel = "\x1b[3~";

std::string Lines(const std::vector<std::string>& slots) {
  return AnaFileBytes(slots);
}

// One kind of write: the folder it starts from, the keys that lead up to
// it, the key that starts it, and the file it changes with its old and new
// content ("" = no file).
struct Scenario {
  const char* name;
  std::string keys;
  std::string lastKey;
  std::string file;
  std::string oldContent;
  std::string newContent;
};

std::vector<Scenario> Scenarios() {
  // A long list, so that each write takes a while.
  std::vector<std::string> list = {"ROMA"};
  for (int i = 0; i < 60; ++i) list.push_back(i % 2 ? "AMOR" : "MORA");
  std::vector<std::string> appended = list;
  appended.push_back("RAMO");
  std::vector<std::string> deleted = list;
  deleted.erase(deleted.begin() + 1);
  return {
      // "Nuova frase", ROMA, "Salva la frase in un file", the name nuovo.
      {"save", kEnter + "roma" + kEnter + kDown + kDown + kDown + kEnter + "nuovo", kEnter,
       "nuovo.ana", "", Lines({"ROMA"})},
      // Load c, "Anagramma la frase", RAMO, "Aggiungi alla lista e al file".
      {"append", kDown + kEnter + "c" + kEnter + kEnter + "RAMO", kEnter, "c.ana", Lines(list),
       Lines(appended)},
      // Load c, "Visualizza la lista", Del on the first entry.
      {"rewrite", kDown + kEnter + "c" + kEnter + kDown + kDown + kDown + kEnter, kDel, "c.ana",
       Lines(list), Lines(deleted)},
  };
}

enum class Outcome { Old, New, Broken, NotReached };

struct Tally {
  int old = 0, fresh = 0, leftovers = 0, notReached = 0;
};

// The temporary files of the folder, after a write of another program
// removed those of the ended ones: none may stay, whatever step the program
// was killed at.
int TempFilesAfterCleaning(const fs::path& folder) {
  DiskFolder cleaner(folder.string());
  std::string temp;
  if (cleaner.WriteTemp("x", temp) == 0) cleaner.Remove(temp);
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("~tmp", 0) == 0) ++n;
  return n;
}

// One kill: after delayUs, or (call > 0) at that system call of the
// program's writes, when the program kills itself there (killedItself).
Outcome OneKill(const std::string& program, const fs::path& folder, const Scenario& s, int delayUs,
                bool& leftover, std::string& problem, long call = 0, bool* killedItself = nullptr) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (!s.oldContent.empty()) WriteWhole(folder / s.file, s.oldContent);

  const OnPty started = StartOnPty(program, folder, call);
  const pid_t pid = started.pid;
  const int fd = started.fd;
  if (pid < 0) {
    problem = "forkpty failed";
    return Outcome::Broken;
  }
  bool reached = WaitQuiet(fd, 150, 5000) && SendKeys(fd, s.keys) && WaitQuiet(fd, 150, 5000);
  if (call > 0) {
    // The pty ends (WaitQuiet false) once the program has killed itself.
    bool died = !reached;
    if (reached) died = !(SendKeys(fd, s.lastKey) && WaitQuiet(fd, 150, 5000));
    if (killedItself) *killedItself = died;
    reached = true;
  } else if (reached) {
    SendKeys(fd, s.lastKey);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fd);
  if (!reached) return Outcome::NotReached;

  // Every .ANA file loads; the one written is old or new.
  Outcome outcome = Outcome::Old;
  leftover = false;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("~tmp", 0) == 0) {
      leftover = true;
      continue;
    }
    // The recovery file of the work not yet saved is written the same way:
    // whole, or not at all.
    if (IsRecoveryFileName(name)) {
      RecoveryRecord record;
      if (!ParseRecovery(ReadWhole(e.path()), record)) {
        problem = name + " is not a whole recovery file";
        return Outcome::Broken;
      }
      continue;
    }
    std::vector<std::string> slots;
    const std::string bytes = ReadWhole(e.path());
    if (!ParseAnaFile(bytes, slots)) {
      problem = name + " does not load";
      return Outcome::Broken;
    }
    if (name != s.file) {
      problem = "unexpected file " + name;
      return Outcome::Broken;
    }
    if (bytes == s.newContent) {
      outcome = Outcome::New;
    } else if (bytes != s.oldContent) {
      problem = name + " is neither the old nor the new list";
      return Outcome::Broken;
    }
  }
  if (outcome == Outcome::Old && s.oldContent.empty() && fs::exists(folder / s.file)) {
    problem = "a new file with old content";
    return Outcome::Broken;
  }
  if (call > 0 && TempFilesAfterCleaning(folder) != 0) {
    problem = "a temporary file stays after the next write";
    return Outcome::Broken;
  }
  return outcome;
}

// Each scenario killed at each system call of the program's writes in
// turn (the recovery file's and the .ANA file's), from the first until the
// scenario runs through.
int EachCall(const std::string& program) {
  char pattern[] = "/tmp/pp-kcall-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path folder = fs::path(pattern) / "w";
  int status = 0;
  for (const Scenario& s : Scenarios()) {
    long call = 1;
    for (bool killed = true; killed && status == 0; ++call) {
      bool leftover = false;
      std::string problem;
      if (OneKill(program, folder, s, 0, leftover, problem, call, &killed) == Outcome::Broken) {
        std::fprintf(stderr, "FAIL: %s, killed at call %ld: %s\n", s.name, call, problem.c_str());
        status = 1;
      }
    }
    std::printf("kill_test: %s killed at each of %ld system calls\n", s.name, call - 2);
  }
  fs::remove_all(pattern);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--each-call") return EachCall(fs::absolute(argv[2]));
  if (argc < 2) {
    std::fprintf(stderr, "usage: kill_test PROGRAM [KILLS [SECONDS [SEED]]]\n");
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const int kills = argc > 2 ? std::atoi(argv[2]) : 60;
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 50;
  const unsigned seed =
      argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : std::random_device{}();
  std::mt19937 random(seed);
  // The write starts a few milliseconds after its key arrives and lasts
  // about as long again: the kills spread over that time and around it.
  std::uniform_int_distribution<int> delay(0, 6000);

  char pattern[] = "/tmp/pp-kill-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path folder = fs::path(pattern) / "w";
  const std::vector<Scenario> scenarios = Scenarios();
  std::vector<Tally> tallies(scenarios.size());
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  int done = 0;
  int status = 0;
  for (; done < kills && Clock::now() < end; ++done) {
    const std::size_t k = static_cast<std::size_t>(done) % scenarios.size();
    const Scenario& s = scenarios[k];
    bool leftover = false;
    std::string problem;
    const int us = delay(random);
    const Outcome outcome = OneKill(program, folder, s, us, leftover, problem);
    Tally& t = tallies[k];
    if (leftover) ++t.leftovers;
    if (outcome == Outcome::Old) ++t.old;
    if (outcome == Outcome::New) ++t.fresh;
    if (outcome == Outcome::NotReached) ++t.notReached;
    if (outcome == Outcome::Broken) {
      std::fprintf(stderr, "FAIL: %s, killed after %d us (seed %u): %s\n", s.name, us, seed,
                   problem.c_str());
      status = 1;
      break;
    }
  }
  std::printf("kill_test: %d kills (seed %u)\n", done, seed);
  for (std::size_t k = 0; k < scenarios.size(); ++k) {
    const Tally& t = tallies[k];
    std::printf("  %-8s old %d, new %d, temporary file left %d, not reached %d\n",
                scenarios[k].name, t.old, t.fresh, t.leftovers, t.notReached);
  }
  fs::remove_all(pattern);
  for (const Tally& t : tallies) {
    if (t.notReached > 0) status = 1;  // the keys never led to the write
  }
  return status;
}
