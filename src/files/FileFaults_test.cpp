// SPDX-License-Identifier: MIT
// A full disk, a write-protected folder, a refused name and a failing close
// while saving, appending, rewriting and exporting: the failure is shown,
// every file stays as it was, no temporary file is left (the folder's
// contents are compared whole), the list stays in memory and the program
// goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "files/AnaFlows.h"
#include "files/TextExport.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

const std::string kFile = "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n\"TERMA ACITO\"\r\n";

std::map<std::string, std::string> Contents(const ProgramHarness& rig) {
  std::map<std::string, std::string> all;
  for (const std::string& name : rig.dir.Names()) all[name] = rig.dir.Read(name);
  return all;
}

// A list of two entries that belongs to PROVA.ANA, beside another file.
void Prepare(ProgramHarness& rig) {
  rig.Write("PROVA.ANA", kFile);
  rig.Write("altro.ana", "\"CIAO\"\r\n");
  rig.program.list.SetPhrase("ROMA E CITTA");
  rig.program.list.Add("AMICA TORTE");
  rig.program.list.Add("TERMA ACITO");
  rig.state().sourcePhrase = "ROMA E CITTA";
  rig.state().fileCount = 2;
  rig.state().fileName = "prova.ana";
  rig.state().fileContent = kFile;
  rig.state().fileState = FileState::PhraseSaved;
  rig.state().listState = ListState::ListUnchanged;
  rig.program.pending.text = "CIAO + RTTAME";
}

enum class Operation { Save, Append, Rewrite, Export };

// Runs the operation; true when the program was still running at the end.
bool Perform(ProgramHarness& rig, Operation op) {
  switch (op) {
    case Operation::Save:
      // "Salva la frase in un file" on the phrase screen, with a phrase in no file.
      rig.state().fileState = FileState::NotSaved;
      rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
      rig.Type("nuovo").Keys({keys::kEnter, Key::Char('x')});
      return rig.RunFrom(ScreenId::PhraseScreen);
    case Operation::Append:
      rig.Keys({Key::Char('x')});
      return rig.Call(AppendToListAndFile);
    case Operation::Rewrite:
      rig.Keys({Key::Char('x')});
      return rig.Call([](Program& p) { EXPECT_FALSE(RewriteAnaFile(p, 1)); });
    case Operation::Export:
      rig.Keys({Key::Char('x')});
      return rig.Call(ExportListAsText);
  }
  return false;
}

TEST(FileFaults, AFailedWriteLosesNothingAndTheProgramGoesOn) {
  const struct {
    Fault fault;
    Operation op;
    const char* message;
  } cases[] = {
      {Fault::DiskFull, Operation::Save, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {Fault::DiskFull, Operation::Append, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {Fault::DiskFull, Operation::Rewrite, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {Fault::DiskFull, Operation::Export, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {Fault::ReadOnly, Operation::Save, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {Fault::ReadOnly, Operation::Append, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {Fault::ReadOnly, Operation::Rewrite, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {Fault::ReadOnly, Operation::Export, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {Fault::BadName, Operation::Save, "ERRORE n. 64: nome non valido !! Premi un tasto"},
      {Fault::BadName, Operation::Rewrite, "ERRORE n. 64: nome non valido !! Premi un tasto"},
      {Fault::BadName, Operation::Export, "ERRORE n. 64: nome non valido !! Premi un tasto"},
      // Every byte written and flushed, and then the close fails: the new
      // file is not used, so file and list still agree.
      {Fault::CloseFails, Operation::Save,
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {Fault::CloseFails, Operation::Append,
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {Fault::CloseFails, Operation::Rewrite,
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {Fault::CloseFails, Operation::Export,
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.message) + " in operation " + std::to_string(static_cast<int>(c.op));
    ProgramHarness rig;
    Prepare(rig);
    const auto before = Contents(rig);
    rig.folder.fault = c.fault;
    const bool running = Perform(rig, c.op);
    const std::vector<std::string> slots = rig.program.list.Slots();
    const FileState fileState = rig.state().fileState;
    EXPECT_TRUE(running) << what;
    EXPECT_TRUE(rig.terminal.EverShowed(1, c.message)) << what;
    EXPECT_EQ(Contents(rig), before) << what;
    EXPECT_EQ(rig.program.list.Count(), 2) << what;
    EXPECT_EQ(slots[1], "AMICA TORTE") << what;
    EXPECT_EQ(rig.state().listState, ListState::ListUnchanged) << what;
    EXPECT_EQ(rig.state().fileCount, 2) << what;
    EXPECT_EQ(fileState, c.op == Operation::Save ? FileState::NotSaved : FileState::PhraseSaved)
        << what;
    EXPECT_EQ(rig.program.shellLine, "") << what;
    if (c.op == Operation::Save) {
      // As after a cancelled name entry: the phrase screen again, still
      // offering the save.
      EXPECT_EQ(rig.Row(20), "   Salva la frase in un file") << what;
    }
  }
}

// Each failure names its number and says in a few words what happened, on
// row 1 alone, whatever the flow that met it.
TEST(FileFaults, TheErrorLineSaysWhatHappened) {
  const struct {
    int number;
    Operation op;
    const char* message;
  } cases[] = {
      {57, Operation::Save, "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {61, Operation::Append, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {64, Operation::Rewrite, "ERRORE n. 64: nome non valido !! Premi un tasto"},
      {67, Operation::Export, "ERRORE n. 67: troppi file aperti !! Premi un tasto"},
      {70, Operation::Save, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {75, Operation::Append, "ERRORE n. 75: errore del sistema !! Premi un tasto"},
      {57, Operation::Rewrite, "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {75, Operation::Export, "ERRORE n. 75: errore del sistema !! Premi un tasto"},
  };
  for (const auto& c : cases) {
    ProgramHarness rig;
    Prepare(rig);
    rig.folder.fault = Fault::Number;
    rig.folder.errorNumber = c.number;
    EXPECT_TRUE(Perform(rig, c.op)) << c.message;
    const auto shown =
        std::find_if(rig.terminal.shown.begin(), rig.terminal.shown.end(),
                     [&](const TextScreen& s) { return s.RowTrimmed(1) == c.message; });
    ASSERT_NE(shown, rig.terminal.shown.end()) << c.message;
    EXPECT_EQ(shown->At(1, 1).fg, colors::kLightGreen + colors::kBlink)
        << c.message;  // the message line's colours
    EXPECT_EQ(shown->At(1, 1).bg, colors::kRed) << c.message;
    EXPECT_EQ(shown->At(2, 1).bg, colors::kBlack) << c.message;  // nothing ran on to row 2
  }
}

// Started in a folder that cannot be written: the phrase typed, the first
// save says why it failed, and once the folder can be written the same
// phrase is saved.
TEST(FileFaults, AFolderThatCannotBeWrittenIsNamedAtTheFirstSave) {
  ProgramHarness rig;
  rig.folder.fault = Fault::ReadOnly;
  rig.Keys({keys::kEnter}).Type("Roma \x8A citt\x85").Keys({keys::kEnter});
  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  rig.Type("roma").Keys({keys::kEnter, Key::Char('x')});
  EXPECT_TRUE(rig.Run());
  EXPECT_TRUE(rig.terminal.EverShowed(1, "ERRORE n. 70: permesso negato !! Premi un tasto"));
  EXPECT_TRUE(rig.dir.Names().empty());
  // The phrase screen again, the phrase kept and its save still offered.
  EXPECT_EQ(rig.state().sourcePhrase, "ROMA E CITTA");
  EXPECT_EQ(rig.Row(12), "ROMA E CITTA");
  EXPECT_EQ(rig.Row(20), "   Salva la frase in un file");
  rig.folder.fault = Fault::None;
  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  rig.Type("roma").Keys({keys::kEnter, Key::Char('x')});
  EXPECT_TRUE(rig.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(rig.Read("roma.ana"), "\"ROMA E CITTA\"\r\n");
}

}  // namespace

namespace {

// The same on a real write-protected folder (root writes into one anyway).
TEST(FileFaults, ARealWriteProtectedFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  ProgramHarness rig;
  Prepare(rig);
  const auto before = Contents(rig);
  ASSERT_EQ(chmod(rig.dir.path().c_str(), 0555), 0);
  for (const Operation op : {Operation::Save, Operation::Export}) {
    rig.terminal.shown.clear();
    EXPECT_TRUE(Perform(rig, op));
    EXPECT_TRUE(rig.terminal.EverShowed(1, "ERRORE n. 70: permesso negato !! Premi un tasto"));
  }
  chmod(rig.dir.path().c_str(), 0755);
  EXPECT_EQ(Contents(rig), before);
  EXPECT_EQ(rig.program.list.Count(), 2);
}

}  // namespace
