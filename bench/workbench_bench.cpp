// SPDX-License-Identifier: MIT
// Bytes the workbench puts on the terminal for one key, through the real
// painter, against the fewest bytes the changed cells need (WireMinimum):
// letters, Backspace, cursor moves, sort, shuffle, split, mode switch and
// drag, on a 40-letter and a 120-character phrase. The counters:
//   bytes_per_key    the painter's bytes, mean over the measured keys
//   minimum_per_key  the changed cells' minimum, mean
//   ratio            all bytes / all minimum
//   median_ratio     the median of each key's bytes / minimum
//   worst_ratio      the largest of them
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "WireMinimum.h"
#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "platform/Clock.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "support/FixedClock.h"
#include "support/PaintingScriptedTerminal.h"

namespace {

// 40 letters and 12 spaces: 52 characters, so rows are blanked 80 wide.
const std::string kPhrase40 = "LA VITA E BELLA MA IL MARE E PIU BELLO DI UNA ROSA AZ";
// 120 characters: the anagram line runs on to row 7.
const std::string kPhrase120 =
    "NEL MEZZO DEL CAMMIN DI NOSTRA VITA MI RITROVAI PER UNA SELVA OSCURA CHE LA DIRITTA VIA "
    "ERA SMARRITA AHI QUANTO A DIR Q";

struct KeyCosts {
  std::vector<long long> bytes, minimum;
};

// Runs the workbench on the phrase: first the set-up keys, then the
// measured ones; returns the cost of each measured key.
KeyCosts Measure(const std::string& phrase, const std::vector<Key>& setUp,
                 const std::vector<Key>& measured) {
  KeyCosts costs;
  std::string dir = (std::filesystem::temp_directory_path() / "pp-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return costs;
  {
    DiskFolder folder(dir);
    FixedClock clock;
    WireMinimum minimum("xterm-256color");
    PaintingScriptedTerminal term;
    term.record = true;
    term.Add(setUp);
    term.Add(measured);
    Program program(term, folder, clock, ProgramFileFlows());
    program.state.sourcePhrase = phrase;
    try {
      RunScreens(program, ScreenId::EnterWorkbench);
    } catch (const KeysExhausted&) {
    }
    // Paints()[i] and shown[i] follow the i-th key (0: the first screen).
    const auto& paints = term.Paints();
    const std::size_t frames = std::min(paints.size(), term.shown.size());
    for (std::size_t i = 1; i < frames; ++i) {
      const long long least = minimum.Frame(term.shown[i - 1], term.shown[i]);
      if (i <= setUp.size()) continue;
      costs.bytes.push_back(paints[i]);
      costs.minimum.push_back(least);
    }
  }
  std::filesystem::remove_all(dir);
  return costs;
}

// The phrase's letters, one key each, all but the last (which completes).
std::vector<Key> LetterKeys(const std::string& phrase, std::size_t n = 1000) {
  std::vector<Key> letterKeys;
  for (char c : phrase) {
    if (c != ' ') letterKeys.push_back(Key::Char(static_cast<char>(c - 'A' + 'a')));
  }
  letterKeys.pop_back();
  if (letterKeys.size() > n)
    letterKeys.erase(letterKeys.begin() + static_cast<std::ptrdiff_t>(n), letterKeys.end());
  return letterKeys;
}

std::vector<Key> Repeat(std::vector<Key> pattern, std::size_t times) {
  std::vector<Key> out;
  for (std::size_t i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

void Report(benchmark::State& state, const KeyCosts& c) {
  long long bytes = 0, least = 0;
  std::vector<double> ratios;
  for (std::size_t i = 0; i < c.bytes.size(); ++i) {
    bytes += c.bytes[i];
    least += c.minimum[i];
    ratios.push_back(c.minimum[i] > 0
                         ? static_cast<double>(c.bytes[i]) / static_cast<double>(c.minimum[i])
                         : (c.bytes[i] == 0 ? 1.0 : 99.0));
  }
  if (ratios.empty()) {
    state.SkipWithError("no key measured");
    return;
  }
  std::sort(ratios.begin(), ratios.end());
  const double n = static_cast<double>(c.bytes.size());
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / n;
  state.counters["minimum_per_key"] = static_cast<double>(least) / n;
  state.counters["ratio"] = least > 0 ? static_cast<double>(bytes) / static_cast<double>(least) : 0;
  state.counters["median_ratio"] = ratios[ratios.size() / 2];
  state.counters["worst_ratio"] = ratios.back();
  state.counters["most_for_one_key"] =
      static_cast<double>(*std::max_element(c.bytes.begin(), c.bytes.end()));
}

// One benchmark per key type and phrase: set-up keys, then the measured ones.
struct KeyRun {
  const char* name;
  std::vector<Key> (*setUp)(const std::string& phrase);
  std::vector<Key> (*measured)(const std::string& phrase);
};

std::vector<Key> None(const std::string&) {
  return {};
}
std::vector<Key> Letters(const std::string& phrase) {
  return LetterKeys(phrase);
}
std::vector<Key> TwentyLetters(const std::string& phrase) {
  return LetterKeys(phrase, 20);
}
std::vector<Key> TwentyLettersThenSwapMode(const std::string& phrase) {
  std::vector<Key> keys = LetterKeys(phrase, 20);
  keys.push_back(keys::kIns);
  keys.push_back(keys::kHome);
  return keys;
}
std::vector<Key> Backspaces(const std::string&) {
  return std::vector<Key>(15, keys::kBackspace);
}
std::vector<Key> CursorMoves(const std::string&) {
  return Repeat({keys::kLeft, keys::kLeft, keys::kLeft, keys::kRight}, 6);
}
std::vector<Key> Sorts(const std::string&) {
  return Repeat({keys::kUp, keys::kLeft}, 8);
}
std::vector<Key> Shuffles(const std::string&) {
  return std::vector<Key>(16, keys::kDown);
}
std::vector<Key> Splits(const std::string&) {
  return std::vector<Key>(16, keys::kPgDn);
}
std::vector<Key> ModeSwitches(const std::string&) {
  return std::vector<Key>(16, keys::kIns);
}
std::vector<Key> Drags(const std::string&) {
  return Repeat({keys::kCtrlRight, keys::kCtrlRight, keys::kCtrlRight, keys::kCtrlLeft}, 4);
}

const KeyRun kRuns[] = {
    {"Letter", None, Letters},
    {"Backspace", TwentyLetters, Backspaces},
    {"Cursor", TwentyLetters, CursorMoves},
    {"Sort", TwentyLetters, Sorts},
    {"Shuffle", TwentyLetters, Shuffles},
    {"Split", TwentyLetters, Splits},
    {"ModeSwitch", TwentyLetters, ModeSwitches},
    {"Drag", TwentyLettersThenSwapMode, Drags},
};

void RunKeys(benchmark::State& state, const KeyRun& run, const std::string& phrase) {
  KeyCosts costs;
  for (auto _ : state) costs = Measure(phrase, run.setUp(phrase), run.measured(phrase));
  Report(state, costs);
}

// One run of keys on one phrase, measured once.
void Register(const std::string& name, const KeyRun& run, const std::string& phrase) {
  benchmark::RegisterBenchmark(name.c_str(), [&run, &phrase](benchmark::State& s) {
    RunKeys(s, run, phrase);
  })->Iterations(1);
}

// All key types together: the median over every measured key.
void RunAll(benchmark::State& state) {
  KeyCosts all;
  for (auto _ : state) {
    all = {};
    for (const std::string* phrase : {&kPhrase40, &kPhrase120}) {
      for (const KeyRun& run : kRuns) {
        const KeyCosts c = Measure(*phrase, run.setUp(*phrase), run.measured(*phrase));
        all.bytes.insert(all.bytes.end(), c.bytes.begin(), c.bytes.end());
        all.minimum.insert(all.minimum.end(), c.minimum.begin(), c.minimum.end());
      }
    }
  }
  Report(state, all);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const KeyRun& run : kRuns) {
    Register(std::string("BM_Workbench/") + run.name + "/40", run, kPhrase40);
    Register(std::string("BM_Workbench/") + run.name + "/120", run, kPhrase120);
  }
  benchmark::RegisterBenchmark("BM_Workbench/AllKeys", RunAll)->Iterations(1);
  return true;
}();

// The word panel (F2) on the same painter: the phrase as typed, spaces
// included, with the panel closed and open (every key then changes the
// list), page turns, picks, and F2 itself.
std::vector<Key> PhraseKeys(const std::string& phrase) {
  std::vector<Key> phraseKeys;
  for (char c : phrase) {
    phraseKeys.push_back(Key::Char(c == ' ' ? ' ' : static_cast<char>(c - 'A' + 'a')));
  }
  phraseKeys.pop_back();
  return phraseKeys;
}
std::vector<Key> OpenPanel(const std::string&) {
  return {keys::kF2};
}
std::vector<Key> Tabs(const std::string&) {
  return std::vector<Key>(10, keys::kTab);
}
std::vector<Key> Picks(const std::string&) {
  return std::vector<Key>(5, Key::Char('1'));
}
// Ins with the panel open, after ten letters typed as one word (the key box,
// the panel's title and its list change), and between two words (the list
// stays).
std::vector<Key> PanelAndTenLetters(const std::string& phrase) {
  std::vector<Key> keys = {keys::kF2};
  for (const Key& key : LetterKeys(phrase, 10)) keys.push_back(key);
  return keys;
}
std::vector<Key> PanelBetweenWords(const std::string&) {
  std::vector<Key> keys = {keys::kF2};
  for (const char c : std::string("la vita ")) keys.push_back(Key::Char(c));
  return keys;
}
std::vector<Key> Toggles(const std::string&) {
  return std::vector<Key>(10, keys::kF2);
}

const KeyRun kPanelRuns[] = {
    {"PhraseKeysPanelClosed", None, PhraseKeys},
    {"PhraseKeysPanelOpen", OpenPanel, PhraseKeys},
    {"PageTurnPanelOpen", OpenPanel, Tabs},
    {"PickPanelOpen", OpenPanel, Picks},
    {"ModeSwitchPanelOpen", PanelAndTenLetters, ModeSwitches},
    {"ModeSwitchBetweenWordsPanelOpen", PanelBetweenWords, ModeSwitches},
    {"F2PanelToggle", None, Toggles},
};

[[maybe_unused]] const bool kPanelRegistered = [] {
  for (const KeyRun& run : kPanelRuns)
    Register(std::string("BM_WordPanel/") + run.name, run, kPhrase40);
  return true;
}();

}  // namespace
