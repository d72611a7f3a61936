// SPDX-License-Identifier: MIT
// The whole program on a scripted terminal, in a real temporary folder,
// driven by keys the input picks, with the folder's faults switched on and
// off and files changed behind the program's back at points the input
// picks too. At every key wait:
// - no temporary file of the program's is left in the folder;
// - while the list belongs to a file, that file holds exactly the bytes the
//   program last read or wrote there, and they read back to the list;
// - nothing outside the folder has changed, and the symbolic link in the
//   folder is still the link it was;
// - every recovery file of the unsaved work reads as a whole one.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "files/AnaFile.h"
#include "files/FolderOps.h"
#include "files/RecoveryFile.h"
#include "files/WorkRecovery.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "support/FaultyFolder.h"
#include "support/FixedClock.h"
#include "support/ScriptedTerminal.h"
#include "support/WholeFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kOutside = "\"ROMA\"\r\n\"AMOR\"\r\n";
const std::string kForeign = "\"CASA\"\r\n\"SACA\"\r\n";

void Fail(const std::string& what) {
  std::fprintf(stderr, "program_fuzz: %s\n", what.c_str());
  std::abort();
}

// A step of the script: a key, a fault switched on (or off), or another
// program writing over the current file.
struct SetFault {
  Fault fault;
};
struct ChangeBehindTheBack {};
using Step = std::variant<Key, SetFault, ChangeBehindTheBack>;

const Key kSpecial[] = {
    keys::kEnter, keys::kEsc, keys::kBackspace, keys::kCtrlEnter, keys::kLeft,
    keys::kRight, keys::kUp,  keys::kDown,      keys::kDel,       keys::kIns,
    keys::kHome,  keys::kEnd, keys::kPgUp,      keys::kPgDn,      keys::kF1,
    keys::kF2,    keys::kTab, keys::kShiftTab,  keys::kCtrlLeft,  keys::kCtrlRight,
};
const Fault kFaults[] = {Fault::None,    Fault::DiskFull,   Fault::ReadOnly,
                         Fault::BadName, Fault::CloseFails, Fault::Number};
// The keys most bytes stand for: the ones that move through the menus and
// build ROMA's anagrams.
const Key kCommon[] = {keys::kEnter,   keys::kDown,    keys::kUp,      keys::kEsc,   Key::Char('A'),
                       Key::Char('M'), Key::Char('O'), Key::Char('R'), keys::kSpace, keys::kDel};

Step StepFor(std::uint8_t b) {
  if (b < 20) return kSpecial[b];
  if (b < 26) return SetFault{kFaults[b - 20]};
  if (b == 26) return ChangeBehindTheBack{};
  if (b == 27) return Key::Char('$');
  if (b < 54) return Key::Char(static_cast<char>('A' + (b - 28)));
  if (b < 80) return Key::Char(static_cast<char>('a' + (b - 54)));
  if (b < 90) return Key::Char(static_cast<char>('0' + (b - 80)));
  if (b == 90) return Key::Char('\x8A');  // è
  if (b == 91) return Key::Char('.');
  return kCommon[(b - 92) % 10];
}

struct Run;

// Reads the script; checks the folder at every key wait.
class FuzzTerminal : public Terminal {
 public:
  explicit FuzzTerminal(Run& run) : run_(run) {}
  std::deque<Step> steps;
  Key ReadKey(const TextScreen&) override;

 private:
  Run& run_;
};

struct Run {
  fs::path root;
  fs::path work;
  fs::path outside;
  DiskFolder disk;
  FaultyFolder folder;
  FixedClock clock;
  FuzzTerminal terminal;
  Program program;
  // While the list belongs to a file that another program wrote over, and
  // the program has not yet noticed, the file and the list differ by design.
  std::string changedName;
  std::string changedContent;

  explicit Run(const fs::path& rootIn)
      : root(rootIn),
        work(root / "w"),
        outside(root / "fuori"),
        disk((fs::create_directory(work), work.string())),
        folder(disk),
        terminal(*this),
        program(terminal, folder, clock, ProgramFileFlows()) {
    folder.errorNumber = errors::kOther;
    program.keeping = ProgramWorkKeeping();
    fs::create_directory(outside);
    WriteWhole(outside / "vero.ana", kOutside);
    WriteWhole(work / "c.ana", kOutside);
    WriteWhole(work / "x.ana", "\"CASA\"\r\n\"SACA\"\r");
    WriteWhole(work / "rotto.ana", "\"ROMA\"\r\n\"NON VA\"\r\n");
    fs::create_directory(work / "~tmp");
    fs::create_symlink(outside / "vero.ana", work / "l.ana");
  }

  void ChangeCurrentFile() {
    const ProgramState& st = program.state;
    std::string actual;
    if (st.fileState == FileState::NotSaved || FindFile(disk, st.fileName, actual) != 0) return;
    WriteWhole(work / actual, kForeign);
    changedName = st.fileName;
    changedContent = st.fileContent;
  }

  void Check() {
    for (const auto& e : fs::directory_iterator(work)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("~tmp.", 0) == 0 && e.is_regular_file()) Fail("temporary file left: " + name);
      RecoveryRecord kept;
      if (IsRecoveryFileName(name) && !ParseRecovery(ReadWhole(e.path()), kept))
        Fail("a recovery file that does not read: " + name);
    }
    if (!fs::is_symlink(work / "l.ana")) Fail("the link was replaced");
    if (ReadWhole(outside / "vero.ana") != kOutside) Fail("a file outside the folder changed");
    const auto count = [](const fs::path& dir) {
      return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    };
    if (count(outside) != 1 || count(root) != 2) Fail("something was made outside the folder");
    const ProgramState& st = program.state;
    if (st.fileState == FileState::NotSaved) return;
    if (st.fileName == changedName && st.fileContent == changedContent) return;
    std::string actual;
    if (FindFile(disk, st.fileName, actual) != 0) Fail("the list's file is gone: " + st.fileName);
    std::string bytes;
    if (disk.Read(actual, bytes, kMaxAnaFileBytes) != 0) Fail("the list's file is unreadable");
    if (bytes != st.fileContent) Fail("the list's file is not what the program wrote there");
    std::vector<std::string> slots;
    if (!ParseAnaFile(bytes, slots)) Fail("the list's file does not load");
    if (slots != program.list.Slots()) Fail("the list and its file differ");
  }
};

Key FuzzTerminal::ReadKey(const TextScreen&) {
  run_.Check();
  while (!steps.empty()) {
    Step step = std::move(steps.front());
    steps.pop_front();
    if (auto* key = std::get_if<Key>(&step)) return std::move(*key);
    if (auto* fault = std::get_if<SetFault>(&step)) {
      run_.folder.fault = fault->fault;
    } else {
      run_.ChangeCurrentFile();
    }
  }
  throw KeysExhausted{};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The word help reads the small list the tests use, not the system's.
  setenv("PERMUTAPAROLE_DICT", PP_FIXTURES_DIR "/italian-small.txt", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string pattern = (fs::temp_directory_path() / "pp-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("no temporary folder");
  const fs::path root = pattern;
  {
    Run run(root);
    for (std::size_t i = 0; i < size; ++i) run.terminal.steps.push_back(StepFor(data[i]));
    try {
      RunScreens(run.program, ScreenId::StartUp);
    } catch (const KeysExhausted&) {
    }
    run.folder.fault = Fault::None;
    run.Check();
  }
  fs::remove_all(root);
  return 0;
}
