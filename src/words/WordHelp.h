// SPDX-License-Identifier: MIT
// The word help of the workbench: the Italian words that can still be made
// from the residue, ranked, the ways to use up the whole residue, and one
// signal about the residue. The workbench asks for the panel's content and
// hands a pick back as the letters it adds; it never sees the dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "words/AnagramSearch.h"
#include "words/Frequency.h"
#include "words/PartsEngine.h"
#include "words/RudeWords.h"
#include "words/WordRanker.h"
#include "words/WordStore.h"

class Folder;

// Entries shown on one page of the panel.
constexpr int kWordsPerPage = 10;
// Letters of a residue a completion is looked for in, at most.
constexpr int kMaxCompletionLetters = 40;
// The panel's completion search: the steps it may take before it gives up.
constexpr long long kCompletionSteps = 300'000;

struct WordPanelEntry {
  std::string word;       // the whole word in capitals, with its accents (CITTÀ)
  std::string adds;       // the letters a pick adds: the word less the prefix
  bool userWord = false;  // from the user's own PAROLE.TXT
  bool name = false;      // a name (capital first letter in its list)
};

struct WordPanelQuery {
  // The workbench residue: capitals A-Z and blanks (blanks are ignored).
  std::string residue;
  // Capitals typed after the last "_" before the cursor's gap (the start of
  // the word being typed); may be empty. A word fits with a prefix when it
  // starts with the prefix, is longer than it, and its other letters can be
  // taken from the residue.
  std::string prefix;
  // Letters on both sides of the gap: nothing is listed (notice says so).
  bool cursorInsideWord = false;
  // Also look for the ways to use up the whole residue (only done for a
  // residue of at most kMaxCompletionLetters letters and an empty prefix).
  bool wantCompletions = true;
  // The page of the ranked list to return, 0 first (clamped to the last).
  int page = 0;
  // Words (capitals A-Z) left out of the list and the completions, as if
  // the dictionary did not hold them: the phrase's own words, and the ones
  // the user hid.
  std::vector<std::string> leftOut;
  // Let the vulgar and offensive words in (the F3 view's filter).
  bool rudeWords = false;
  // Look at PAROLE.TXT first (one listing of the folder) and read it again
  // when its modification time changed. The panel sets it when it opens;
  // the keys pressed while it is open need not pay for a folder listing.
  bool refreshUserWords = true;
};

struct WordPanelContent {
  // Non-empty: one line shown instead of the list ("cursore dentro una
  // parola", or the missing dictionary with the package that installs it).
  std::string notice;
  int count = 0;  // fitting words in all
  int page = 0;   // the page returned, 0 first
  int pages = 0;  // pages in all (0 when nothing fits)
  // The fitting words of the page, best first (at most kWordsPerPage).
  std::vector<WordPanelEntry> words;
  // At most 2 ways to use up the whole residue, the best by the ranking of
  // whole anagrams, each its words joined by blanks, e.g. "MA RECITATO"
  // (the panel prints "= MA RECITATO").
  std::vector<std::string> completions;
  // The search for them went through (no completion then means none
  // exists), or stopped at its bound.
  bool completionsFinished = true;
  // One signal about the residue, the most important first, or empty:
  // "Lettere inutilizzabili: Q", "Troppe consonanti", "Troppe vocali",
  // "Vocali 28%". At most 35 characters.
  std::string signal;
  // Lines of PAROLE.TXT that did not give a word (blank lines not counted),
  // and whether the file was cut at its size or line limit.
  int skippedUserLines = 0;
  bool userFileCut = false;
  bool userFilePresent = false;     // PAROLE.TXT was found and read
  bool userFileReadAnew = false;    // ... by this query: it appeared or changed
  bool userFileUnreadable = false;  // PAROLE.TXT was found but could not be read
  bool dictionaryPresent = false;   // the system word list gave words
  // The frequency file gave no word: what the bottom row says, naming it
  // ("Manca ~ermutaparole/frequenze.txt"); empty when it did.
  std::string frequencyNotice;
};

// The panel's completion search: the best two ways to use up residue,
// any word allowed but those left out (one-letter words too: they rank
// low), within kCompletionSteps (and as many again for any two ways when
// the best are not found by then).
AnagramSnapshot PanelCompletions(PartsEngine& panel, const LetterCounts& residue,
                                 std::vector<std::string> leftOut);

// The system word list when $PERMUTAPAROLE_DICT is not set.
constexpr const char* kSystemDictionary = "/usr/share/dict/italian";
// The system list is a little over 1 MiB; anything far larger is no list.
constexpr std::size_t kSystemListBytes = 32u << 20;
constexpr std::size_t kSystemListLines = 2'000'000;
// The user's own words, in the current folder (any case).
constexpr const char* kUserWordFile = "PAROLE.TXT";
// Limits of the user's file: beyond them it is cut.
constexpr std::size_t kUserFileBytes = 1 << 20;
constexpr std::size_t kUserFileLines = 100'000;

class WordHelp {
 public:
  // The system list: $PERMUTAPAROLE_DICT when set, else /usr/share/dict/italian.
  WordHelp();
  // The system list at dictionaryPath and the frequency file at
  // frequencyPath (tests).
  explicit WordHelp(std::string dictionaryPath, std::string frequencyPath = DefaultFrequencyPath(),
                    std::string rudeWordsPath = DefaultRudeWordsPath());
  ~WordHelp();
  WordHelp(const WordHelp&) = delete;
  WordHelp& operator=(const WordHelp&) = delete;

  // The panel's content for a query. The system list is read on the first
  // call and kept; PAROLE.TXT (found in folder whatever the case of its
  // name) is read on the first call and again when it changed. Never fails:
  // a missing or unreadable file is reported in the content.
  WordPanelContent Compute(Folder& folder, const WordPanelQuery& query);

  // The whole-anagram search on the words as they are now (the lists read
  // or read again as for Compute), its query its own; nothing when there
  // is no word at all. The caller shares it: it stays whole with its words
  // even when a later call reads other lists.
  std::shared_ptr<AnagramSearch> Anagrams(Folder& folder);
  // The index of the words as they are now (the lists read as for
  // Anagrams), for a query of the caller's own on its own thread; nothing
  // when there is no word at all.
  std::shared_ptr<const AnagramIndex> SharedIndex(Folder& folder);

  // The view (F3) started its search on residue: once that search has
  // ended by itself, its best two are the panel's completion rows for the
  // same residue.
  void AnagramsSoughtFor(const LetterCounts& residue) { soughtFor_ = residue; }

  // The words to leave out for words (the phrase's own, the hidden ones),
  // on the lists as last read: each of them; for one that is no word of
  // the lists, the words it stands for after an elision (ITALIA for
  // DITALIA); and, unless rudeWords, the vulgar and offensive words.
  std::vector<std::string> WordsLeftOut(const std::vector<std::string>& words,
                                        bool rudeWords) const;
  // Why the words are not ranked by how common they are, in width
  // characters at most ("Manca " and the frequency file's name, its start
  // cut when too long); empty when the frequency file gave words.
  std::string FrequencyNotice(std::size_t width) const;

  // Reads the system list and builds its store, its classes and the index
  // of the whole-anagram search on a thread of its own, so that they are
  // ready when the first call needs them (that call waits for the rest);
  // nothing when they are read or being read already.
  void PrepareInBackground();

  // The system list as read, and what is made of it before any query.
  struct PreparedList {
    std::shared_ptr<const WordStore> store;
    bool present = false;
    std::string notice;  // why the list gave no words
    FrequencyTable frequencies;
    int frequencyError = 0;  // reading the frequency file
    std::vector<std::string> rudeWords;
    Morphology morphology;
    std::vector<std::uint8_t> classes;
    std::shared_ptr<const AnagramIndex> index;
  };

 private:
  void LoadSystemList();
  // The lists as last read hold word (capitals).
  bool Holds(std::string_view word) const;
  bool EnsureLists(Folder& folder, bool refreshUserWords);
  // The index of the store for the whole-anagram queries, built once per
  // store.
  const std::shared_ptr<const AnagramIndex>& Index();
  // The frequency class of each word of the store (WordClasses), made once
  // per store for the ranking and the costs of the search.
  const std::vector<std::uint8_t>& Classes();
  // The panel's query: the look-ahead of the ranking and the completion
  // rows, on the words those may use.
  PartsEngine& LookAhead();
  // The panel's list of fitting words, the page of query, into content.
  void ListWords(const WordPanelQuery& query, WordPanelContent& content);
  // The ways to use up residue into content.
  void Complete(const LetterCounts& residue, WordPanelContent& content);
  // Reads PAROLE.TXT again when it appeared, went or changed; a new store
  // drops the ranker, which is built again on it. Returns whether it read
  // the file.
  bool RefreshUserWords(Folder& folder);
  // The store's words of leftOut marked in leftOutMask_, when they or the
  // store changed since the last marking; a change means a new scan.
  void LeaveOut(const std::vector<std::string>& leftOut);

  std::future<PreparedList> preparing_;  // PrepareInBackground's, until taken
  std::string dictionaryPath_;
  bool pathFromEnvironment_ = false;
  bool dictionaryPresent_ = false;
  // Why the system list gave no words, as the panel says it.
  std::string dictionaryNotice_;
  // PAROLE.TXT as last read: its name in the folder and modification time.
  std::string userFileName_;
  std::int64_t userFileModified_ = 0;
  int userWords_ = 0;
  int skippedUserLines_ = 0;
  bool userFileCut_ = false;
  bool userFileUnreadable_ = false;

  std::shared_ptr<const WordStore> store_;
  std::unique_ptr<WordRanker> ranker_;
  // The words left out, and the store numbers they have (one byte a word,
  // empty while none is left out); markedStore_ is the store they were
  // looked up in.
  std::vector<std::string> leftOutWords_;
  std::vector<std::uint8_t> leftOutMask_;
  const WordStore* markedStore_ = nullptr;
  std::string frequencyPath_;
  FrequencyTable frequencies_;
  Morphology morphology_;  // DefaultMorphologyPath's, for the whole anagrams' ranking
  int frequencyError_ = 0;  // reading the frequency file
  std::string rudeWordsPath_;
  std::vector<std::string> rudeWords_;
  // The residue of the view's last search (AnagramsSoughtFor).
  LetterCounts soughtFor_;
  std::vector<std::uint8_t> classes_;  // Classes(); empty until asked for
  // Made on first use on the store, and dropped with it: the index of the
  // store, the F3 view's search on it, and the panel's own query on it with
  // the filters of its words (those of the completion rows).
  std::shared_ptr<const AnagramIndex> index_;
  std::shared_ptr<AnagramSearch> anagrams_;
  std::unique_ptr<PartsEngine> lookAhead_;
  AnagramFilters lookAheadFilters_;
  // The residue the ranker last scanned (a new page needs no new scan);
  // no letters before the first scan of a ranker.
  LetterCounts scanned_;
};

// The prefix and cursorInsideWord of query for a WorkLine (capitals and the
// SpaceSymbol "_") whose gap stands after its first gap characters: the
// prefix is the letters between the last "_" before the gap (or the start)
// and the gap; the cursor is inside a word when a letter stands on each
// side of the gap.
void SetGap(WordPanelQuery& query, std::string_view workLine, std::size_t gap);
