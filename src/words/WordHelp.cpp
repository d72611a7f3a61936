// SPDX-License-Identifier: MIT
#include "words/WordHelp.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ErrorReport.h"
#include "core/FolderLookup.h"
#include "core/LeftOutWords.h"
#include "core/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"
#include "platform/Signals.h"
#include "platform/SystemFiles.h"
#include "screen/Cp850.h"
#include "screen/Cp850Text.h"
#include "words/DataFiles.h"
#include "words/ResidueSignal.h"
#include "words/WordList.h"

using namespace cp850::literals;

namespace {

constexpr const char* kNoDictionary = "Installa: apt-get install witalian";
constexpr const char* kInsideWord = "cursore dentro una parola";
// The panel's bottom row.
constexpr std::size_t kFrequencyNoticeWidth = 35;
// Room for the long texts of the notices.

bool AllCapitals(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsCapitalLetter);
}

// Why a word list gave no words: the read's error, or what it held.
std::string WhyNoWords(int readError, bool empty) {
  if (readError == kNotAPlainFile) return std::string("non è un file"_cp850);
  if (readError == errors::kFileNotFound) return "file non trovato";
  if (readError != 0) {
    const std::string_view reason = ErrorReason(readError);
    return reason.empty() ? ErrorLine(readError) : std::string(reason);
  }
  return empty ? "file vuoto" : "nessuna parola valida";
}

// The index of store for the whole-anagram queries: each word's cost from
// its class and its forms (the words' forms kept for the ranking).
std::shared_ptr<const AnagramIndex> MakeIndex(std::shared_ptr<const WordStore> store,
                                              const std::vector<std::uint8_t>& classes,
                                              const Morphology& morphology) {
  std::vector<WordForm> forms = WordForms(*store, morphology);
  std::vector<std::uint8_t> costs = WordCosts(*store, classes, forms);
  return std::make_shared<const AnagramIndex>(std::move(store), std::move(costs), std::move(forms));
}

}  // namespace

WordHelp::WordHelp()
    : pathFromEnvironment_(true),
      frequencyPath_(DefaultFrequencyPath()),
      rudeWordsPath_(DefaultRudeWordsPath()) {}

WordHelp::WordHelp(std::string dictionaryPath, std::string frequencyPath, std::string rudeWordsPath)
    : dictionaryPath_(std::move(dictionaryPath)),
      frequencyPath_(std::move(frequencyPath)),
      rudeWordsPath_(std::move(rudeWordsPath)) {}

WordHelp::~WordHelp() {
  // The preparation's thread ends at its next step; its future waits for it.
  stopPreparing_.request_stop();
}

WordHelp::PreparedList PrepareSystemList(const std::string& path, bool named,
                                         const std::string& frequencyPath,
                                         const std::string& rudeWordsPath, std::stop_token stop) {
  WordHelp::PreparedList list;
  if (stop.stop_requested()) return list;
  // The program's own files are read beside the list: neither needs the other.
  struct DataFiles {
    FrequencyTable frequencies;
    int frequencyError = 0;
    std::vector<std::string> rudeWords;
    Morphology morphology;
  };
  const signals::BlockedForNewThreads blocked;  // the signals stay the key reader's
  std::future<DataFiles> files = std::async(std::launch::async, [&frequencyPath, &rudeWordsPath] {
    DataFiles f;
    f.frequencies = FrequencyTable::FromFile(frequencyPath);
    std::string probe;
    f.frequencyError = ReadSystemFile(frequencyPath, probe, 1);
    f.rudeWords = ReadRudeWords(rudeWordsPath);
    f.morphology = Morphology::FromFile(DefaultMorphologyPath());
    return f;
  });
  std::vector<StoreEntry> entries;
  std::string bytes;
  const int err = ReadSystemFile(path, bytes, kSystemListBytes);
  if (err == 0) entries = SystemListEntries(bytes, kSystemListBytes, kSystemListLines);
  list.present = !entries.empty();
  // Only the list the program looks for by itself is the package's to
  // install; a list the user named is named, with what became of it.
  if (!list.present) {
    list.notice = !named && err == errors::kFileNotFound
                      ? std::string(kNoDictionary)
                      : "Lista di parole " + cp850::FromUtf8Shown(path) + ": " +
                            WhyNoWords(err, bytes.empty());
  }
  bytes = {};
  if (stop.stop_requested()) return list;
  list.store = std::make_shared<const WordStore>(std::move(entries));
  DataFiles data = files.get();
  list.frequencies = std::move(data.frequencies);
  list.frequencyError = data.frequencyError;
  list.rudeWords = std::move(data.rudeWords);
  list.morphology = std::move(data.morphology);
  if (stop.stop_requested()) return list;
  list.classes = WordClasses(*list.store, list.frequencies);
  if (stop.stop_requested()) return list;
  list.index = MakeIndex(list.store, list.classes, list.morphology);
  return list;
}

void WordHelp::PrepareInBackground() {
  if (store_ || preparing_.valid()) return;
  std::optional<std::string> named;
  if (pathFromEnvironment_) named = EnvironmentValue("PERMUTAPAROLE_DICT");
  const std::string path = named                  ? *named
                           : pathFromEnvironment_ ? kSystemDictionary
                                                  : dictionaryPath_;
  const signals::BlockedForNewThreads blocked;  // the signals stay the key reader's
  preparing_ = std::async(std::launch::async, PrepareSystemList, path, named.has_value(),
                          frequencyPath_, rudeWordsPath_, stopPreparing_.get_token());
}

void WordHelp::LoadSystemList() {
  PrepareInBackground();
  PreparedList list = preparing_.get();
  dictionaryPresent_ = list.present;
  dictionaryNotice_ = std::move(list.notice);
  store_ = std::move(list.store);
  frequencies_ = std::move(list.frequencies);
  frequencyError_ = list.frequencyError;
  rudeWords_ = std::move(list.rudeWords);
  morphology_ = std::move(list.morphology);
  classes_ = std::move(list.classes);
  index_ = std::move(list.index);
}

bool WordHelp::Holds(std::string_view word) const {
  const auto [first, last] = store_->PrefixRange(word);
  return first != last && store_->Word(first) == word;
}

std::vector<std::string> WordHelp::WordsLeftOut(const std::vector<std::string>& words,
                                                bool rudeWords) const {
  std::vector<std::string> out = words;
  for (const std::string& word : words) {
    if (!store_ || Holds(word)) continue;
    // Only the longest elision that leaves a word: DELLANNO is DELL'ANNO.
    for (std::string& rest : ElidedRests(word)) {
      if (!Holds(rest)) continue;
      out.push_back(std::move(rest));
      break;
    }
  }
  if (!rudeWords) out.insert(out.end(), rudeWords_.begin(), rudeWords_.end());
  return out;
}

std::string WordHelp::FrequencyNotice(std::size_t width) const {
  if (!store_ || frequencies_.size() > 0) return "";
  return DataFileNotice("delle frequenze", frequencyPath_, frequencyError_, width);
}

bool WordHelp::RefreshUserWords(Folder& folder) {
  std::string name;
  std::int64_t modified = 0;
  if (FolderEntry userFile; FindByListing(folder, kUserWordFile, EntryTimes::With, userFile) == 0) {
    name = userFile.name;
    modified = userFile.modified;
  }
  // A directory or a fifo of that name is a PAROLE.TXT that cannot be read.
  const bool notAFile =
      name.empty() && (folder.HoldsOtherThanAFile(kUserWordFile) ||
                       folder.HoldsOtherThanAFile(NameInLowerCase(kUserWordFile)));
  if (name == userFileName_ && modified == userFileModified_ && notAFile == userFileUnreadable_)
    return false;
  userFileName_ = name;
  userFileModified_ = modified;
  userWords_ = 0;
  skippedUserLines_ = 0;
  userFileCut_ = false;

  std::vector<StoreEntry> entries = store_->EntriesFrom(kSystemWord | kSystemName);
  std::string bytes;
  const int readError = name.empty() ? 0 : folder.Read(name, bytes, kUserFileBytes);
  // Gone between the listing and the read is only missing; any other
  // failure is told.
  userFileUnreadable_ = notAFile || (readError != 0 && readError != errors::kFileNotFound);
  const bool read = !name.empty() && readError == 0;
  if (read) {
    WordListReading reading = ReadWordList(bytes, kUserFileBytes, kUserFileLines, kUserList);
    skippedUserLines_ = reading.skipped;
    userFileCut_ = reading.cut;
    userWords_ = static_cast<int>(reading.words.size());
    for (StoreEntry& e : reading.words) entries.push_back(std::move(e));
  } else {
    userFileName_.clear();  // gone or unreadable: looked for again next time
  }
  // The old store goes before the new one is built: one at a time in memory.
  lookAhead_.reset();
  anagrams_.reset();
  index_.reset();
  ranker_.reset();
  store_.reset();
  store_ = std::make_shared<const WordStore>(std::move(entries));
  classes_.clear();
  // A new store may stand where the old one stood: its words are marked anew.
  markedStore_ = nullptr;
  return read;
}

void WordHelp::LeaveOut(const std::vector<std::string>& leftOut) {
  if (markedStore_ == store_.get() && leftOut == leftOutWords_) return;
  // Words hidden or shown since the view's search: its anagrams are not
  // the panel's any more.
  if (markedStore_ == store_.get()) soughtFor_ = LetterCounts{};
  markedStore_ = store_.get();
  leftOutWords_ = leftOut;
  leftOutMask_.clear();
  for (const std::string& word : leftOut) {
    const auto [first, last] = store_->PrefixRange(word);
    if (first == last || store_->Word(first) != word) continue;  // the first holds the prefix alone
    leftOutMask_.resize(store_->size(), 0);
    leftOutMask_[first] = 1;
  }
  scanned_ = LetterCounts{};  // the fitting words are others now
  // The look-ahead uses the words the completion rows use: any word not
  // left out, one-letter words too (E, A, O, I can finish a line).
  lookAheadFilters_.minLength = 1;
  lookAheadFilters_.leftOut = leftOutWords_;
  lookAhead_.reset();
}

bool WordHelp::EnsureLists(Folder& folder, bool refreshUserWords) {
  if (!store_) {
    LoadSystemList();
    return RefreshUserWords(folder);
  }
  if (refreshUserWords) return RefreshUserWords(folder);
  return false;
}

const std::vector<std::uint8_t>& WordHelp::Classes() {
  if (classes_.size() != store_->size()) classes_ = WordClasses(*store_, frequencies_);
  return classes_;
}

const std::shared_ptr<const AnagramIndex>& WordHelp::Index() {
  if (!index_) index_ = MakeIndex(store_, Classes(), morphology_);
  return index_;
}

PartsEngine& WordHelp::LookAhead() {
  if (!lookAhead_) lookAhead_ = std::make_unique<PartsEngine>(Index(), lookAheadFilters_);
  return *lookAhead_;
}

std::shared_ptr<AnagramSearch> WordHelp::Anagrams(Folder& folder) {
  EnsureLists(folder, true);
  if (!dictionaryPresent_ && userWords_ == 0) return nullptr;
  if (!anagrams_) anagrams_ = std::make_shared<AnagramSearch>(Index());
  return anagrams_;
}

std::shared_ptr<const AnagramIndex> WordHelp::SharedIndex(Folder& folder) {
  EnsureLists(folder, true);
  if (!dictionaryPresent_ && userWords_ == 0) return nullptr;
  return Index();
}

WordPanelContent WordHelp::Compute(Folder& folder, const WordPanelQuery& query) {
  const bool readAnew = EnsureLists(folder, query.refreshUserWords);
  if (!ranker_) {
    // A new store, or the first call: nothing scanned yet.
    ranker_ = std::make_unique<WordRanker>(*store_);
    ranker_->LeaveOut(leftOutMask_);
    // Without the frequency file every word would be of the rare class and
    // the user's own words far above them: none counts then.
    ranker_->SetClasses(frequencies_.size() > 0 ? Classes() : std::vector<std::uint8_t>{});
    scanned_ = LetterCounts{};
  }
  LeaveOut(WordsLeftOut(query.leftOut, query.rudeWords));

  WordPanelContent content;
  content.dictionaryPresent = dictionaryPresent_;
  content.userFilePresent = !userFileName_.empty();
  content.skippedUserLines = skippedUserLines_;
  content.userFileCut = userFileCut_;
  content.userFileUnreadable = userFileUnreadable_;
  content.userFileReadAnew = readAnew;
  content.frequencyNotice = FrequencyNotice(kFrequencyNoticeWidth);
  if (!dictionaryPresent_ && userWords_ == 0) {
    content.notice = dictionaryNotice_;
    return content;
  }

  const LetterCounts residue = LetterCounts::Of(query.residue);
  if (residue.total == 0) return content;
  if (residue.n != scanned_.n) {
    ranker_->Scan(residue);
    scanned_ = residue;
  }
  content.signal = ResidueSignal(residue, ranker_->Summary());
  if (query.cursorInsideWord) {
    content.notice = kInsideWord;
    return content;
  }
  if (!AllCapitals(query.prefix)) return content;
  ListWords(query, content);
  // Too long a residue is not searched here: the view (F3) has the time.
  content.completionsFinished = residue.total <= kMaxCompletionLetters;
  if (query.wantCompletions && query.prefix.empty() && residue.total <= kMaxCompletionLetters &&
      !NoWayToUseUp(residue, ranker_->Summary())) {
    Complete(residue, content);
  }
  return content;
}

void WordHelp::ListWords(const WordPanelQuery& query, WordPanelContent& content) {
  const int page = std::max(query.page, 0);
  const int count = ranker_->Rank(query.prefix, (page + 1) * kWordsPerPage, &LookAhead());
  content.count = count;
  content.pages = (count + kWordsPerPage - 1) / kWordsPerPage;
  content.page = std::min(page, std::max(content.pages - 1, 0));
  const int first = content.page * kWordsPerPage;
  for (int r = first; r < std::min(count, first + kWordsPerPage); ++r) {
    const std::uint32_t i = ranker_->Ranked(r);
    WordPanelEntry entry;
    entry.word = store_->Shown(i);
    entry.adds = std::string(store_->Word(i).substr(query.prefix.size()));
    entry.userWord = store_->IsUserWord(i);
    entry.name = store_->IsName(i);
    content.words.push_back(std::move(entry));
  }
}

void WordHelp::Complete(const LetterCounts& residue, WordPanelContent& content) {
  AnagramSnapshot found;
  // The view's search on the same residue, ended by itself, ranked them
  // all: its best two.
  if (anagrams_ && soughtFor_.total > 0 && soughtFor_.n == residue.n) {
    found = anagrams_->Snapshot(0, 2);
    if (found.state != SearchState::Finished && found.state != SearchState::Capped) found = {};
  }
  if (found.state == SearchState::Idle)
    found = PanelCompletions(LookAhead(), residue, leftOutWords_);
  content.completionsFinished = found.state == SearchState::Finished;
  for (const auto& words : found.anagrams) {
    std::string text;
    for (const std::string& w : words) {
      if (!text.empty()) text += ' ';
      text += w;
    }
    content.completions.push_back(std::move(text));
  }
}

AnagramSnapshot PanelCompletions(PartsEngine& panel, const LetterCounts& residue,
                                 std::vector<std::string> leftOut) {
  AnagramFilters filters;
  filters.minLength = 1;
  filters.leftOut = std::move(leftOut);
  AnagramLimits limits;
  limits.steps = kCompletionSteps;
  return panel.Best(residue, filters, limits, 2);
}

void SetGap(WordPanelQuery& query, std::string_view workLine, std::size_t gap) {
  if (gap > workLine.size()) gap = workLine.size();
  std::size_t start = gap;
  while (start > 0 && IsCapitalLetter(workLine[start - 1])) --start;
  query.prefix = std::string(workLine.substr(start, gap - start));
  query.cursorInsideWord = gap > 0 && gap < workLine.size() && IsCapitalLetter(workLine[gap - 1]) &&
                           IsCapitalLetter(workLine[gap]);
}
