// SPDX-License-Identifier: MIT
// The F3 view's first page of a phrase's whole anagrams, as ranked and
// ordered for the view, one a line, once the search has ended. Usage:
//   first_page PHRASE...
#include <cstdio>
#include <string>

#include "platform/SystemFiles.h"
#include "words/AnagramSearch.h"
#include "words/Frequency.h"
#include "words/Morphology.h"
#include "words/WordHelp.h"
#include "words/WordList.h"

// Builds one index from the system word list and its morphology and frequency tables, then gives
// each argument its own search over that shared index and prints the count and page it returns.
int main(int argc, char** argv) {
  std::string bytes;
  const std::string path = EnvironmentValue("PERMUTAPAROLE_DICT").value_or(kSystemDictionary);
  if (ReadSystemFile(path, bytes, kSystemListBytes) != 0) {
    std::fprintf(stderr, "no word list at %s\n", path.c_str());
    return 2;
  }
  auto store = std::make_shared<const WordStore>(
      SystemListEntries(bytes, kSystemListBytes, kSystemListLines));
  std::vector<WordForm> forms =
      WordForms(*store, Morphology::FromFile(DefaultMorphologyPath()));
  std::vector<std::uint8_t> costs =
      WordCosts(*store, FrequencyTable::FromFile(DefaultFrequencyPath()), forms);
  // Both vectors are moved away here, so WordCosts, which reads the forms, has to run first.
  const auto index =
      std::make_shared<const AnagramIndex>(store, std::move(costs), std::move(forms));
  // Each argument is a whole phrase: ROMA AMOR unquoted gives two searches, quoted gives one.
  for (int i = 1; i < argc; ++i) {
    std::string letters;
    for (const char* c = argv[i]; *c; ++c) {
      // Only unaccented letters count, in upper case: "Roma 2" becomes "ROMA", and the bytes of an
      // accented letter are dropped.
      if (*c >= 'a' && *c <= 'z') letters += static_cast<char>(*c - 'a' + 'A');
      if (*c >= 'A' && *c <= 'Z') letters += *c;
    }
    AnagramSearch search(index);
    search.Start(LetterCounts::Of(letters), AnagramFilters{});
    search.Wait();
    const AnagramSnapshot page = search.Snapshot(0, 10);
    std::printf("%s (%lld)\n", argv[i], page.count);
    for (const auto& anagram : page.anagrams) {
      std::string line;
      for (const std::string& w : anagram) line += (line.empty() ? "" : " ") + w;
      std::printf("  %s\n", line.c_str());
    }
  }
  return 0;
}
