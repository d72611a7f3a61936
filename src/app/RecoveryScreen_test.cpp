// SPDX-License-Identifier: MIT
// The unsaved work kept in the folder's recovery file while the program
// runs, and the screen that offers it back at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "app/ProgramFileFlows.h"
#include "core/TextOps.h"
#include "files/AnaFile.h"
#include "files/RecoveryFile.h"
#include "files/WorkRecovery.h"
#include "platform/Key.h"
#include "support/KeepingHarness.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// The keys run out while the message on row 20 waits for one, so what is read back was written
// before the user could answer it. The anagram is in the list by then, and the place kept is the
// phrase screen, not the workbench.
TEST(WorkKeeping, AnAddedAnagramIsKeptBeforeTheScreenSaysSo) {
  KeepingHarness h;
  h.Phrase("ROMA");
  h.program.pending = {false, "AMOR", "", ""};
  h.Keys({keys::kEnter});  // "Crea lista anagrammi"
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  ASSERT_EQ(h.Row(20), "   Lista aggiornata ! Premi un tasto");
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->phrase, "ROMA");
  EXPECT_EQ(kept->entries, std::vector<std::string>{"AMOR"});
  EXPECT_EQ(kept->place, WorkPlace::PhraseScreen);
  EXPECT_EQ(kept->date, "12-24-2026");
  EXPECT_EQ(kept->time, "09:05:03");
  EXPECT_EQ(kept->owner, ThisProcess());
}

// Typing alone writes nothing; a pause writes the line as it stands at that moment. C, pause, I, T
// leaves "C" in the file while the workbench already holds "CIT".
TEST(WorkKeeping, TheWorkbenchIsKeptAtAPauseAndNotAtEveryKey) {
  KeepingHarness h;
  h.Phrase("ROMA CITTA");
  h.Keys({Key::Char('c')});
  h.terminal.Pause();
  h.Keys({Key::Char('i'), Key::Char('t')});
  ASSERT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  ASSERT_EQ(h.program.bench.workLine, "CIT");
  auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->place, WorkPlace::Workbench);
  EXPECT_EQ(kept->bench.workLine, "C") << "the line of the last pause";
  EXPECT_EQ(kept->bench.cursorIndex, 1);

  // This pause comes before the last T, so the file gets "CIT" although the run ends with one more
  // letter typed.
  h.terminal.Pause();
  h.Keys({Key::Char('t')});
  ASSERT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
  kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bench.workLine, "CIT");
  EXPECT_EQ(StripSpaces(kept->bench.residue), "ROMATA");
}

// Two ways for the recovery file to go: the work reaches a .ANA file, or the user leaves through
// the goodbye screen. In both halves the file is first seen to exist, so that its absence
// afterwards means it was removed.
TEST(WorkKeeping, ASavedPhraseAndTheGoodbyeLeaveNoRecoveryFile) {
  KeepingHarness h;
  h.Phrase("ROMA");
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_TRUE(h.Kept()) << "a phrase in no file is kept";
  // "Salva la frase in un file", the name roma.
  h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  h.Type("roma\r");
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  ASSERT_TRUE(h.Exists("roma.ana"));
  EXPECT_FALSE(h.Exists(h.Own())) << "all the work is in roma.ana";

  // A second harness, so that the phrase is again in no file when the goodbye comes.
  KeepingHarness again;
  again.Phrase("ROMA");
  ASSERT_TRUE(again.RunFrom(ScreenId::PhraseScreen));
  ASSERT_TRUE(again.Exists(again.Own()));
  // False because the program has ended by itself; the other runs stop at a key wait with no keys
  // left.
  EXPECT_FALSE(again.RunFrom(ScreenId::Goodbye));
  EXPECT_FALSE(again.Exists(again.Own()));
}

// A list in its file is saved work: only the workbench's line is kept, and
// once the anagram went to list and file nothing is left to keep.
TEST(WorkKeeping, AListInItsFileIsKeptOnlyForTheWorkbenchLine) {
  KeepingHarness h;
  h.Write("roma.ana", AnaFileBytes({"ROMA", "RAMO"}));
  h.state().fileCount = 1;
  h.Type("roma\r");
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadAnaFile));
  // The first line of the file is the phrase, ROMA; only RAMO counts as an entry of the list.
  ASSERT_EQ(h.list().Count(), 1);
  EXPECT_FALSE(h.Exists(h.Own())) << "a list just loaded is in its file";

  h.Keys({keys::kEnter, Key::Char('a'), Key::Char('m')});  // "Anagramma la frase"
  h.terminal.Pause();
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bench.workLine, "AM");
  EXPECT_EQ(kept->fileName, "roma.ana");
  EXPECT_EQ(kept->fileState, FileState::PhraseSaved);
  // The sum of the file's bytes goes with the record: at the next start it tells whether the file
  // is still the one this work was done on.
  EXPECT_EQ(kept->fileSum, Fnv1a64(h.Read("roma.ana")));

  // With "AM" already on the line these letters complete AMOR, and Enter takes the first entry of
  // the menu that follows.
  h.Keys({Key::Char('o'), Key::Char('r'), keys::kEnter});  // "Aggiungi alla lista e al file"
  ASSERT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
  ASSERT_EQ(h.Read("roma.ana"), AnaFileBytes({"ROMA", "RAMO", "AMOR"}));
  EXPECT_FALSE(h.Exists(h.Own()));
}

// Esc in the warning means the work may be lost, so its recovery file goes at once. Only work that
// differs from what was let go is written again: here "R" was given up, and the O that makes it
// "RO" brings the file back.
TEST(WorkKeeping, EscInTheUnsavedWorkWarningLetsTheWorkGoUntilItChanges) {
  KeepingHarness h;
  h.Phrase("ROMA");
  h.Keys({Key::Char('r')});
  h.terminal.Pause();
  h.Keys({keys::kCtrlEnter, keys::kEsc});  // the warning, answered with Esc
  ASSERT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_FALSE(h.Exists(h.Own()));
  // Back from the editor, the same work is not written again; new work is.
  h.Keys({keys::kEsc});
  h.terminal.Pause();
  h.Keys({Key::Char('o')});
  h.terminal.Pause();
  // The second argument is the screen the editor goes back to, so that its Esc leads to the
  // workbench again.
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor, ScreenId::EnterWorkbench));
  EXPECT_EQ(h.program.bench.workLine, "RO");
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bench.workLine, "RO");
}

// The first run has no keys and stops at the offer, where the rows can be read; the second starts
// from the same screen and answers it with Enter.
TEST(RecoveryScreen, TellsWhatWasFoundAndTakesItBackOnTheWorkbench) {
  KeepingHarness h;
  h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), "         R E C U P E R O   D E L   L A V O R O");
  EXPECT_EQ(h.Row(6), "ROMA");
  EXPECT_EQ(h.Row(9), "Anagrammi nella lista: 1");
  EXPECT_EQ(h.Row(10), "File: nessuno (la frase e la lista non sono in alcun file)");
  EXPECT_EQ(h.Row(11), "Scritto l'ultima volta il 12-23-2026 alle 22:10:00");
  EXPECT_EQ(h.Row(12), "Si riprende sul banco di lavoro, con la riga com'era.");
  EXPECT_EQ(h.Row(25), kStatusLine);

  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::Recovery));
  EXPECT_EQ(h.program.bench.workLine, "RO");
  // R and O are placed, and their blanks stay at the front: M and A keep their columns from the
  // phrase.
  EXPECT_EQ(h.program.bench.residue, "  MA");
  EXPECT_EQ(h.program.bench.cursorIndex, 2);
  EXPECT_EQ(h.program.bench.lettersPlaced, 2);
  EXPECT_EQ(h.list().Count(), 1);
  EXPECT_EQ(h.state().sourcePhrase, "ROMA");
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
  EXPECT_EQ(h.program.keeping.place, WorkPlace::Workbench);
  // The work is this program's now: its own file, the ended one gone.
  EXPECT_FALSE(h.Exists(kEndedFile));
  const auto kept = h.Kept();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bench.workLine, "RO");
  EXPECT_EQ(kept->entries, EndedWorkRecord().entries);
}

// After the first Esc the ended run's file goes with either answer: Esc deletes it, Enter moves
// the work into this program. The workbench line tells the two apart, "RO" when taken back and
// empty when let go.
TEST(RecoveryScreen, LeavingTheWorkAsksOnceMore) {
  struct Case {
    const char* name;
    Key second;
    bool takenBack;
  };
  for (const Case& c : {Case{"Esc again", keys::kEsc, false}, Case{"Enter", keys::kEnter, true}}) {
    KeepingHarness h;
    h.Write(kEndedFile, RecoveryBytes(EndedWorkRecord()));
    h.terminal.record = true;
    h.Keys({keys::kEsc, c.second});
    ASSERT_TRUE(h.Run()) << c.name;
    EXPECT_TRUE(h.terminal.EverShowed(18, "   Il lavoro recuperato andrà perso !!")) << c.name;
    EXPECT_FALSE(h.Exists(kEndedFile)) << c.name;
    EXPECT_EQ(h.program.bench.workLine, c.takenBack ? "RO" : "") << c.name;
    if (!c.takenBack) {
      EXPECT_EQ(h.Row(1), kMainMenuBanner) << c.name;
    }
  }
}

// Three bytes cut from the end are enough to make the record unreadable. The file must keep its
// bytes under the new name, as the user may still want them.
TEST(RecoveryScreen, AnUnreadableFileIsSetAsideAndSaysSo) {
  KeepingHarness h;
  std::string damaged = RecoveryBytes(EndedWorkRecord());
  damaged.resize(damaged.size() - 3);
  h.Write(kEndedFile, damaged);
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(3), "Il file di recupero ~recupero.2147480000");
  EXPECT_EQ(h.Row(4), "non si può leggere: è rovinato, o non è di questo programma.");
  EXPECT_EQ(h.Row(6), "Non viene cancellato: ora si chiama ~recupero-danneggiato.2147480000.");
  EXPECT_FALSE(h.Exists(kEndedFile));
  EXPECT_EQ(h.Read("~recupero-danneggiato.2147480000"), damaged);
  // Any key leaves the message. The screen then looks again, and reaches the main menu because the
  // new name is not taken for a recovery file.
  h.Keys({Key::Char('x')});
  ASSERT_TRUE(h.RunFrom(ScreenId::Recovery));
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
}

// The record names the test's own process as owner, one that is certainly running, so its work
// must be neither offered nor changed.
TEST(RecoveryScreen, TheFileOfARunningCopyIsLeftAlone) {
  KeepingHarness h;
  RecoveryRecord running = EndedWorkRecord();
  running.owner = ThisProcess();
  h.Write("~recupero.1", RecoveryBytes(running));
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_EQ(h.Read("~recupero.1"), RecoveryBytes(running));
  EXPECT_EQ(h.state().fileCount, 0) << "a recovery file is no .ANA file";
}

// The process number of an ended program can come back after a reboot: the
// work under this program's own name is offered first, before this program
// could write its own over it.
TEST(RecoveryScreen, WorkUnderThisProgramsOwnNameComesFirst) {
  KeepingHarness h;
  RecoveryRecord other = EndedWorkRecord();
  other.phrase = "CASA";
  other.entries = {"ACAS"};
  // The workbench fields have to fit the other phrase: with no letter placed, the whole of CASA is
  // residue and the cursor is at the start.
  other.bench.workLine.clear();
  other.bench.residue = "CASA";
  other.bench.cursorIndex = 0;
  // Several files with another phrase, so that ROMA on row 6 can only come from the file under
  // this program's own name.
  for (const char* name : {"~recupero.1", "~recupero.2", "~recupero.3"})
    h.Write(name, RecoveryBytes(other));
  RecoveryRecord before = EndedWorkRecord();
  before.owner.started = 2;  // another process of this number, before a reboot
  h.Write(h.Own(), RecoveryBytes(before));
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(6), "ROMA");
}

// The record holds the sum of the file as it was when the work was kept. If the file on disk still
// gives that sum, the work goes back into it as PhraseSaved; if not, it comes back as NotSaved, so
// that it is not taken for the content of a file that has changed. Either way the list is the
// record's two entries, not what the file holds.
TEST(RecoveryScreen, AListInAFileComesBackInItOnlyWhenTheFileIsUnchanged) {
  const std::string bytes = AnaFileBytes({"ROMA", "AMOR"});
  struct Case {
    const char* name;
    std::string onDisk;
    FileState expected;
    ScreenId next;
  };
  for (const Case& c :
       {Case{"unchanged", bytes, FileState::PhraseSaved, ScreenId::LoadedFileScreen},
        Case{"changed since", AnaFileBytes({"ROMA"}), FileState::NotSaved,
             ScreenId::ResultScreen}}) {
    KeepingHarness h;
    RecoveryRecord r = EndedWorkRecord();
    r.place = WorkPlace::PhraseScreen;
    r.bench.workLine.clear();
    r.bench.residue.clear();
    r.bench.cursorIndex = 0;
    r.entries = {"AMOR", "RAMO"};
    r.fileName = "roma.ana";
    r.fileState = FileState::PhraseSaved;
    r.fileSum = Fnv1a64(bytes);
    h.Write("roma.ana", c.onDisk);
    h.Write(kEndedFile, RecoveryBytes(r));
    // With no keys the run stops at the offer and leaves the ended file in place, for the direct
    // call below to find.
    ASSERT_TRUE(h.Run()) << c.name;
    EXPECT_EQ(h.Row(10), "File: ROMA.ANA (con lavoro non ancora salvato)") << c.name;
    EXPECT_EQ(h.Row(12), "Si riprende dalla schermata della frase.") << c.name;
    // TakeBackWork is called directly, because the screen it returns is what differs between the
    // cases.
    ASSERT_TRUE(h.Call([&](Program& p) { EXPECT_EQ(TakeBackWork(p, *FindEndedWork(p)), c.next); }))
        << c.name;
    EXPECT_EQ(h.state().fileState, c.expected) << c.name;
    EXPECT_EQ(h.list().Count(), 2) << c.name;
    EXPECT_EQ(h.Read("roma.ana"), c.onDisk) << "the file is not touched";
  }
}

}  // namespace
