// SPDX-License-Identifier: MIT
// The program in folders of 0, 90 and 100,000 files (made once in a
// temporary folder), each step timed from the key that starts it to the
// next key wait, beside a plain listing of the same folder (the names
// alone, as getdents gives them):
//   StartUp      from the start to the main menu (counting the .ANA files)
//   OpenBrowser  "$" Enter on the name entry, to the grid of names
//   LoadChosen   Enter on the browser's first name, to the loaded-file screen
//   LoadTyped    a name typed as it is on disk and Enter, to the same screen
//   PlainListing opendir + readdir of every name, nothing else
// "90" holds 90 .ANA files; "100000" holds the same 90 and 100,000 others.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "support/FixedClock.h"
#include "support/ScriptedTerminal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the time of every key wait; before the wait `busyAt`, runs `busy`
// (outside the times noted).
class TimedTerminal : public ScriptedTerminal {
 public:
  std::vector<Clock::time_point> waits;
  int busyAt = -1;
  std::function<void()> busy;

 protected:
  void Show(const TextScreen& screen) override {
    if (static_cast<int>(waits.size()) == busyAt && busy) busy();
    waits.push_back(Clock::now());
    ScriptedTerminal::Show(screen);
  }
};

void PlainListing(const std::string& dir) {
  long long names = 0;
  DIR* d = opendir(dir.c_str());
  while (const dirent* e = readdir(d)) names += e->d_name[0] != 0;
  closedir(d);
  benchmark::DoNotOptimize(names);
}

void MakeFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t n = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
}

// The folder of n files, made on first use and removed at exit.
const std::string& FolderOf(int n) {
  static std::map<int, std::string> made;
  static struct Cleanup {
    ~Cleanup() {
      for (const auto& entry : made) std::filesystem::remove_all(entry.second);
    }
  } cleanup;
  auto it = made.find(n);
  if (it != made.end()) return it->second;
  std::string dir = (std::filesystem::temp_directory_path() / "pp-folder-XXXXXX").string();
  if (!mkdtemp(dir.data())) std::abort();
  if (n >= 90) {
    char name[32];
    for (int i = 1; i <= 90; ++i) {
      std::snprintf(name, sizeof name, "/F%04d.ANA", i);
      MakeFile(dir + name, "\"ROMA E CITTA\"\r\n\"AMORE CITTA\"\r\n");
    }
    for (int i = 1; i <= n - 90 + (n > 90 ? 90 : 0); ++i) {
      std::snprintf(name, sizeof name, "/altro%06d.txt", i);
      MakeFile(dir + name, "");
    }
  }
  return made[n] = dir;
}

// Runs the program in the folder of n files on the keys, and returns the
// time from key wait `from` to the next (from = -1: from the start).
double Step(int n, const std::vector<Key>& keys, int from, int coldFrom = 0) {
  DiskFolder folder(FolderOf(n));
  FixedClock clock;
  TimedTerminal term;
  term.Add(keys);
  if (coldFrom > 0) {
    // The caches as a listing of coldFrom names leaves them.
    term.busyAt = from;
    term.busy = [coldFrom] { PlainListing(FolderOf(coldFrom)); };
  }
  Program program(term, folder, clock, ProgramFileFlows());
  program.keeping = ProgramWorkKeeping();  // the start looks for ended work, as the program's does
  const Clock::time_point start = Clock::now();
  try {
    RunProgram(program);
  } catch (const KeysExhausted&) {
  }
  const auto& w = term.waits;
  if (static_cast<int>(w.size()) < from + 2) return -1;
  const Clock::time_point begin = from < 0 ? start : w[static_cast<std::size_t>(from)];
  return std::chrono::duration<double>(w[static_cast<std::size_t>(from + 1)] - begin).count();
}

const std::vector<Key> kToNameEntry = {keys::kDown, keys::kEnter};

std::vector<Key> Then(std::vector<Key> keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

void Timed(benchmark::State& state, const std::vector<Key>& keys, int from, int coldFrom = 0) {
  const int n = static_cast<int>(state.range(0));
  FolderOf(n);
  if (coldFrom > 0) FolderOf(coldFrom);
  for (auto _ : state) {
    const double seconds = Step(n, keys, from, coldFrom);
    if (seconds < 0) {
      state.SkipWithError("the program did not reach the step");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_StartUp(benchmark::State& state) {
  Timed(state, {}, -1);
}

void BM_OpenBrowser(benchmark::State& state) {
  // Waits: 0 menu, 1 menu after Down, 2 name entry, 3 after "$", 4 the grid.
  Timed(state, Then(kToNameEntry, {Key::Char('$'), keys::kEnter}), 3);
}

void BM_LoadChosen(benchmark::State& state) {
  if (state.range(0) == 0) return state.SkipWithError("no file to choose");
  Timed(state, Then(kToNameEntry, {Key::Char('$'), keys::kEnter, keys::kEnter}), 4);
}

void BM_LoadTyped(benchmark::State& state) {
  if (state.range(0) == 0) return state.SkipWithError("no file to load");
  // "F0001": 5 letters after the name entry (wait 2), Enter after wait 7.
  Timed(state,
        Then(kToNameEntry, {Key::Char('F'), Key::Char('0'), Key::Char('0'), Key::Char('0'),
                            Key::Char('1'), keys::kEnter}),
        7);
}

// The 90-file load right after a plain listing of the 100,000-file folder:
// what a load costs on caches a large listing has just gone through (the
// 100,000-file loads follow the start-up's listing so, with no more system
// calls than at 90 files).
void BM_LoadTypedAfterLargeListing(benchmark::State& state) {
  Timed(state,
        Then(kToNameEntry, {Key::Char('F'), Key::Char('0'), Key::Char('0'), Key::Char('0'),
                            Key::Char('1'), keys::kEnter}),
        7, 100000);
}

void BM_PlainListing(benchmark::State& state) {
  const std::string& dir = FolderOf(static_cast<int>(state.range(0)));
  long long names = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    DIR* d = opendir(dir.c_str());
    while (const dirent* e = readdir(d)) names += e->d_name[0] != 0;
    closedir(d);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  benchmark::DoNotOptimize(names);
}

// A fixed number of runs: each one starts the program in the folder, so
// the time outside the step measured would otherwise decide how many.
#define FOLDER_SIZES ->Arg(0)->Arg(90)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PlainListing) FOLDER_SIZES;
BENCHMARK(BM_StartUp) FOLDER_SIZES->Iterations(30);
BENCHMARK(BM_OpenBrowser) FOLDER_SIZES->Iterations(30);
BENCHMARK(BM_LoadChosen) FOLDER_SIZES->Iterations(200);
BENCHMARK(BM_LoadTyped) FOLDER_SIZES->Iterations(200);
BENCHMARK(BM_LoadTypedAfterLargeListing)
    ->Arg(90)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
