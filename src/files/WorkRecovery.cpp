// SPDX-License-Identifier: MIT
#include "files/WorkRecovery.h"

#include <algorithm>
#include <vector>

#include "core/ErrorReport.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "core/WorkLineText.h"
#include "files/AnaFile.h"
#include "kit/ErrorDisplay.h"

namespace {

constexpr std::string_view kRecoveryPrefix = "~recupero.";
constexpr std::string_view kSetAsidePrefix = "~recupero-danneggiato.";
constexpr int kSetAsideAttempts = 100;

// The phrase the work is on: a file's own phrase while the list belongs to
// one (a file just loaded has not reached sourcePhrase yet), else the one
// typed.
const std::string& WorkPhrase(const Program& p) {
  if (p.state.fileState != FileState::NotSaved && !p.list.Phrase().empty()) return p.list.Phrase();
  return p.state.sourcePhrase;
}

// What the user could let go and then change again: the phrase, the list
// and the workbench's line, wherever the program stands.
std::string WorkSignature(const Program& p) {
  std::string sig = WorkPhrase(p);
  for (int k = 1; k <= p.list.Count(); ++k) sig += '\n' + p.list.Entry(k);
  sig += '\n';
  sig += p.bench.workLine;
  return sig;
}

// The workbench's line as the list would hold it: a whole anagram once
// every letter is placed, else a partial with its residue.
std::string LineAsEntry(const WorkbenchState& b) {
  const std::string work = ToAnagramText(b.workLine);
  if (b.lettersPlaced == b.targetLetters) return work;
  return JoinPartial(work, StripSpaces(b.residue));
}

// A line on the workbench, or one shown on the result screen, that the list
// does not hold yet.
bool LineNotInList(const Program& p) {
  if (p.bench.workLine.empty()) return false;
  const std::string entry = LineAsEntry(p.bench);
  for (int k = 1; k <= p.list.Count(); ++k)
    if (p.list.Entry(k) == entry) return false;
  return true;
}

bool ListInItsFile(const Program& p) {
  std::vector<std::string> slots;
  if (!ParseAnaFile(p.state.fileContent, slots)) return false;
  return slots == p.list.Slots();
}

int WriteOwnFile(Program& p, const std::string& bytes) {
  WorkKeeping& k = p.keeping;
  const std::string name = RecoveryFileName(k.self.pid);
  std::string temp;
  int err = p.folder.WriteTemp(bytes, temp);
  if (!err) err = p.folder.RenameReplace(temp, name);
  if (err && !temp.empty()) p.folder.Remove(temp);
  if (err) return err;
  k.fileName = name;
  // Held as long as this program runs: another start sees it at work,
  // whatever its process number says there.
  p.folder.HoldLock(name);
  return 0;
}

void RemoveOwnFile(Program& p) {
  WorkKeeping& k = p.keeping;
  if (k.fileName.empty()) return;
  const int err = p.folder.Remove(k.fileName);
  if (err == 0 || err == errors::kFileNotFound) {
    k.fileName.clear();
    p.folder.HoldLock({});
  }
  k.written.clear();
}

// A list in no file is taken back where it is seen and can be saved: the
// result screen, with its count and the list's menu, showing the last
// anagram added as after "Aggiungi alla lista".
void ShowLastEntry(Program& p) {
  const std::string& last = p.list.Entry(p.list.Count());
  p.pending = PendingAnagram{};
  p.pending.text = last;
  if (last.find('+') == std::string::npos) return;
  const PartialParts parts = SplitPartial(last);
  p.pending.isPartial = true;
  p.pending.workText = parts.workText;
  p.pending.residueText = parts.residueText;
}

}  // namespace

std::string RecoveryFileName(long pid) {
  return std::string(kRecoveryPrefix) + std::to_string(pid);
}

bool IsRecoveryFileName(std::string_view name) {
  if (name.substr(0, kRecoveryPrefix.size()) != kRecoveryPrefix) return false;
  name.remove_prefix(kRecoveryPrefix.size());
  return !name.empty() && name.size() <= 10 &&
         name.find_first_not_of("0123456789") == std::string_view::npos;
}

bool HasUnsavedWork(const Program& p) {
  const WorkPlace place = p.keeping.place;
  if (place == WorkPlace::None || WorkPhrase(p).empty()) return false;
  if (place == WorkPlace::Workbench && LineNotInList(p)) return true;
  if (p.state.fileState == FileState::NotSaved) return true;
  return !ListInItsFile(p);
}

RecoveryRecord RecordOfWork(const Program& p) {
  RecoveryRecord r;
  r.owner = p.keeping.self;
  r.phrase = WorkPhrase(p);
  for (int k = 1; k <= p.list.Count(); ++k) r.entries.push_back(p.list.Entry(k));
  if (p.state.fileState != FileState::NotSaved) r.fileName = p.state.fileName;
  r.fileState = r.fileName.empty() ? FileState::NotSaved : p.state.fileState;
  r.listState = p.state.listState;
  r.fileSum = r.fileName.empty() ? 0 : Fnv1a64(p.state.fileContent);
  r.place = WorkPlace::PhraseScreen;
  // A line the list holds already (the anagram just added, on the result
  // screen) is kept as the list alone.
  if (p.keeping.place == WorkPlace::Workbench && (p.bench.workLine.empty() || LineNotInList(p))) {
    r.place = WorkPlace::Workbench;
    r.bench = SnapshotOf(p.bench);
    r.bench.residueSorted = false;  // the green of a fresh sort is not kept
    r.showSourcePhrase = p.bench.showSourcePhrase;
  }
  return r;
}

void KeepWorkInFile(Program& p) {
  WorkKeeping& k = p.keeping;
  if (!HasUnsavedWork(p)) {
    k.letGoOf.clear();
    RemoveOwnFile(p);
    return;
  }
  const std::string signature = WorkSignature(p);
  if (!k.letGoOf.empty()) {
    if (signature == k.letGoOf) return;
    k.letGoOf.clear();
  }
  RecoveryRecord r = RecordOfWork(p);
  RecoveryRecord check;
  // A workbench that does not hold the phrase's letters (a phrase edited
  // under it) is not one to go back to: the phrase's screen is.
  if (!ParseRecovery(RecoveryBytes(r), check) && r.place == WorkPlace::Workbench) {
    r.place = WorkPlace::PhraseScreen;
    r.bench = WorkbenchWork{};
    r.showSourcePhrase = false;
  }
  const std::string work = RecoveryBytes(r);  // without the time it was written
  if (work == k.written && !k.fileName.empty()) return;
  if (!ParseRecovery(work, check)) return;  // never a file the next start would refuse
  r.date = p.clock.Date();
  r.time = p.clock.TimeOfDay();
  // A failure is told once for each kind; the work is still in memory,
  // and the next change tries again.
  const int err = WriteOwnFile(p, RecoveryBytes(r));
  if (err == 0) {
    k.written = work;
    k.failureTold = 0;
    return;
  }
  if (err == k.failureTold || k.ending) return;
  k.failureTold = err;
  ShowRowOneMessage(p.con, ErrorLine(err) + " Premi un tasto");
}

void LetWorkGoFromFile(Program& p) {
  p.keeping.letGoOf = WorkSignature(p);
  RemoveOwnFile(p);
}

namespace {

// The recovery files to look at: those the start's listing found, the
// first time; the folder listed anew after that.
std::vector<std::string> RecoveryFilesToLookAt(Program& p) {
  WorkKeeping& k = p.keeping;
  std::vector<std::string> names;
  if (k.listedAtStart) {
    k.listedAtStart = false;
    names = std::move(k.found);
    k.found.clear();
  } else {
    std::vector<FolderEntry> entries;
    if (p.folder.List(entries, IsRecoveryFileName, EntryTimes::Without) != 0) return {};
    for (FolderEntry& e : entries) names.push_back(std::move(e.name));
  }
  // A file under this program's own name (its process number reused after
  // a reboot) comes first: this program's own work would write over it.
  const std::string own = RecoveryFileName(p.keeping.self.pid);
  std::stable_partition(names.begin(), names.end(), [&](const std::string& n) { return n == own; });
  return names;
}

// The process number of a recovery file's name (at most ten digits).
long NameNumber(const std::string& name) {
  long n = 0;
  for (const char c : std::string_view(name).substr(kRecoveryPrefix.size())) n = n * 10 + (c - '0');
  return n;
}

// The ended work a file holds, if it is one: a file that went away meanwhile
// or belongs to a copy still at work is none.
std::optional<EndedWork> EndedWorkIn(Program& p, const std::string& name) {
  if (name == p.keeping.fileName) return std::nullopt;
  std::string bytes;
  const int err = p.folder.Read(name, bytes, kMaxRecoveryBytes);
  if (err == errors::kFileNotFound) return std::nullopt;
  // A file that cannot be read may be a running copy's of another user:
  // only one whose process number no process has is told and set aside.
  if (err != 0 && StampOf(NameNumber(name)).started != 0) return std::nullopt;
  RecoveryRecord r;
  if (err != 0 || !ParseRecovery(bytes, r)) return EndedWork{name, std::nullopt};
  // A copy of the program still at work: it holds its file's lock (in
  // another process namespace too), or its process runs.
  if (p.folder.LockHeldElsewhere(name) || IsRunning(r.owner)) return std::nullopt;
  return EndedWork{name, r};
}

}  // namespace

std::optional<EndedWork> FindEndedWork(Program& p) {
  const std::vector<std::string> names = RecoveryFilesToLookAt(p);
  std::optional<EndedWork> first;
  std::vector<std::string> ended;
  for (const std::string& name : names) {
    std::optional<EndedWork> work = EndedWorkIn(p, name);
    if (!work) continue;
    // Kept for the next look, which need not list the folder again: the
    // file dealt with by then is gone, or set aside.
    ended.push_back(name);
    if (first) {
      ++first->waiting;
    } else {
      first = std::move(work);
    }
  }
  p.keeping.found = std::move(ended);
  p.keeping.listedAtStart = first.has_value();
  return first;
}

ScreenId TakeBackWork(Program& p, const EndedWork& found) {
  const RecoveryRecord& r = *found.record;
  ProgramState& st = p.state;
  p.list.Clear();
  p.list.SetPhrase(r.phrase);
  for (const std::string& e : r.entries) p.list.Add(e);
  st.sourcePhrase = r.phrase;
  st.listState = r.listState;
  st.fileState = r.fileState;
  st.fileName = r.fileName;
  st.fileContent.clear();
  if (r.fileState != FileState::NotSaved) {
    std::vector<std::string> slots;
    std::string bytes;
    if (ReadAnaFile(p.folder, r.fileName, slots, bytes) == 0 && Fnv1a64(bytes) == r.fileSum) {
      st.fileContent = std::move(bytes);
    } else {
      // The file is not the one the work was done on.
      st.fileState = FileState::NotSaved;
    }
  }
  p.bench = WorkbenchState{};
  p.keeping.place = r.place;
  if (r.place == WorkPlace::Workbench) {
    WorkbenchState& b = p.bench;
    Restore(b, r.bench);
    b.showSourcePhrase = r.showSourcePhrase;
    b.targetLetters = static_cast<int>(StripSpaces(r.phrase).size());
  }
  // Ours first, then the ended program's: the work is never in no file.
  p.keeping.letGoOf.clear();
  KeepWorkInFile(p);
  if (found.name != p.keeping.fileName) p.folder.Remove(found.name);
  if (r.place == WorkPlace::Workbench) return ScreenId::RedrawWorkbench;
  if (st.fileState != FileState::NotSaved) return ScreenId::LoadedFileScreen;
  if (p.list.Count() == 0) return ScreenId::PhraseScreen;
  ShowLastEntry(p);
  return ScreenId::ResultScreen;
}

int RemoveEndedWork(Program& p, const EndedWork& found) {
  return p.folder.Remove(found.name);
}

std::string SetEndedWorkAside(Program& p, const EndedWork& found) {
  const std::string number = found.name.substr(kRecoveryPrefix.size());
  for (int attempt = 0; attempt < kSetAsideAttempts; ++attempt) {
    std::string name = std::string(kSetAsidePrefix) + number;
    // Appended, not joined with +: GCC 12 at -O3 warns falsely (-Wrestrict)
    // on the insert that a literal + std::string inlines.
    if (attempt > 0) name.append(".").append(std::to_string(attempt));
    const int err = p.folder.RenameNoReplace(found.name, name);
    if (err == 0) return name;
    if (err != errors::kFileExists) return {};
  }
  return {};
}
