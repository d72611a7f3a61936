// SPDX-License-Identifier: MIT
// The engine's whole anagrams of a phrase on standard output, one a line
// (its words in lower case, alphabetical, joined by blanks), for
// bench/peers_anagrams.sh to compare with the peers' lines; on standard
// error how it ended, the count and the time of the search alone (the
// dictionary already loaded). Usage:
//   anagram_dump [--max-words N] [--min-length M] [--no-output] PHRASE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/SystemFiles.h"
#include "words/AnagramEngine.h"
#include "words/AnagramSearch.h"
#include "words/WordHelp.h"
#include "words/WordList.h"

namespace {

class Printer : public AnagramSink {
 public:
  Printer(const WordStore& store, bool print) : store_(store), print_(print) {}
  void Take(std::span<const std::uint32_t> words) override {
    ++count;
    if (!print_) return;
    line_.clear();
    for (const std::uint32_t w : words) {
      if (!line_.empty()) line_ += ' ';
      for (const char c : store_.Word(w)) line_ += static_cast<char>(c - 'A' + 'a');
    }
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), stdout);
  }
  long long count = 0;

 private:
  const WordStore& store_;
  bool print_;
  std::string line_;
};

}  // namespace

int main(int argc, char** argv) {
  AnagramFilters filters;
  bool print = true;
  std::string phrase;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--max-words") && i + 1 < argc) {
      filters.maxWords = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--min-length") && i + 1 < argc) {
      filters.minLength = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--no-output")) {
      print = false;
    } else {
      phrase += argv[i];
    }
  }
  std::string bytes;
  const std::string path = EnvironmentValue("PERMUTAPAROLE_DICT").value_or(kSystemDictionary);
  if (ReadSystemFile(path, bytes, kSystemListBytes) != 0) {
    std::fprintf(stderr, "no word list at %s\n", path.c_str());
    return 2;
  }
  const WordStore store(SystemListEntries(bytes, kSystemListBytes, kSystemListLines));
  AnagramEngine engine(store);
  std::string letters;
  for (const char c : phrase) {
    if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  Printer printer(store, print);
  const auto start = std::chrono::steady_clock::now();
  AnagramLimits limits;
  limits.steps = 1LL << 62;
  limits.anagrams = 1LL << 62;
  // As the view counts every anagram: deep first, side by side.
  limits.deepFirst = true;
  limits.threads = SearchThreads();
  const AnagramOutcome outcome =
      engine.Run(LetterCounts::Of(letters), filters, limits, {}, printer);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::fflush(stdout);
  std::fprintf(stderr, "%s %lld anagrams in %.1f ms (%lld steps)\n",
               outcome.end == AnagramEnd::Finished ? "finished" : "stopped", printer.count, ms,
               outcome.steps);
  return 0;
}
