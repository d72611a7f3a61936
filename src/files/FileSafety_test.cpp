// SPDX-License-Identifier: MIT
// The whole program and the files another program (or the user, by hand)
// puts in its way: a file changed behind its back, symbolic links, things
// named like its temporary files, a save that fails inside the unsaved-work
// warning.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "list/ListViewer.h"
#include "list/Warnings.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

const std::string kRoma = "\"ROMA\"\r\n\"AMOR\"\r\n";
const std::string kOther = "\"CASA\"\r\n\"SACA\"\r\n";

// From the main menu: load c.ana, start the workbench, build RAMO; the run
// stops on the result screen, whose first item is "Aggiungi alla lista e al
// file".
void LoadAndBuild(ProgramHarness& rig) {
  rig.Keys({keys::kDown, keys::kEnter}).Type("c").Keys({keys::kEnter, keys::kEnter});
  rig.Type("RAMO");
  ASSERT_TRUE(rig.Run());
  ASSERT_EQ(rig.Row(1), "       Anagramma completato !!");
  ASSERT_EQ(rig.Row(12), "   Aggiungi alla lista e al file");
}

TEST(FileSafety, AFileReplacedAfterLoadingIsLeftAloneAndTheListCanBeSavedAnew) {
  ProgramHarness rig;
  rig.Write("c.ana", kRoma);
  LoadAndBuild(rig);
  rig.Write("c.ana", kOther);  // another program writes its own list there

  rig.Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::ResultScreen));
  EXPECT_TRUE(rig.terminal.EverShowed(
      1, "Il file è stato modificato da un altro programma !! Premi un tasto"));
  EXPECT_EQ(rig.Read("c.ana"), kOther);
  EXPECT_EQ(rig.program.list.Slots(), (std::vector<std::string>{"ROMA", "AMOR"}));
  // The list is in no file now: the menu offers to add to it and to save it.
  EXPECT_EQ(rig.Row(12), "   Aggiungi alla lista");
  EXPECT_EQ(rig.Row(13), "   Salva la lista in un file");

  rig.Keys({keys::kEnter, Key::Char('x'), keys::kEnter})
      .Type("nuovo")
      .Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(rig.Read("nuovo.ana"), "\"ROMA\"\r\n\"AMOR\"\r\n\"RAMO\"\r\n");
  EXPECT_EQ(rig.Read("c.ana"), kOther);
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"c.ana", "nuovo.ana"}));
}

TEST(FileSafety, ADeleteInAFileChangedElsewhereKeepsTheEntryAndOffersASave) {
  ProgramHarness rig;
  rig.Write("c.ana", "\"ROMA\"\r\n\"AMOR\"\r\n\"RAMO\"\r\n");
  // Load c, "Visualizza la lista" (item 4 of the loaded-file screen).
  rig.Keys({keys::kDown, keys::kEnter}).Type("c").Keys({keys::kEnter});
  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  ASSERT_TRUE(rig.Run());
  ASSERT_EQ(rig.Row(1), "Frase iniziale:");
  rig.Write("c.ana", kOther);

  rig.Keys({keys::kDel, Key::Char('x'), keys::kEsc});
  ASSERT_TRUE(rig.Call([](Program& p) { ShowListViewer(p); }));
  EXPECT_TRUE(rig.terminal.EverShowed(
      1, "Il file è stato modificato da un altro programma !! Premi un tasto"));
  EXPECT_EQ(rig.Read("c.ana"), kOther);
  EXPECT_EQ(rig.program.list.Slots(), (std::vector<std::string>{"ROMA", "AMOR", "RAMO"}));
  EXPECT_EQ(rig.state().fileState, FileState::NotSaved);
}

// A file whose last line ends in a lone CR loads; after an append it holds
// every line with CR LF and still loads.
TEST(FileSafety, AnAppendToAFileEndingInALoneCarriageReturnKeepsItLoadable) {
  ProgramHarness rig;
  rig.Write("x.ana", "\"CASA\"\r\n\"SACA\"\r");
  rig.Keys({keys::kDown, keys::kEnter}).Type("x").Keys({keys::kEnter, keys::kEnter});
  rig.Type("ASCA").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.Read("x.ana"), "\"CASA\"\r\n\"SACA\"\r\n\"ASCA\"\r\n");
  ProgramHarness again;
  again.Write("x.ana", rig.Read("x.ana"));
  again.Keys({keys::kDown, keys::kEnter}).Type("x").Keys({keys::kEnter});
  ASSERT_TRUE(again.Run());
  EXPECT_EQ(again.Row(1), "E' stato caricato il file X.ANA");
  EXPECT_EQ(again.list().Count(), 2);
}

// Symbolic links are not the program's files: not counted, not loaded, not
// written through, not taken over by a save.
TEST(FileSafety, SymbolicLinksAreNeverFollowed) {
  TempDir outside;
  outside.Write("vero.ana", kRoma);
  const std::string target = outside.path() + "/vero.ana";
  ProgramHarness rig;
  ASSERT_EQ(symlink(target.c_str(), (rig.path + "/x.ana").c_str()), 0);
  rig.Write("c.ana", kRoma);

  rig.Keys({keys::kDown, keys::kEnter}).Type("x").Keys({keys::kEnter, Key::Char('y')});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.state().fileCount, 1);
  EXPECT_TRUE(rig.terminal.EverShowed(1, "File non trovato !! Premi un tasto"));
  EXPECT_EQ(rig.Row(1), "    CARICA LA FRASE O LA LISTA DA UN FILE");

  // c.ana loaded, then turned into a link to a file of the same bytes
  // elsewhere: the append writes neither through the link nor over it.
  ProgramHarness two;
  two.Write("c.ana", kRoma);
  LoadAndBuild(two);
  std::filesystem::remove(two.path + "/c.ana");
  ASSERT_EQ(symlink(target.c_str(), (two.path + "/c.ana").c_str()), 0);
  two.Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(two.RunFrom(ScreenId::ResultScreen));
  EXPECT_TRUE(two.terminal.EverShowed(
      1, "Il file è stato modificato da un altro programma !! Premi un tasto"));
  EXPECT_TRUE(std::filesystem::is_symlink(two.path + "/c.ana"));
  EXPECT_EQ(outside.Read("vero.ana"), kRoma);

  // Saving under the link's name is refused as for any existing file.
  two.Keys({keys::kDown, keys::kEnter}).Type("x").Keys({keys::kEnter, Key::Char('y')});
  ASSERT_EQ(symlink(target.c_str(), (two.path + "/x.ana").c_str()), 0);
  ASSERT_TRUE(two.RunFrom(ScreenId::ResultScreen));
  EXPECT_TRUE(two.terminal.EverShowed(1, "Questo file ESISTE GIA' !! Premi un tasto"));
  EXPECT_TRUE(std::filesystem::is_symlink(two.path + "/x.ana"));
  EXPECT_EQ(outside.Read("vero.ana"), kRoma);
  EXPECT_EQ(outside.Names(), std::vector<std::string>{"vero.ana"});
}

// Whatever stands under the temporary names - a directory "~tmp", another
// under this process's own name - saves, appends, rewrites and exports go
// through and leave nothing of theirs behind.
TEST(FileSafety, ThingsNamedLikeTheTemporaryFileStandInNoWay) {
  ProgramHarness rig;
  const std::string own = "~tmp." + std::to_string(getpid());
  for (const std::string& d : {std::string("~tmp"), own}) {
    ASSERT_TRUE(std::filesystem::create_directory(rig.path + "/" + d));
  }
  rig.Write("c.ana", kRoma);
  LoadAndBuild(rig);
  // Append, view and delete AMOR, export, then save a phrase anew.
  rig.Keys({keys::kEnter, Key::Char('x')});
  rig.Keys({keys::kEnter, keys::kDel, keys::kEsc});
  rig.Keys({keys::kDown, keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(rig.Read("c.ana"), "\"ROMA\"\r\n\"RAMO\"\r\n");
  // The export is named after the fixed clock's time.
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"090503.txt", "c.ana", "~tmp", own}));
  EXPECT_TRUE(std::filesystem::is_directory(rig.path + "/~tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(rig.path + "/" + own));
}

// Start-up leaves the folder as it is (listing a large one once more would
// slow it); the first save clears away what a killed run left.
TEST(FileSafety, TheFirstSaveRemovesTheLeftoversOfAKilledRun) {
  ProgramHarness rig;
  rig.Write("~tmp", "\"ROMA\"\r\n");  // the user's own file of that name
  rig.Write("~tmp.99999999", "\"ROMA\"\r\n\"AM");
  ASSERT_EQ(chmod((rig.path + "/~tmp.99999999").c_str(), S_ISVTX | 0600), 0);
  rig.Write("c.ana", kRoma);
  // "Nuova frase", ROMA, then F1 on the phrase screen: nothing written yet.
  rig.Keys({keys::kEnter}).Type("roma").Keys({keys::kEnter, keys::kF1});
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"c.ana", "~tmp", "~tmp.99999999"}));
  // "Salva la frase in un file".
  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter}).Type("nuovo");
  rig.Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(rig.dir.Names(), (std::vector<std::string>{"c.ana", "nuovo.ana", "~tmp"}));
}

// A save that fails inside the unsaved-work warning leaves the user at the
// warning, with the work still in hand; nothing goes on to drop it.
TEST(FileSafety, AFailedSaveInTheUnsavedWorkWarningComesBackToTheWarning) {
  const struct {
    const char* what;
    Fault fault;
    const char* message;
  } cases[] = {
      {"write-protected", Fault::ReadOnly, "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {"disk full", Fault::DiskFull, "ERRORE n. 61: disco pieno !! Premi un tasto"},
      {"close fails", Fault::CloseFails,
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A list of one anagram in no file; "Riparti dall'inizio" (item 5).
    ProgramHarness rig;
    rig.state().sourcePhrase = "ROMA";
    rig.list().SetPhrase("ROMA");
    rig.list().Add("AMOR");
    rig.state().listState = ListState::ListChanged;
    rig.program.pending = {false, "AMOR", "", ""};
    rig.folder.fault = c.fault;
    rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kEnter});
    rig.Type("prova").Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(rig.RunFrom(ScreenId::ResultScreen));
    EXPECT_TRUE(rig.terminal.EverShowed(1, c.message));
    EXPECT_EQ(rig.Row(1), "            ATTENZIONE !!");
    EXPECT_EQ(rig.Row(3), "Ricorda che questa lista NON è stata salvata");
    EXPECT_EQ(rig.list().Count(), 1);
    EXPECT_TRUE(rig.dir.Names().empty());

    // The disk takes it now: Enter saves, and the chosen action goes on.
    rig.folder.fault = Fault::None;
    rig.Keys({keys::kEnter}).Type("prova").Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(rig.Call([](Program& p) { ShowUnsavedWorkWarning(p, UnsavedSubject::List); }));
    EXPECT_EQ(rig.Read("prova.ana"), kRoma);
  }

  // The phrase's warning on the workbench (Esc with an empty line) alike.
  ProgramHarness rig;
  rig.state().sourcePhrase = "ROMA";
  rig.list().SetPhrase("ROMA");
  rig.folder.fault = Fault::ReadOnly;
  rig.Keys({keys::kEsc, keys::kEnter}).Type("prova").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(rig.Row(3), "Ricorda che questa frase NON è stata salvata");
}

}  // namespace
