// SPDX-License-Identifier: MIT
// The whole-anagram engine over the system word list (witalian), with the
// dictionary already loaded: the first ranked page (the best 10, final),
// "at most 3 words" complete, the full enumeration where it ends and the
// stream rate beyond, a filter key of the F3 view while a search runs
// (the running search stopped, a new one started, the page read), and the
// memory the engine holds beyond the store. bench/peers_anagrams.sh runs
// the same phrases through `an` and `wordplay`. An optimised build only
// (the bench preset).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/SystemFiles.h"
#include "words/AnagramEngine.h"
#include "words/AnagramRanking.h"
#include "words/AnagramSearch.h"
#include "words/Frequency.h"
#include "words/Morphology.h"
#include "words/WordHelp.h"
#include "words/WordList.h"
#include "words/WordStore.h"

namespace {

// Names and verses of 8 to 40 letters (the letter count in the name),
// then the hard ones: prefixes of 30 to 120 letters of a long verse whose
// first ranked page is far from the first anagrams found.
struct Phrase {
  std::string name;
  std::string text;
};

// A verse that is none of the ones above.
constexpr const char* kLongVerse =
    "SEMPRE CARO MI FU QUEST ERMO COLLE E QUESTA SIEPE CHE DA TANTA PARTE DELL ULTIMO "
    "ORIZZONTE IL GUARDO ESCLUDE MA SEDENDO E MIRANDO INTERMINATI SPAZI DI LA DA QUELLA E "
    "SOVRUMANI SILENZI E PROFONDISSIMA QUIETE";

// The first n letters of text (a word may be cut).
std::string FirstLetters(const char* text, int n) {
  std::string out;
  for (const char* c = text; *c && n > 0; ++c) {
    out += *c;
    if (*c != ' ') --n;
  }
  return out;
}

const std::vector<Phrase>& Phrases() {
  static const std::vector<Phrase> phrases = [] {
    std::vector<Phrase> p = {
        {"08_roma_cane", "ROMA CANE"},
        {"12_tabella_viale", "TABELLA VIALE"},
        {"14_dante_alighieri", "DANTE ALIGHIERI"},
        {"17_alessandro_manzoni", "ALESSANDRO MANZONI"},
        {"17_giuseppe_garibaldi", "GIUSEPPE GARIBALDI"},
        {"21_mi_ritrovai_per_una_selva", "MI RITROVAI PER UNA SELVA"},
        {"22_stretto_crampo_brillante", "STRETTO CRAMPO BRILLANTE"},
        {"24_quel_ramo_del_lago_di_como_ora", "QUEL RAMO DEL LAGO DI COMO ORA"},
        {"29_nel_mezzo_del_cammin", "NEL MEZZO DEL CAMMIN DI NOSTRA VITA"},
        {"31_amor_che_move_il_sole", "L AMOR CHE MOVE IL SOLE E L ALTRE STELLE"},
        {"38_la_vita_e_bella", "LA VITA E BELLA MA IL MARE E PIU BELLO DI UNA ROSA"},
        {"40_e_che_la_diritta_via", "E CHE LA DIRITTA VIA ERA SMARRITA AHI QUANTO A DIR"},
    };
    for (const int n : {30, 40, 60, 80, 120}) {
      p.push_back({std::to_string(n) + "_sempre_caro", FirstLetters(kLongVerse, n)});
    }
    return p;
  }();
  return phrases;
}
// The 40-letter phrase of the first group.
constexpr int kPhrase40 = 11;
const int kPhraseCount = static_cast<int>(Phrases().size());

bool HaveDictionary(benchmark::State& state) {
  std::string bytes;
  const std::string path = EnvironmentValue("PERMUTAPAROLE_DICT").value_or(kSystemDictionary);
  if (ReadSystemFile(path, bytes, 1) == 0) return true;
  state.SkipWithError(("no word list at " + path + " (apt-get install witalian)").c_str());
  return false;
}

struct Loaded {
  WordStore store;
  std::vector<std::uint8_t> costs;
  std::vector<WordForm> forms;
  std::size_t engineBytes = 0;
  AnagramEngine engine;
  Loaded(WordStore s, std::vector<std::uint8_t> c, std::vector<WordForm> f)
      : store(std::move(s)),
        costs(std::move(c)),
        forms(std::move(f)),
        engineBytes(Heap()),
        engine(store, costs) {
    engineBytes = Heap() - engineBytes;
  }
  static std::size_t Heap() { return mallinfo2().uordblks; }
};

Loaded& System() {
  static Loaded loaded = [] {
    std::string bytes;
    ReadSystemFile(EnvironmentValue("PERMUTAPAROLE_DICT").value_or(kSystemDictionary), bytes,
                   kSystemListBytes);
    WordStore store(SystemListEntries(bytes, kSystemListBytes, kSystemListLines));
    std::vector<WordForm> forms = WordForms(store, Morphology::FromFile(DefaultMorphologyPath()));
    std::vector<std::uint8_t> costs =
        WordCosts(store, FrequencyTable::FromFile(DefaultFrequencyPath()), forms);
    return Loaded(std::move(store), std::move(costs), std::move(forms));
  }();
  return loaded;
}

// Whether the snapshot's first page can no longer change: the search says
// so, or it ended.
bool FirstPageFinal(const AnagramSnapshot& s) {
  return s.firstPageFinal || s.state != SearchState::Running;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

int Letters(const std::string& text) {
  return LetterCounts::Of(text).total;
}

// One run of the engine into the ranked buffer; the counters say how it
// ended, what it found, and the heap it grew by beyond the loaded engine.
void RunCase(benchmark::State& state, const AnagramFilters& filters, AnagramLimits limits,
             std::size_t keep = kKeptAnagrams) {
  // As many threads as the view's search has (PP_THREADS: another count).
  limits.threads =
      EnvironmentValue("PP_THREADS") ? std::stoi(*EnvironmentValue("PP_THREADS")) : SearchThreads();
  if (!HaveDictionary(state)) return;
  Loaded& sys = System();
  const Phrase& p = Phrases()[static_cast<std::size_t>(state.range(0))];
  const LetterCounts residue = LetterCounts::Of(p.text);
  AnagramOutcome outcome;
  long long anagrams = 0;
  double ms = 0;
  std::size_t grown = 0;
  for (auto _ : state) {
    const std::size_t before = Loaded::Heap();
    RankedAnagrams ranked(sys.costs, keep, sys.forms);
    sys.engine.ForgetPreparation();
    const auto t0 = std::chrono::steady_clock::now();
    outcome = sys.engine.Run(residue, filters, limits, {}, ranked);
    ms = Ms(std::chrono::steady_clock::now() - t0);
    grown = std::max(grown, Loaded::Heap() - before);
    anagrams = ranked.Count();
    benchmark::DoNotOptimize(ranked.Best());
  }
  state.SetLabel(p.name + (outcome.end == AnagramEnd::Finished ? " finished" : " capped"));
  state.counters["letters"] = Letters(p.text);
  state.counters["threads"] = limits.threads;
  state.counters["anagrams"] = static_cast<double>(anagrams);
  state.counters["ms"] = ms;
  state.counters["per_s"] = ms > 0 ? static_cast<double>(anagrams) / ms * 1000 : 0;
  // The engine's groups and hash, its query buffers and the kept anagrams.
  state.counters["beyond_store_MB"] = static_cast<double>(sys.engineBytes + grown) / (1 << 20);
}

// The search the view makes first: the best 10 only, every branch that
// cannot give one of them left out.
void BM_AnagramFirstPage(benchmark::State& state) {
  AnagramLimits limits;
  limits.onlyKept = true;
  RunCase(state, AnagramFilters{}, limits, 10);
}
BENCHMARK(BM_AnagramFirstPage)
    ->DenseRange(0, kPhraseCount - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Every anagram, as the view counts them after its first page: deep first,
// in one walk over every count of words (PP_BY_COUNT: by counts instead).
bool DeepFirst() {
  return !EnvironmentValue("PP_BY_COUNT").has_value();
}

void BM_AnagramAtMost3(benchmark::State& state) {
  AnagramFilters filters;
  filters.maxWords = 3;
  AnagramLimits limits;
  limits.steps = 1LL << 62;
  limits.deepFirst = DeepFirst();
  RunCase(state, filters, limits);
}
BENCHMARK(BM_AnagramAtMost3)
    ->DenseRange(0, kPhraseCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every anagram, where that ends (up to 24 letters); beyond, the stream of
// the first 5 million.
void BM_AnagramFull(benchmark::State& state) {
  AnagramLimits limits;
  limits.steps = 1LL << 62;
  limits.anagrams = Letters(Phrases()[static_cast<std::size_t>(state.range(0))].text) <= 24
                        ? 1LL << 62
                        : 5'000'000;
  limits.deepFirst = DeepFirst();
  RunCase(state, AnagramFilters{}, limits);
}
BENCHMARK(BM_AnagramFull)
    ->DenseRange(0, kPhraseCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The memory the engine holds beyond the store on the longest residue a
// phrase gives (120 letters: nearly every word fits), walking side by side
// for a while (the first page's search, cut at 50 million steps).
void BM_AnagramMemory120(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  Loaded& sys = System();
  const LetterCounts residue = LetterCounts::Of(
      "NEL MEZZO DEL CAMMIN DI NOSTRA VITA MI RITROVAI PER UNA SELVA OSCURA CHE LA DIRITTA VIA "
      "ERA SMARRITA AHI QUANTO A DIR QUAL ERA E COSA DURA");
  AnagramLimits limits;
  limits.onlyKept = true;
  limits.steps = 50'000'000;
  limits.threads = SearchThreads();
  std::size_t grown = 0;
  for (auto _ : state) {
    const std::size_t before = Loaded::Heap();
    RankedAnagrams ranked(sys.costs, 10, sys.forms);
    sys.engine.ForgetPreparation();
    sys.engine.Run(residue, AnagramFilters{}, limits, {}, ranked);
    grown = std::max(grown, Loaded::Heap() - before);
  }
  state.counters["letters"] = residue.total;
  state.counters["threads"] = limits.threads;
  state.counters["beyond_store_MB"] = static_cast<double>(sys.engineBytes + grown) / (1 << 20);
}
BENCHMARK(BM_AnagramMemory120)->Iterations(1)->Unit(benchmark::kMillisecond);

// A filter key of the view while a search of 40 letters runs: the running
// search stopped, the new one started, the page read; the worst and the
// median of many.
void BM_ViewKeyWhileSearching(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  Loaded& sys = System();
  AnagramSearch search(sys.store, sys.costs);
  const LetterCounts residue = LetterCounts::Of(Phrases()[kPhrase40].text);
  AnagramFilters filters;
  search.Start(residue, filters);
  std::vector<double> ms;
  int k = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    filters.maxWords = (k++ % 2) ? 0 : 5;
    search.Start(residue, filters);
    benchmark::DoNotOptimize(search.Snapshot(0, 10));
    ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    // Let it run a while, as between two keys.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  state.counters["first_ms"] = ms.front();
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_ViewKeyWhileSearching)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One F3 open as the view makes it: the search started on the phrase, its
// snapshot read every millisecond as the screen would; the time to ten
// anagrams shown, to a first page that can no longer change, to the end of
// the search, and the CPU-seconds of it all (every walk's).
void BM_ViewFirstPage(benchmark::State& state) {
  if (!HaveDictionary(state)) return;
  Loaded& sys = System();
  const Phrase& p = Phrases()[static_cast<std::size_t>(state.range(0))];
  const LetterCounts residue = LetterCounts::Of(p.text);
  double tenMs = -1, finalMs = -1, endMs = 0, cpu = 0;
  bool proven = false;
  long long count = 0;
  for (auto _ : state) {
    AnagramSearch search(std::make_shared<const AnagramIndex>(sys.store, sys.costs));
    const double cpu0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    search.Start(residue, AnagramFilters{});
    tenMs = finalMs = -1;
    for (;;) {
      const AnagramSnapshot s = search.Snapshot(0, 10);
      const double now = Ms(std::chrono::steady_clock::now() - t0);
      if (tenMs < 0 && s.anagrams.size() >= 10) tenMs = now;
      if (finalMs < 0 && FirstPageFinal(s)) finalMs = now;
      proven = s.firstPageFinal;
      if (s.state != SearchState::Running) {
        if (tenMs < 0) tenMs = now;
        if (finalMs < 0) finalMs = now;
        endMs = now;
        count = s.count;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    search.Wait();
    cpu = CpuSeconds() - cpu0;
  }
  state.SetLabel(p.name);
  state.counters["letters"] = residue.total;
  state.counters["ten_ms"] = tenMs;
  state.counters["final_ms"] = finalMs;
  state.counters["end_ms"] = endMs;
  state.counters["cpu_s"] = cpu;
  // 1: the search said the page final; 0: it ended without knowing.
  state.counters["proven"] = proven;
  state.counters["count"] = static_cast<double>(count);
}
BENCHMARK(BM_ViewFirstPage)
    ->DenseRange(0, kPhraseCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
