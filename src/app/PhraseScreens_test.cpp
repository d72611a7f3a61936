// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"

namespace {

// The phrase screen as the phrase entry leaves it: the phrase was typed on
// row 7 and the cursor stands at the start of row 8.
void ShowPhrase(ProgramHarness& h, const std::string& phrase) {
  h.state().sourcePhrase = phrase;
  h.screen().Locate(8, 1);
}

TEST(PhraseScreen, CountLineOnRow9AndPhraseOnRow12) {
  ProgramHarness h;
  ShowPhrase(h, "ROMA E CITTA");
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.Row(9), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(h.Fg(9, 1), colors::kYellow);
  EXPECT_EQ(h.Fg(9, 27), colors::kWhite);
  EXPECT_EQ(h.Fg(9, 30), colors::kYellow);
  EXPECT_EQ(h.Row(12), "ROMA E CITTA");
  EXPECT_EQ(h.Fg(12, 1), colors::kWhite);
  EXPECT_EQ(h.list().Phrase(), "ROMA E CITTA");
  EXPECT_EQ(h.Row(15), "Sposta con i cursori ↓ ↑ e scegli con INVIO");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
  EXPECT_EQ(h.Row(18), "   Riparti dall'inizio");
  EXPECT_EQ(h.Row(19), "   Modifica la frase iniziale");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");

  // The phrase editor opened from here comes back here on Esc.
  ProgramHarness edited;
  ShowPhrase(edited, "ROMA E CITTA");
  edited.Keys({keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  ASSERT_TRUE(edited.RunFrom(ScreenId::PhraseScreen));
  EXPECT_TRUE(edited.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
  EXPECT_EQ(edited.Row(2), "La frase da anagrammare ( 10 lettere) è:");
  EXPECT_EQ(edited.Row(12), "ROMA E CITTA");
  EXPECT_EQ(edited.Row(17), "   Anagramma la frase");
}

TEST(PhraseScreen, SaveIsOfferedOnlyWhileThePhraseIsInNoFileAndTheFolderHasRoom) {
  struct Case {
    FileState fileState;
    bool folderFull;
    bool offered;
  };
  for (const Case c :
       {Case{FileState::NotSaved, false, true}, Case{FileState::NotSaved, true, false},
        Case{FileState::PhraseSaved, false, false}}) {
    ProgramHarness h;
    ShowPhrase(h, "CASA");
    h.state().fileState = c.fileState;
    h.state().folderFull = c.folderFull;
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
    EXPECT_EQ(h.Row(20), c.offered ? "   Salva la frase in un file" : "");
  }
}

TEST(PhraseScreen, LongPhraseTakesTwoRows) {
  ProgramHarness h;
  const std::string phrase = std::string(60, 'A') + " " + std::string(40, 'B');
  ShowPhrase(h, phrase);
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.Row(12), phrase.substr(0, 80));
  EXPECT_EQ(h.Row(13), phrase.substr(80));
  EXPECT_EQ(h.Row(9), "La frase da anagrammare ( 100 lettere) è:");
}

// 120 characters are taken to the menu; one more is refused with a message
// and a key, and the program goes back to the main menu.
TEST(PhraseScreen, APhraseOfUpTo120CharactersIsAccepted) {
  const struct {
    std::size_t length;
    bool accepted;
  } cases[] = {{120, true}, {121, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    ProgramHarness h;
    ShowPhrase(h, std::string(c.length, 'A'));
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
    if (c.accepted) {
      EXPECT_EQ(h.Row(17), "   Anagramma la frase");
      continue;
    }
    EXPECT_EQ(h.Row(17), "Troppo LUNGA (> 120 caratteri) ! Premi un tasto");
    EXPECT_EQ(h.Fg(17, 1), colors::kLightGreen + colors::kBlink);
    h.Keys({Key::Char('x')});
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
    EXPECT_EQ(h.Row(7), "   Nuova frase da anagrammare");
  }
}

TEST(PhraseScreen, AfterHelpTheCountLineIsOnRow2) {
  ProgramHarness h;
  ShowPhrase(h, "CASA");
  h.Keys({keys::kF1, Key::Char('x')});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 4 lettere) è:");
  EXPECT_EQ(h.Row(12), "CASA");
  EXPECT_EQ(h.Bg(17, 1), colors::kGrey);
}

TEST(PhraseScreen, AnagrammingAFullListDropsItFirst) {
  ProgramHarness h;
  ShowPhrase(h, "CASA");
  for (int i = 0; i < 100; ++i) h.list().Add("SACA");
  h.state().fileState = FileState::PhraseSaved;
  h.state().listState = ListState::ListUnchanged;
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 4 lettere) è:");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");
}

TEST(PhraseScreen, RestartFromTheBeginningGoesToTheMainMenu) {
  ProgramHarness h;
  ShowPhrase(h, "CASA");
  h.list().Add("SACA");
  h.Keys({keys::kDown, keys::kEnter});
  h.Keys({keys::kEsc});  // the unsaved-work warning: go on without saving
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
  EXPECT_EQ(h.Row(1), kMainMenuBanner);
  EXPECT_EQ(h.list().Count(), 0);
}

// After "Riparti con la stessa frase" without a file the list keeps its
// entries here: leaving the phrase warns about them first, and Enter saves
// them. A list in a file, or no list, leaves at once.
TEST(PhraseScreen, LeavingAListInNoFileWarnsFirst) {
  struct Case {
    int entries;
    FileState fileState;
    int item;  // 2 "Riparti dall'inizio", 3 "Modifica la frase iniziale"
    bool warned;
  };
  const Case cases[] = {
      {2, FileState::NotSaved, 2, true},     {2, FileState::NotSaved, 3, true},
      {0, FileState::NotSaved, 2, false},    {0, FileState::NotSaved, 3, false},
      {2, FileState::PhraseSaved, 2, false}, {2, FileState::PhraseSaved, 3, false},
  };
  // The phrase screen with the case's list, and the keys that choose its item.
  const auto prepare = [](ProgramHarness& h, const Case& c) {
    ShowPhrase(h, "CASA");
    for (int i = 0; i < c.entries; ++i) h.list().Add("SACA");
    h.state().fileState = c.fileState;
    h.Keys({keys::kDown});
    if (c.item == 3) h.Keys({keys::kDown});
    h.Keys({keys::kEnter});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries * 100 + static_cast<int>(c.fileState) * 10 + c.item);
    ProgramHarness h;
    prepare(h, c);
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen));
    EXPECT_EQ(h.Row(3), c.warned ? "Ricorda che questa lista NON è stata salvata" : "");
    if (!c.warned) continue;
    // Enter in the warning saves the list, then the chosen screen follows.
    ProgramHarness saved;
    prepare(saved, c);
    saved.Keys({keys::kEnter}).Type("casa").Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(saved.RunFrom(ScreenId::PhraseScreen));
    EXPECT_EQ(saved.dir.Read("casa.ana"), "\"CASA\"\r\n\"SACA\"\r\n\"SACA\"\r\n");
    EXPECT_EQ(saved.Row(1), c.item == 2 ? kMainMenuBanner : "      MODIFICA LA FRASE !");
  }
}

// The loaded-file screen, with the list as the load left it.
void Loaded(ProgramHarness& h, const std::string& phrase, int entries) {
  h.state().fileName = "prova.ana";
  h.list().SetPhrase(phrase);
  for (int i = 0; i < entries; ++i) h.list().Add("ANAGRAMMA");
  h.state().listState = entries ? ListState::ListUnchanged : ListState::NoList;
  h.state().fileState = FileState::PhraseSaved;
}

TEST(LoadedFileScreen, WithoutAnagrams) {
  ProgramHarness h;
  Loaded(h, "CIAO MONDO", 0);
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.Row(1), "E' stato caricato il file PROVA.ANA");
  EXPECT_EQ(h.Fg(1, 1), colors::kYellow);
  EXPECT_EQ(h.Fg(1, 27), colors::kWhite);
  EXPECT_EQ(h.Row(3), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(h.Row(5), "CIAO MONDO");
  EXPECT_EQ(h.Row(8), "Non è stato registrato alcun anagramma !");
  EXPECT_EQ(h.Row(12), "   Anagramma la frase");
  EXPECT_EQ(h.Row(14), "   Modifica la frase iniziale");
  EXPECT_EQ(h.Row(15), "");
  EXPECT_EQ(h.state().sourcePhrase, "CIAO MONDO");

  // The phrase editor opened from here (item 3) comes back to the phrase
  // screen on Esc.
  ProgramHarness edited;
  Loaded(edited, "CIAO MONDO", 0);
  edited.Keys({keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  ASSERT_TRUE(edited.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_TRUE(edited.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
  EXPECT_EQ(edited.Row(2), "La frase da anagrammare ( 9 lettere) è:");
  EXPECT_EQ(edited.Row(12), "CIAO MONDO");
  EXPECT_EQ(edited.Row(17), "   Anagramma la frase");
}

TEST(LoadedFileScreen, WithAnagramsAndALongPhrase) {
  ProgramHarness h;
  const std::string phrase = std::string(50, 'A') + " " + std::string(40, 'B');
  Loaded(h, phrase, 12);
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.Row(5), phrase.substr(0, 80));
  EXPECT_EQ(h.Row(6), phrase.substr(80));
  EXPECT_EQ(h.Row(9), " Il file contiene 12 anagrammi");
  EXPECT_EQ(h.Fg(9, 19), colors::kWhite);
  // The menu keeps its rows; only the phrase and the count line move down.
  EXPECT_EQ(h.Row(12), "   Anagramma la frase");
  EXPECT_EQ(h.Row(15), "   Visualizza la lista");
  EXPECT_EQ(h.Row(16), "   Esporta la lista in un file di testo");
}

TEST(LoadedFileScreen, AnagrammingAFullListDropsItAndShowsThePhraseScreen) {
  ProgramHarness h;
  Loaded(h, "CIAO", 100);
  h.state().sourcePhrase = "ALTRA";
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.Row(18), "      ATTENZIONE !!");
  EXPECT_EQ(h.Row(12), "   Anagramma la frase");
  h.Keys({keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.state().sourcePhrase, "CIAO");
  EXPECT_EQ(h.list().Count(), 0);
  EXPECT_EQ(h.state().fileState, FileState::NotSaved);
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 4 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
  EXPECT_EQ(h.Row(20), "   Salva la frase in un file");
}

TEST(LoadedFileScreen, ViewerAndExportComeBackToTheScreen) {
  struct Case {
    const char* what;
    std::vector<Key> keys;  // from the menu, until the screen is back
  };
  const Case cases[] = {
      {"viewer left with Esc", {keys::kUp, keys::kUp, keys::kEnter, keys::kEsc}},
      {"export", {keys::kUp, keys::kEnter, Key::Char('x')}},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    Loaded(h, "CIAO", 2);
    h.Keys(c.keys);
    ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen)) << c.what;
    EXPECT_EQ(h.Row(1), "E' stato caricato il file PROVA.ANA") << c.what;
    EXPECT_EQ(h.Row(8), " Il file contiene 2 anagrammi") << c.what;
    EXPECT_EQ(h.Bg(12, 1), colors::kGrey) << c.what;  // item 1 selected again
    EXPECT_EQ(h.list().Count(), 2) << c.what;
  }
}

TEST(LoadedFileScreen, PartialTakenBackFromTheViewerGoesToTheWorkbench) {
  ProgramHarness h;
  h.state().fileName = "prova.ana";
  h.list().SetPhrase("CIAO");
  h.list().Add("CIAO");
  h.list().Add("AC + IO");
  h.state().listState = ListState::ListUnchanged;
  h.state().fileState = FileState::PhraseSaved;
  h.Keys({keys::kUp, keys::kUp, keys::kEnter, keys::kDown, keys::kEnter});
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  // The workbench took the partial up and continues it.
  EXPECT_EQ(h.state().sourcePhrase, "CIAO");
  EXPECT_EQ(h.program.bench.workLine, "AC");
  EXPECT_EQ(h.program.bench.residue, "IO");
  EXPECT_EQ(h.list().Count(), 2);
}

TEST(LoadedFileScreen, EditorCancelLeadsToThePhraseScreen) {
  ProgramHarness h;
  Loaded(h, "CIAO", 2);
  h.Keys({keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_TRUE(h.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 4 lettere) è:");
  EXPECT_EQ(h.Row(12), "CIAO");
  EXPECT_EQ(h.Row(17), "   Anagramma la frase");
}

}  // namespace

namespace {

TEST(LoadedFileScreen, AnAccentedNameIsShownInCapitals) {
  ProgramHarness h;
  Loaded(h, "CAFFE", 0);
  h.state().fileName = "caff\x8A.ana";
  ASSERT_TRUE(h.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_EQ(h.Row(1), "E' stato caricato il file CAFFÈ.ANA");
}

}  // namespace

namespace {

// What help page 2 tells: the phrase can be saved unless the folder holds
// 90 .ANA files or more (the more put there by other programs).
TEST(PhraseScreen, SavingIsOffAtNinetyFilesOrMore) {
  for (const int files : {89, 90, 91, 95}) {
    ProgramHarness h;
    for (int i = 0; i < files; ++i) h.dir.Write("f" + std::to_string(i) + ".ana", "\"A\"\r\n");
    h.Keys({keys::kEnter}).Type("casa").Keys({keys::kEnter});
    ASSERT_TRUE(h.Run()) << files;
    const bool offered = files < 90;
    EXPECT_EQ(h.Row(20), offered ? "   Salva la frase in un file" : "") << files;
    if (!offered) continue;
    h.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter}).Type("nuova");
    h.Keys({keys::kEnter, Key::Char('x')});
    ASSERT_TRUE(h.RunFrom(ScreenId::PhraseScreen)) << files;
    EXPECT_EQ(h.Read("nuova.ana"), "\"CASA\"\r\n") << files;
    EXPECT_EQ(h.state().fileCount, files + 1);
  }
}

}  // namespace
