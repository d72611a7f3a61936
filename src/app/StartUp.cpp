// SPDX-License-Identifier: MIT
#include <string_view>
#include <vector>

#include "app/Screens.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "files/AnaNames.h"
#include "files/WorkRecovery.h"
#include "kit/Kit.h"
#include "words/WordHelp.h"

namespace {

// One listing of the folder serves both the count of the .ANA files and,
// when the program keeps its work, the look for the work of ended runs.
int ListAtStart(Program& p) {
  WorkKeeping& k = p.keeping;
  const bool keeping = static_cast<bool>(k.keep);
  std::vector<FolderEntry> entries;
  const int err = p.folder.List(
      entries,
      [&](std::string_view name) {
        return IsAnaFileName(name) || (keeping && IsRecoveryFileName(name));
      },
      EntryTimes::Without);
  int count = 0;
  k.found.clear();
  for (FolderEntry& e : entries) {
    if (IsAnaFileName(e.name)) {
      ++count;
    } else {
      k.found.push_back(std::move(e.name));
    }
  }
  k.listedAtStart = keeping && err == 0;
  p.state.fileCount = count;
  return err;
}

}  // namespace

ScreenId StartUp(Program& p) {
  if (const int err = ListAtStart(p)) ReportError(p, err, ErrorContext::StartUp);
  p.random.Seed(p.clock.SecondsSinceMidnight());
  // The word list is read and made ready while the user types the phrase:
  // the first F2 or F3 finds it ready.
  if (!p.words) p.words = std::make_shared<WordHelp>();
  p.words->PrepareInBackground();
  p.con.screen.Clear();
  p.con.clearWidth = BlankWidth::Cols80;
  // Work that another run left unsaved comes first, where it is kept.
  return p.keeping.keep ? ScreenId::Recovery : ScreenId::MainMenu;
}

ScreenId RestartProgram(Program& p) {
  p.con.screen.Clear();
  p.state = ProgramState{};
  p.list = AnagramList{};
  p.pending = PendingAnagram{};
  p.bench = WorkbenchState{};
  p.con.statusLineCovered = false;
  p.con.clearWidth = BlankWidth::Cols80;
  return StartUp(p);
}

ScreenId GoodbyeScreen(Program& p) {
  TextScreen& s = p.con.screen;
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Clear();
  const std::string_view goodbye = "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!     ";
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine(goodbye);
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Beep();
  p.shellLine = goodbye;
  p.exitStatus = 0;
  return ScreenId::End;
}
