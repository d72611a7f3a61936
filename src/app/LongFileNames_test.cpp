// SPDX-License-Identifier: MIT
// Files made by other programs can have names of any length. Every message
// that names a file keeps its sentence on its own row: a name too long for
// the room left loses its middle to "...", and nothing scrolls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/AnaFlows.h"
#include "kit/Kit.h"
#include "list/Warnings.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

// 88 characters, longer than the room any message leaves.
const std::string kLong =
    "anagrammi di roma e citta fatti con un altro programma nel giorno di natale del 2026.ana";
// The longest name a file system takes (250 characters and ".ana" are 254).
const std::string kHuge = "inizio" + std::string(236, '-') + "fine.ana";
// Row 1 of the loaded-file screen for that name.
const std::string kHugeLoaded = "E' stato caricato il file INIZIO" + std::string(20, '-') + "..." +
                                std::string(17, '-') + "FINE.ANA";

const std::string kFile = "\"ROMA E CITTA\"\r\n\"AMICA TORTE\"\r\n";

// The phrase and its list belong to the file named name.
void BelongsTo(ProgramHarness& h, const std::string& name, int entries) {
  h.Write(name, kFile);
  h.list().SetPhrase("ROMA E CITTA");
  for (int i = 0; i < entries; ++i) h.list().Add("AMICA TORTE");
  h.state().sourcePhrase = "ROMA E CITTA";
  h.state().fileName = name;
  h.state().fileContent = kFile;
  h.state().fileCount = 1;
  h.state().listState = entries ? ListState::ListUnchanged : ListState::NoList;
  h.state().fileState = FileState::PhraseSaved;
}

// From the main menu to the folder browser ("$" for the name of the file to
// load), then key on its first file.
std::function<bool(ProgramHarness&)> InTheBrowser(const Key& key) {
  return [key](ProgramHarness& h) {
    h.Keys({keys::kDown, keys::kEnter}).Type("$").Keys({keys::kEnter, key});
    return h.Run();
  };
}

struct Rows {
  int row;
  std::string text;
};

struct Case {
  const char* what;
  std::string name;
  int entries;
  std::function<bool(ProgramHarness&)> run;  // true while the program still runs
  std::vector<Rows> rows;                    // rows as they must read at the end
  int nameRow = 0, nameCol = 0;              // where the name starts, in white
};

TEST(LongFileNames, EveryMessageKeepsItsSentenceOnItsRow) {
  const Case cases[] = {
      {"loaded-file screen",
       kLong,
       2,
       [](ProgramHarness& h) { return h.RunFrom(ScreenId::LoadedFileScreen); },
       {{1, "E' stato caricato il file ANAGRAMMI DI ROMA E CITTA ...NO DI NATALE DEL 2026.ANA"},
        {3, "La frase da anagrammare ( 10 lettere) è:"},
        {5, "ROMA E CITTA"},
        {8, " Il file contiene 2 anagrammi"},
        {12, "   Anagramma la frase"}},
       1,
       27},
      {"loaded-file screen, a name of 250 characters",
       kHuge,
       0,
       [](ProgramHarness& h) { return h.RunFrom(ScreenId::LoadedFileScreen); },
       {{1, kHugeLoaded},
        {3, "La frase da anagrammare ( 10 lettere) è:"},
        {8, "Non è stato registrato alcun anagramma !"},
        {12, "   Anagramma la frase"}},
       1,
       27},
      {"full list of a loaded file",
       kLong,
       100,
       [](ProgramHarness& h) { return h.RunFrom(ScreenId::LoadedFileScreen); },
       {{18, "      ATTENZIONE !!"},
        {20, "Il file ANAGRAMMI DI R... DEL 2026.ANA contiene 100 anagrammi (numero massimo) !"},
        {21, "Ripartendo con l'anagramma della STESSA frase, verrà creata una NUOVA lista,"},
        {22, "che non potrà essere salvata in ANAGRAMMI DI...EL 2026.ANA, ma in un NUOVO file!"},
        {23, ""}},
       20,
       9},
      {"full list and file, a name of 18 characters",
       "anagrammi-roma.ana",
       100,
       [](ProgramHarness& h) {
         return h.Call([](Program& p) { ShowFullListWarning(p, FullListKind::ListAndFile); });
       },
       {{20, "La lista e il file ANAGRAM...OMA.ANA contengono 100 anagrammi (numero massimo) !"},
        {21, "Ripartendo con l'anagramma della STESSA frase, verrà creata una NUOVA lista,"},
        {22, "che non potrà essere salvata in ANAGRAMMI-ROMA.ANA, ma in un NUOVO file!"}},
       20,
       20},
      {"anagram added to the list and the file",
       kLong,
       1,
       [](ProgramHarness& h) {
         h.program.pending.text = "TERMA ACITO";
         h.Keys({Key::Char('x')});
         return h.Call(AppendToListAndFile);
       },
       {{20, "Lista e file ANAGRAMMI DI ROMA ...TALE DEL 2026.ANA aggiornati ! Premi un tasto."},
        {21, ""}}},
      {"delete confirmation in the browser",
       kLong,
       0,
       InTheBrowser(keys::kDel),
       {{2, "ANAGRAMMI DI"},  // a cell shows 12 characters
        {20, "IL FILE ANAGRAMMI DI ROM...LE DEL 2026.ANA STA PER ESSERE CANCELLATO DAL DISCO !"},
        {21, "Premi [INVIO] per conferma, o [ESC] per annullare."}},
       20,
       9},
      {"rename prompt in the browser",
       kLong,
       0,
       InTheBrowser(keys::kHome),
       {{2, "ANAGRAMMI DI"},  // a cell shows 12 characters
        {20, "Inserisci un nuovo nome per il file ANAGRAMMI DI ROMA E C... NATALE DEL 2026.ANA"},
        {21, " (<= 8 caratteri, e SENZA estensione .ANA !)"},
        {22, "oppure premi solo [INVIO] per tornare al menu precedente"}},
       20,
       37},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    BelongsTo(h, c.name, c.entries);
    EXPECT_TRUE(c.run(h)) << c.what;
    for (const Rows& r : c.rows) {
      EXPECT_EQ(h.Row(r.row), r.text) << c.what << ", row " << r.row;
    }
    if (c.nameRow) {
      // White, blinking or not.
      EXPECT_EQ(h.Fg(c.nameRow, c.nameCol) & ~colors::kBlink, colors::kWhite) << c.what;
    }
  }
}

// Loaded through the browser, as a file of another program reaches the
// program: the screen that follows names it within row 1.
TEST(LongFileNames, AFileChosenInTheBrowserIsNamedOnRowOne) {
  ProgramHarness h;
  h.Write(kHuge, kFile);
  ASSERT_TRUE(InTheBrowser(keys::kEnter)(h));
  EXPECT_EQ(h.Row(1), kHugeLoaded);
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(5), "ROMA E CITTA");
  EXPECT_EQ(h.Row(8), " Il file contiene 1 anagrammi");
  EXPECT_EQ(h.state().fileName, kHuge);
}

}  // namespace
