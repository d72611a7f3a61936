// SPDX-License-Identifier: MIT
#include "app/CommandLineAnagrams.h"

#include <climits>
#include <stop_token>

#include "app/CommandLine.h"
#include "core/LeftOutWords.h"
#include "words/AnagramEngine.h"
#include "words/AnagramSearch.h"
#include "words/WordHelp.h"

namespace {

// The words joined by one blank.
std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
  return line;
}

// The phrase's own words (capitals, split at its blanks).
std::vector<std::string> WordsOf(const std::string& phrase) {
  std::vector<std::string> words;
  std::size_t from = 0;
  while (from < phrase.size()) {
    // After the last word find gives npos, which min brings down to the phrase's size. In "ROMA E
    // CITTA" the ends are 4, 6 and 12, and from then becomes 13, which ends the loop.
    const std::size_t blank = std::min(phrase.find(' ', from), phrase.size());
    // Two blanks in a row, or one at the start, would give an empty word; it is passed over.
    if (blank > from) words.push_back(phrase.substr(from, blank - from));
    from = blank + 1;
  }
  return words;
}

// As the view makes them: the phrase's words left out with the words
// they elide, and the rude words, unless asked for.
AnagramFilters FiltersFor(const WordHelp& words, const std::string& phrase,
                          const AnagramRequest& request) {
  AnagramFilters f;
  f.maxWords = request.maxWords;
  f.minLength = request.minLength;
  f.names = request.names;
  if (!request.phraseWords) f.leftOut = WordsOf(phrase);
  // Called even when the list is still empty, because the rude words are decided here whether or
  // not the phrase's own are left out.
  f.leftOut = words.WordsLeftOut(f.leftOut, request.rudeWords);
  return f;
}

// Every anagram, sent as the engine finds it; the search ends when the
// output is closed.
class StreamedAnagrams : public AnagramSink {
 public:
  // Keeps references only: the index, the output and the stop source must outlive the sink, as
  // PrintAnagrams' own do.
  StreamedAnagrams(const AnagramIndex& index, const LineOut& out, std::stop_source& stop)
      : index_(index), out_(out), stop_(stop) {}
  // Each in the order its words read, as the view shows it.
  void Take(std::span<const std::uint32_t> words) override {
    // Once the output has closed, an anagram that still arrives is dropped and not sent.
    if (stop_.stop_requested()) return;
    std::string line;
    for (const std::uint32_t w : ReadingOrder(words, index_.Forms())) {
      if (!line.empty()) line += ' ';
      line += index_.Store().Shown(w);
    }
    // The search holds a token of this same source, so this is how a closed output reaches it.
    if (!out_(line)) stop_.request_stop();
  }

 private:
  const AnagramIndex& index_;
  const LineOut& out_;
  std::stop_source& stop_;
};

// Explains why there is no index: asks the word panel for the same phrase and passes on its
// notice, or a plain "nessuna parola" if it has none. The status is 1.
PrintedRun NoWords(WordHelp& words, Folder& folder, const std::string& phrase) {
  WordPanelQuery query;
  query.residue = phrase;
  query.wantCompletions = false;
  const WordPanelContent content = words.Compute(folder, query);
  return {kShellPrefix + (content.notice.empty() ? std::string("nessuna parola") : content.notice) +
              "\n",
          1};
}

// A search cut short is still a success, status 0: the lines already sent stand, and standard
// error tells the count at which it stopped.
PrintedRun Stopped(long long count) {
  return {"ricerca fermata a " + std::to_string(count) + "\n", 0};
}

}  // namespace

PrintedRun PrintAnagrams(WordHelp& words, Folder& folder, const std::string& phrase,
                         const AnagramRequest& request, const LineOut& out) {
  // Held to the end of the function, because the sink reads the index through a plain reference.
  const std::shared_ptr<const AnagramIndex> index = words.SharedIndex(folder);
  if (!index) return NoWords(words, folder, phrase);
  AnagramEngine engine(index);
  const LetterCounts residue = LetterCounts::Of(phrase);
  const AnagramFilters filters = FiltersFor(words, phrase, request);
  // Count 0 streams straight from the engine, so lines go out during the search; other counts wait
  // for the ranking to be made and then print it.
  if (request.count == 0) {
    std::stop_source stop;
    StreamedAnagrams sink(*index, out, stop);
    AnagramLimits every;
    // The step and anagram limits are raised as far as they go, so that the run is not cut at the
    // default ones.
    every.steps = LLONG_MAX;
    every.anagrams = LLONG_MAX;
    every.deepFirst = true;
    const AnagramOutcome outcome = engine.Run(residue, filters, every, stop.get_token(), sink);
    return outcome.end == AnagramEnd::Capped ? Stopped(outcome.anagrams) : PrintedRun{};
  }
  const AnagramSnapshot best = ViewBestAnagrams(index, residue, filters, request.count);
  // A closed output ends the run quietly, with status 0 and no message.
  for (const std::vector<std::string>& anagram : best.anagrams)
    if (!out(Joined(anagram))) return {};
  return best.state == SearchState::Capped ? Stopped(best.count) : PrintedRun{};
}

PrintedRun PrintWords(WordHelp& words, Folder& folder, const std::string& phrase,
                      const LineOut& out) {
  LeftOutWords leftOut;
  leftOut.For(phrase);
  WordPanelQuery query;
  query.residue = phrase;
  query.wantCompletions = false;
  query.leftOut = leftOut.Words();
  // The number of pages is known only from each answer, so the loop asks first and checks after.
  // With 3 pages it asks for 0, 1 and 2, and stops as 2 + 1 >= 3; an answer of 0 pages stops it at
  // once.
  for (int page = 0;; ++page) {
    query.page = page;
    // Asked for with the first page only, so that the user's words are not refreshed halfway
    // through the list.
    query.refreshUserWords = page == 0;
    const WordPanelContent content = words.Compute(folder, query);
    // A notice on any page ends the run with status 1; lines of earlier pages have already been
    // sent.
    if (!content.notice.empty()) return {kShellPrefix + content.notice + "\n", 1};
    for (const WordPanelEntry& entry : content.words)
      if (!out(entry.word)) return {};
    if (content.page + 1 >= content.pages) return {};
  }
}
