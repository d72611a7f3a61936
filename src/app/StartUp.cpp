// SPDX-License-Identifier: MIT
#include "app/Screens.h"
#include "core/ErrorReport.h"
#include "core/Program.h"
#include "files/AnaNames.h"
#include "kit/Kit.h"
#include "words/WordHelp.h"

ScreenId StartUp(Program& p) {
  int count = 0;
  if (const int err = CountAnaFiles(p.folder, count)) ReportError(p, err, ErrorContext::StartUp);
  p.state.fileCount = count;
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

// The state is emptied before StartUp runs, because StartUp writes the new file count into it and
// a later reset would lose that count. p.keeping is left alone, so a restart can lead to the
// recovery screen too.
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
