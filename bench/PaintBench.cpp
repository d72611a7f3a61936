// SPDX-License-Identifier: MIT
// Bytes the painter puts on the terminal: a full paint, one changed row, no
// change, and one key of the real program. The byte counts are the
// counters; the times are those of painting into a file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/Clock.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "screen/Cp850Text.h"
#include "screen/TextScreen.h"
#include "support/FixedClock.h"
#include "support/PaintingScriptedTerminal.h"

using namespace cp850::literals;

namespace {

// Every row in its own colours, full of text: the worst case of a paint.
TextScreen BusyScreen() {
  TextScreen s;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    s.Locate(row, 1);
    for (int piece = 0; piece < 8; ++piece) {
      s.SetColor((row + piece) % 32, (row * 3 + piece) % 8);
      s.Write(row % 2 ? "ANAGRAMMA " : "città è  "_cp850);
    }
  }
  return s;
}

void Count(benchmark::State& state, long long bytes) {
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// The same full paint for each kind of terminal: 16 colours erasing in the
// background colour (xterm), 16 without (tmux: blanks are written out), 8
// colours (the Linux console).
void FullPaintOn(benchmark::State& state, const char* type) {
  PaintingScriptedTerminal term(type);
  const TextScreen screen = BusyScreen();
  long long bytes = 0;
  for (auto _ : state) {
    term.Painter().Resize(TextScreen::kRows, TextScreen::kCols);  // forgets what was painted
    const long long before = term.BytesWritten();
    term.Painter().Show(screen);
    bytes += term.BytesWritten() - before;
  }
  Count(state, bytes);
}
void BM_FullPaint(benchmark::State& state) {
  FullPaintOn(state, "xterm-256color");
}
BENCHMARK(BM_FullPaint);
void BM_FullPaintTmux(benchmark::State& state) {
  FullPaintOn(state, "tmux-256color");
}
BENCHMARK(BM_FullPaintTmux);
void BM_FullPaintLinux(benchmark::State& state) {
  FullPaintOn(state, "linux");
}
BENCHMARK(BM_FullPaintLinux);

void BM_OneChangedRow(benchmark::State& state) {
  PaintingScriptedTerminal term;
  TextScreen screen = BusyScreen();
  term.Painter().Show(screen);
  long long bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    screen.SetColor(colors::kWhite, colors::kBlack);
    screen.Locate(12, 1);
    screen.Write(flip ? "UNO DUE TRE QUATTRO CINQUE SEI SETTE OT"
                      : "otto sette sei cinque quattro tre due un");
    flip = !flip;
    const long long before = term.BytesWritten();
    term.Painter().Show(screen);
    bytes += term.BytesWritten() - before;
  }
  Count(state, bytes);
}
BENCHMARK(BM_OneChangedRow);

void BM_NoChange(benchmark::State& state) {
  PaintingScriptedTerminal term;
  const TextScreen screen = BusyScreen();
  term.Painter().Show(screen);
  long long bytes = 0;
  for (auto _ : state) {
    const long long before = term.BytesWritten();
    term.Painter().Show(screen);
    bytes += term.BytesWritten() - before;
  }
  Count(state, bytes);
}
BENCHMARK(BM_NoChange);

// The real program in an empty folder: the bytes of one Down key in the
// main menu (the whole menu is drawn again, only two items change).
void BM_MainMenuDownKey(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "pp-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  constexpr int kKeys = 20;
  long long bytes = 0;
  for (auto _ : state) {
    DiskFolder folder(dir);
    FixedClock clock;
    PaintingScriptedTerminal term;
    for (int i = 0; i < kKeys; ++i) term.Add({keys::kDown});
    Program program(term, folder, clock, ProgramFileFlows());
    try {
      RunProgram(program);
    } catch (const KeysExhausted&) {
    }
    // Paints()[0] is the first screen; each later one follows a Down.
    for (std::size_t i = 1; i < term.Paints().size(); ++i) bytes += term.Paints()[i];
  }
  std::filesystem::remove_all(dir);
  state.counters["bytes_per_key"] =
      benchmark::Counter(static_cast<double>(bytes) / kKeys, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainMenuDownKey);

}  // namespace
