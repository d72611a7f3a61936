// Bytes the workbench puts on the terminal for one key, through the real
// painter: a letter typed into a 40-letter phrase, a sort, a shuffle and a
// mode switch. The byte counts are the counters.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "platform/Clock.h"
#include "platform/DiskFolder.h"
#include "platform/KeyCodes.h"
#include "support/FixedClock.h"
#include "support/PaintingScriptedTerminal.h"

namespace {

// 40 letters and 12 spaces: 52 characters, so rows are blanked 80 wide.
const std::string kPhrase = "LA VITA E BELLA MA IL MARE E PIU BELLO DI UNA ROSA AZ";

// Runs the workbench on kPhrase: first the set-up keys, then the measured
// ones; returns the bytes painted after the measured keys.
// The most one measured key cost in the last run.
long long gMostForOneKey = 0;

long long MeasuredBytes(const std::vector<std::string>& setUp,
                        const std::vector<std::string>& measured) {
  std::string dir = (std::filesystem::temp_directory_path() / "pp-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return -1;
  long long bytes = 0;
  {
    DiskFolder folder(dir);
    FixedClock clock;
    PaintingScriptedTerminal term;
    term.Add(setUp);
    term.Add(measured);
    Program program(term, folder, clock, ProgramFileFlows());
    program.state.sourcePhrase = kPhrase;
    try {
      RunScreens(program, ScreenId::EnterWorkbench);
    } catch (const KeysExhausted&) {
    }
    // Paints()[i] follows the i-th key.
    const auto& paints = term.Paints();
    gMostForOneKey = 0;
    for (std::size_t i = setUp.size() + 1; i < paints.size(); ++i) {
      bytes += paints[i];
      gMostForOneKey = std::max(gMostForOneKey, paints[i]);
    }
  }
  std::filesystem::remove_all(dir);
  return bytes;
}

// The phrase's letters, one key each, all but the last (which completes).
std::vector<std::string> LetterKeys() {
  std::vector<std::string> letterKeys;
  for (char c : kPhrase) {
    if (c != ' ') letterKeys.push_back(std::string(1, static_cast<char>(c - 'A' + 'a')));
  }
  letterKeys.pop_back();
  return letterKeys;
}

std::vector<std::string> FirstLetterKeys(std::size_t n) {
  std::vector<std::string> letterKeys = LetterKeys();
  letterKeys.resize(n);
  return letterKeys;
}

void Report(benchmark::State& state, long long bytes, std::size_t keysPerRun) {
  state.counters["bytes_per_key"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(keysPerRun),
                         benchmark::Counter::kAvgIterations);
  state.counters["most_for_one_key"] = static_cast<double>(gMostForOneKey);
}

void BM_LetterKey(benchmark::State& state) {
  const std::vector<std::string> letters = LetterKeys();
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({}, letters);
  Report(state, bytes, letters.size());
}
BENCHMARK(BM_LetterKey);

void BM_CursorKey(benchmark::State& state) {
  const std::vector<std::string> setUp = FirstLetterKeys(20);
  const std::vector<std::string> lefts(20, keys::kLeft);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes(setUp, lefts);
  Report(state, bytes, lefts.size());
}
BENCHMARK(BM_CursorKey);

void BM_ResidueKey(benchmark::State& state) {
  const std::vector<std::string> setUp = FirstLetterKeys(10);
  const std::vector<std::string> keysRun = {keys::kDown, keys::kUp,   keys::kDown, keys::kUp,
                                            keys::kPgDn, keys::kDown, keys::kPgDn, keys::kUp};
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes(setUp, keysRun);
  Report(state, bytes, keysRun.size());
}
BENCHMARK(BM_ResidueKey);

void BM_ModeSwitch(benchmark::State& state) {
  const std::vector<std::string> setUp = FirstLetterKeys(10);
  const std::vector<std::string> switches(10, keys::kIns);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes(setUp, switches);
  Report(state, bytes, switches.size());
}
BENCHMARK(BM_ModeSwitch);

// The phrase as typed, spaces included, all but its last letter: with the
// word panel open every key changes the list (the prefix or the residue).
std::vector<std::string> PhraseKeys() {
  std::vector<std::string> phraseKeys;
  for (char c : kPhrase) {
    phraseKeys.push_back(c == ' ' ? " " : std::string(1, static_cast<char>(c - 'A' + 'a')));
  }
  phraseKeys.pop_back();
  return phraseKeys;
}

// The same keys with the word panel closed and open (the system's word
// list, as the program reads it). The closed figure is today's workbench.
void BM_PhraseKeysPanelClosed(benchmark::State& state) {
  const std::vector<std::string> typed = PhraseKeys();
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({}, typed);
  Report(state, bytes, typed.size());
}
BENCHMARK(BM_PhraseKeysPanelClosed);

void BM_PhraseKeysPanelOpen(benchmark::State& state) {
  const std::vector<std::string> typed = PhraseKeys();
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({keys::kF2}, typed);
  Report(state, bytes, typed.size());
}
BENCHMARK(BM_PhraseKeysPanelOpen)->Unit(benchmark::kMillisecond);

// Tab through the pages of the full residue's list.
void BM_PageTurnPanelOpen(benchmark::State& state) {
  const std::vector<std::string> tabs(10, keys::kTab);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({keys::kF2}, tabs);
  Report(state, bytes, tabs.size());
}
BENCHMARK(BM_PageTurnPanelOpen)->Unit(benchmark::kMillisecond);

// Entry 1 picked again and again: a word and a space per key.
void BM_PickPanelOpen(benchmark::State& state) {
  const std::vector<std::string> picks(5, "1");
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({keys::kF2}, picks);
  Report(state, bytes, picks.size());
}
BENCHMARK(BM_PickPanelOpen)->Unit(benchmark::kMillisecond);

// Ins with the panel open, after ten letters typed as one word: the key
// box changes, the panel's title colours, and the list too (in swap/move
// mode no word is being typed, in insert/delete mode the ten letters are the
// prefix).
void BM_ModeSwitchPanelOpen(benchmark::State& state) {
  std::vector<std::string> setUp = {keys::kF2};
  for (const std::string& key : FirstLetterKeys(10)) setUp.push_back(key);
  const std::vector<std::string> switches(10, keys::kIns);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes(setUp, switches);
  Report(state, bytes, switches.size());
}
BENCHMARK(BM_ModeSwitchPanelOpen)->Unit(benchmark::kMillisecond);

// Ins with the panel open between two words: the list stays.
void BM_ModeSwitchBetweenWordsPanelOpen(benchmark::State& state) {
  std::vector<std::string> setUp = {keys::kF2};
  for (const char c : std::string("la vita ")) setUp.push_back(std::string(1, c));
  const std::vector<std::string> switches(10, keys::kIns);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes(setUp, switches);
  Report(state, bytes, switches.size());
}
BENCHMARK(BM_ModeSwitchBetweenWordsPanelOpen)->Unit(benchmark::kMillisecond);

// Opening and closing the panel: what F2 itself costs.
void BM_F2PanelToggle(benchmark::State& state) {
  const std::vector<std::string> toggles(10, keys::kF2);
  long long bytes = 0;
  for (auto _ : state) bytes += MeasuredBytes({}, toggles);
  Report(state, bytes, toggles.size());
}
BENCHMARK(BM_F2PanelToggle)->Unit(benchmark::kMillisecond);

}  // namespace
