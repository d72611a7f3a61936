// SPDX-License-Identifier: MIT
// The word help over the full system word list (/usr/share/dict/italian,
// Debian's witalian; $PERMUTAPAROLE_DICT overrides it): the first load, the
// panel's list with its ranking and signals for residues of 120, 95 and 39
// letters, the bare fit scan it is compared with, and the completion of a
// 40-letter residue. Each query is timed on its own, so the counters give
// the median and the 95th percentile in milliseconds. Run it on an optimised build
// (the bench preset): a debug build measures the debugger's code.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/TextOps.h"
#include "platform/DiskFolder.h"
#include "platform/SystemFiles.h"
#include "support/ProgramHarness.h"
#include "words/AnagramIndex.h"
#include "words/AnagramSearch.h"
#include "words/Frequency.h"
#include "words/Morphology.h"
#include "words/RudeWords.h"
#include "words/WordHelp.h"
#include "words/WordList.h"
#include "words/WordRanker.h"
#include "words/WordStore.h"

namespace {

// 120 letters (with the spaces between the words, 141 characters).
const std::string kPhrase120 =
    "NEL MEZZO DEL CAMMIN DI NOSTRA VITA MI RITROVAI PER UNA SELVA OSCURA CHE LA DIRITTA VIA ERA "
    "SMARRITA AHI QUANTO A DIR QUAL ERA E COSA DURA";
// 39 letters (40 with the O the completion benchmarks add).
const std::string kPhrase40 = "LA VITA E BELLA MA IL MARE E PIU BELLO DI UNA ROSA";
// 95 letters.
const std::string kPhrase95 =
    "SEMPRE CARO MI FU QUESTO ERMO COLLE E QUESTA SIEPE CHE DA TANTA PARTE DELL ULTIMO ORIZZONTE "
    "IL GUARDO ESCLUDE E MIRO";

std::string DictionaryPath() {
  return EnvironmentValue("PERMUTAPAROLE_DICT").value_or(kSystemDictionary);
}

bool HaveDictionary(benchmark::State& state) {
  std::string bytes;
  if (ReadSystemFile(DictionaryPath(), bytes, 1) == 0) return true;
  state.SkipWithError(
      ("no word list at " + DictionaryPath() + " (apt-get install witalian)").c_str());
  return false;
}

// The residues of one key each: the phrase's letters less one of them, a
// different one each time (as when a letter is taken or given back).
std::vector<std::string> OneKeyResidues(const std::string& phrase, std::size_t count) {
  const std::string letters = StripSpaces(phrase);
  std::vector<std::string> out;
  for (std::size_t k = 0; k < count; ++k) {
    std::string r = letters;
    r.erase(k % r.size(), 1);
    out.push_back(r);
  }
  return out;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Median and 95th percentile of the samples, in the counters.
void Report(benchmark::State& state, std::vector<double> ms, const char* prefix = "") {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters[std::string(prefix) + "median_ms"] = ms[ms.size() / 2];
  state.counters[std::string(prefix) + "p95_ms"] =
      ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// The keys of one benchmark with the panel open: a word help loaded in an
// empty folder (the load is not part of a key), and a query whose residue
// Next() turns to the next one-key residue of phrase.
struct PanelKeys {
  TempDir dir;
  DiskFolder folder{dir.path()};
  WordHelp help;
  std::vector<std::string> residues;
  WordPanelQuery q;
  std::size_t k = 0;

  PanelKeys(const std::string& phrase, std::size_t count, std::string prefix = "")
      : residues(OneKeyResidues(phrase, count)) {
    q.refreshUserWords = false;
    q.prefix = std::move(prefix);
    q.residue = residues[0];
    help.Compute(folder, q);
  }
  void Next() { q.residue = residues[k++ % residues.size()]; }
  WordPanelContent Compute() { return help.Compute(folder, q); }
  // Each iteration one key, timed on its own.
  std::vector<double> Time(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
      Next();
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(Compute().count);
      ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
    return ms;
  }
};

// One store of the system list, shared by the benchmarks that need no load.
const WordStore& SystemStore() {
  static const WordStore store = [] {
    std::string bytes;
    ReadSystemFile(DictionaryPath(), bytes, kSystemListBytes);
    return WordStore(SystemListEntries(bytes, kSystemListBytes, kSystemListLines));
  }();
  return store;
}

// The first F2 of a run: the system list read, normalised and indexed, and
// the first panel computed; the memory the loaded dictionary keeps.
void BM_FirstLoad(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  TempDir dir;
  DiskFolder folder(dir.path());
  WordPanelQuery q;
  q.residue = kPhrase120;
  q.wantCompletions = false;
  std::vector<double> ms;
  double extraMb = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    const auto t0 = std::chrono::steady_clock::now();
    auto help = std::make_unique<WordHelp>();
    benchmark::DoNotOptimize(help->Compute(folder, q));
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    extraMb = static_cast<double>(mallinfo2().uordblks - before) / (1 << 20);
  }
  Report(state, ms);
  state.counters["extra_MB"] = extraMb;
  state.counters["words"] = SystemStore().size();
  state.counters["store_MB"] = static_cast<double>(SystemStore().MemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_FirstLoad)->Iterations(20)->Unit(benchmark::kMillisecond);

// The parts of the first load one by one, each its median in the
// counters (ms): the list read, its lines folded to entries, the store
// built, the frequency, morphology and rude-word files read, the classes,
// forms and costs of the words, and the index of the whole-anagram search;
// beside each, the memory it leaves held (MB; the store's part is the store
// less the entries it took).
void BM_FirstLoadParts(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  std::vector<std::vector<double>> parts(10);
  std::vector<double> held(10);
  const char* names[] = {"read", "fold",    "store", "freq",  "morpho",
                         "rude", "classes", "forms", "costs", "index"};
  for (auto _ : state) {
    std::vector<double> at;
    auto t = std::chrono::steady_clock::now();
    std::size_t bytes0 = mallinfo2().uordblks;
    const auto lap = [&](std::size_t k) {
      const auto now = std::chrono::steady_clock::now();
      parts[k].push_back(Ms(now - t));
      const std::size_t bytes1 = mallinfo2().uordblks;
      held[k] = (static_cast<double>(bytes1) - static_cast<double>(bytes0)) / (1 << 20);
      bytes0 = bytes1;
      t = std::chrono::steady_clock::now();
    };
    std::string bytes;
    ReadSystemFile(DictionaryPath(), bytes, kSystemListBytes);
    lap(0);
    std::vector<StoreEntry> entries = SystemListEntries(bytes, kSystemListBytes, kSystemListLines);
    lap(1);
    const auto store = std::make_shared<const WordStore>(std::move(entries));
    lap(2);
    std::string freqBytes;
    ReadSystemFile(DefaultFrequencyPath(), freqBytes, 8u << 20);
    const FrequencyTable frequencies = FrequencyTable::FromText(freqBytes);
    lap(3);
    const Morphology morphology = Morphology::FromFile(DefaultMorphologyPath());
    lap(4);
    benchmark::DoNotOptimize(ReadRudeWords(DefaultRudeWordsPath()));
    lap(5);
    std::vector<std::uint8_t> classes = WordClasses(*store, frequencies);
    lap(6);
    std::vector<WordForm> forms = WordForms(*store, morphology);
    lap(7);
    std::vector<std::uint8_t> costs = WordCosts(*store, std::move(classes), forms);
    lap(8);
    const AnagramIndex index(store, std::move(costs), std::move(forms));
    lap(9);
    benchmark::DoNotOptimize(index.Groups().size());
  }
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::sort(parts[k].begin(), parts[k].end());
    state.counters[names[k]] = parts[k][parts[k].size() / 2];
    state.counters[std::string(names[k]) + "_MB"] = held[k];
  }
}
BENCHMARK(BM_FirstLoadParts)->Iterations(20)->Unit(benchmark::kMillisecond);

// The first F2 (range 0) or F3 (range 1) half a second after the start of
// the program, which prepares the word list in the background meanwhile.
void BM_FirstKeyAfterHalfASecond(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  TempDir dir;
  DiskFolder folder(dir.path());
  WordPanelQuery q;
  q.residue = kPhrase120;
  q.wantCompletions = false;
  std::vector<double> ms;
  for (auto _ : state) {
    auto help = std::make_unique<WordHelp>();
    help->PrepareInBackground();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto t0 = std::chrono::steady_clock::now();
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(help->Compute(folder, q));
    } else {
      const std::shared_ptr<AnagramSearch> search = help->Anagrams(folder);
      search->Start(LetterCounts::Of(kPhrase120), AnagramFilters{});
      while (search->Snapshot(0, 10).anagrams.size() < 10) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
  }
  Report(state, ms);
}
BENCHMARK(BM_FirstKeyAfterHalfASecond)
    ->DenseRange(0, 1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// One key with the panel open on a 120-letter residue: the list, its
// ranking and the signal (the completion is not looked for above 40
// letters), against one bare fit scan of the same residue in the same run.
void BM_PanelKey120(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  PanelKeys keys(kPhrase120, 64);
  std::vector<double> panel, bare;
  for (auto _ : state) {
    keys.Next();
    const LetterCounts counts = LetterCounts::Of(keys.q.residue);
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(WordRanker::CountFitting(SystemStore(), counts));
    const auto t1 = std::chrono::steady_clock::now();
    const WordPanelContent c = keys.Compute();
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(c.count);
    bare.push_back(Ms(t1 - t0));
    panel.push_back(Ms(t2 - t1));
    state.counters["fitting"] = c.count;
  }
  Report(state, panel);
  Report(state, bare, "bare_");
  std::sort(panel.begin(), panel.end());
  std::sort(bare.begin(), bare.end());
  state.counters["x_bare"] = panel[panel.size() / 2] / bare[bare.size() / 2];
}
BENCHMARK(BM_PanelKey120)->Iterations(400)->Unit(benchmark::kMillisecond);

// The same with a prefix typed: the range of the prefix is ranked; the
// signal still scans the whole list.
void BM_PanelKey120Prefix(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  PanelKeys keys(kPhrase120, 64, "CA");
  Report(state, keys.Time(state));
}
BENCHMARK(BM_PanelKey120Prefix)->Iterations(400)->Unit(benchmark::kMillisecond);

// One key with the panel's list alone (its ranking and look-ahead, the
// signal; no completion rows) on a residue of phrase's letters.
void PanelListKeys(benchmark::State& state, const std::string& phrase) {
  if (!HaveDictionary(state)) return;
  PanelKeys keys(phrase, 64);
  keys.q.wantCompletions = false;
  Report(state, keys.Time(state));
}

// 39 and 95 letters.
void BM_PanelKey40(benchmark::State& state) {
  PanelListKeys(state, kPhrase40);
}
BENCHMARK(BM_PanelKey40)->Iterations(400)->Unit(benchmark::kMillisecond);

void BM_PanelKey95(benchmark::State& state) {
  PanelListKeys(state, kPhrase95);
}
BENCHMARK(BM_PanelKey95)->Iterations(400)->Unit(benchmark::kMillisecond);

// The panel's worst key: each residue new, of 120 random letters of the
// 120-letter phrase (a fixed seed), so that nothing of the last key's
// look-ahead serves it; the look-ahead asks its questions to the end of
// their steps more often than on a phrase.
void BM_PanelKeyRandom120(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  const std::string pool = StripSpaces(kPhrase120);
  std::mt19937 random(120);
  std::vector<std::string> residues;
  for (int k = 0; k < 50; ++k) {
    std::string r;
    for (std::size_t i = 0; i < pool.size(); ++i) r += pool[random() % pool.size()];
    residues.push_back(r);
  }
  PanelKeys keys(kPhrase120, 1);
  keys.residues = residues;
  const std::vector<double> ms = keys.Time(state);
  Report(state, ms);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(BM_PanelKeyRandom120)->Iterations(50)->Unit(benchmark::kMillisecond);

// One key on a 40-letter residue with everything the panel shows: list,
// ranking, signal and the two completions.
void BM_PanelKey40WithCompletion(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  PanelKeys keys(kPhrase40 + " O", 41);
  std::vector<double> ms;
  for (auto _ : state) {
    keys.Next();
    const auto t0 = std::chrono::steady_clock::now();
    const WordPanelContent c = keys.Compute();
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    state.counters["completions"] = static_cast<double>(c.completions.size());
  }
  Report(state, ms);
}
BENCHMARK(BM_PanelKey40WithCompletion)->Iterations(200)->Unit(benchmark::kMillisecond);

AnagramSnapshot PanelCompletions(PartsEngine& panel, const LetterCounts& residue) {
  return PanelCompletions(panel, residue, {});
}

// The panel's own query on an index of store, under the panel's filters.
std::unique_ptr<PartsEngine> PanelSearch(const WordStore& store) {
  AnagramFilters filters;
  filters.minLength = 1;
  return std::make_unique<PartsEngine>(
      std::make_shared<const AnagramIndex>(
          store, WordCosts(store, FrequencyTable::FromFile(DefaultFrequencyPath()))),
      filters);
}

// The completion search alone, for 40-letter residues.
void BM_Completion40(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  const WordStore& store = SystemStore();
  const std::vector<std::string> residues = OneKeyResidues(kPhrase40 + " O", 41);
  const std::unique_ptr<PartsEngine> search = PanelSearch(store);
  std::vector<double> ms;
  double found = 0, finished = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    const LetterCounts residue = LetterCounts::Of(residues[k++ % residues.size()]);
    const auto t0 = std::chrono::steady_clock::now();
    const AnagramSnapshot got = PanelCompletions(*search, residue);
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    found += static_cast<double>(got.anagrams.size());
    finished += got.state == SearchState::Finished;
  }
  Report(state, ms);
  state.counters["ways_per_query"] = found / static_cast<double>(ms.size());
  state.counters["share_finished"] = finished / static_cast<double>(ms.size());
}
BENCHMARK(BM_Completion40)->Iterations(200)->Unit(benchmark::kMillisecond);

// The completion search on random 40-letter residues drawn from the letters
// of the 120-letter phrase (a fixed seed): many have no way at all and use
// the whole count of checks, the search's worst case.
void BM_CompletionRandom40(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  const WordStore& store = SystemStore();
  const std::string pool = StripSpaces(kPhrase120);
  std::mt19937 random(40);
  std::vector<LetterCounts> residues;
  for (int k = 0; k < 100; ++k) {
    std::string r;
    for (int i = 0; i < kMaxCompletionLetters; ++i) r += pool[random() % pool.size()];
    residues.push_back(LetterCounts::Of(r));
  }
  const std::unique_ptr<PartsEngine> search = PanelSearch(store);
  std::vector<double> ms;
  double found = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    const LetterCounts& residue = residues[k++ % residues.size()];
    const auto t0 = std::chrono::steady_clock::now();
    found += !PanelCompletions(*search, residue).anagrams.empty();
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
  }
  Report(state, ms);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
  state.counters["share_found"] = found / static_cast<double>(ms.size());
}
BENCHMARK(BM_CompletionRandom40)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
