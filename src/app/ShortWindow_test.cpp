// SPDX-License-Identifier: MIT
// The program in a window of 80x24: row 25 holds only the status line, the
// invalid-key notice or a help page's footer, and a terminal of 24 rows
// shows every screen's rows 1-24, with the notice (or the footer, where
// the page leaves row 24 blank) over row 24 while it is up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "help/HelpPages.h"
#include "kit/Console.h"
#include "kit/Kit.h"
#include "kit/Version.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/HelpPageCheck.h"
#include "support/PaintingScriptedTerminal.h"
#include "support/ProgramHarness.h"
#include "support/VtScreen.h"

namespace {

constexpr int kShortRows = TextScreen::kMinRows;
const std::string kAnaFile = "\"ROMA E CITTA\"\r\n\"CITTA ROMA E\"\r\n";

std::string Utf8Row(const TextScreen& s, int row) {
  return cp850::ToUtf8(s.RowTrimmed(row));
}

// What row 25 holds at a key wait: the status line, the notice or the
// footer, each with the notice mark that says whether a short window shows it.
::testing::AssertionResult Row25IsSound(const TextScreen& s) {
  const std::string row = Utf8Row(s, TextScreen::kRows);
  const std::string status = std::string("PERMUTAPAROLE V ") + kProgramVersion;
  if (row.starts_with(status) && !s.BottomNotice()) return ::testing::AssertionSuccess();
  if (row.starts_with("       Tasto non valido !!!") && s.BottomNotice())
    return ::testing::AssertionSuccess();
  if (ShowsHelpFooter(s) && s.BottomNotice() == s.RowTrimmed(kShortRows).empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row 25 [" << row << "], notice mark " << s.BottomNotice()
                                       << ", row 1 [" << Utf8Row(s, 1) << "]";
}

// Paints each screen on a terminal of 24 rows and checks what it shows.
class ShortTerminal {
 public:
  ShortTerminal() { term_.Painter().Resize(kShortRows, TextScreen::kCols); }

  void Check(const TextScreen& s) {
    const std::size_t before = term_.Output().size();
    term_.Painter().Show(s);
    shown_.Play(std::string_view(term_.Output()).substr(before));
    for (int row = 1; row <= kShortRows; ++row) {
      const int source = row == kShortRows && s.BottomNotice() ? TextScreen::kRows : row;
      EXPECT_EQ(shown_.Row(row), Utf8Row(s, source))
          << "row " << row << " of the screen whose row 1 is [" << Utf8Row(s, 1) << "]";
    }
    if (s.CursorVisible() && s.CursorRow() < kShortRows) {
      EXPECT_EQ(shown_.CursorRow(), s.CursorRow());
      EXPECT_EQ(shown_.CursorCol(), std::min(s.CursorCol(), TextScreen::kCols));
    }
  }

 private:
  PaintingScriptedTerminal term_;
  VtScreen shown_{kShortRows, TextScreen::kCols};
};

struct Flow {
  const char* what;
  ScreenId first;
  std::vector<Key> keys;
  // Texts some key wait must show (on any row): the screens the flow reaches.
  std::vector<std::string> reaches;
};

// From the main menu to a partial anagram saved in a file; a loaded file
// and the folder browser; a complete anagram's menus, the list and the export.
std::vector<Flow> Flows() {
  const Key x = Key::Char('x');
  return {
      {"phrase, workbench, word panel, partial",
       ScreenId::StartUp,
       {keys::kEnter,     Key::Char('r'),
        Key::Char('o'),   Key::Char('m'),
        Key::Char('a'),   keys::kSpace,
        Key::Char('e'),   keys::kEnter,
        keys::kF1,        x,
        keys::kEnter,     Key::Char('z'),
        Key::Char('r'),   keys::kIns,
        keys::kF1,        x,
        keys::kIns,       keys::kPgDn,
        keys::kPgUp,      keys::kF2,
        keys::kF1,        x,
        Key::Char('z'),   keys::kF2,
        keys::kCtrlEnter, keys::kEsc,
        keys::kF1,        x,
        keys::kEsc,       keys::kEsc,
        keys::kEnter,     keys::kEnter,
        Key::Char('$'),   keys::kEnter},
       {"NUOVA FRASE DA ANAGRAMMARE !", "Tasto non valido !!!", "SCAMBIA/SPOSTA",
        "PAROLE POSSIBILI", "MODIFICA DELLA FRASE", "ATTENZIONE !!",
        "SALVA LA FRASE O LA LISTA IN UN FILE", "Anagramma PARZIALE !!"}},
      {"a file loaded through the browser, the editor",
       ScreenId::StartUp,
       {keys::kDown, keys::kEnter, Key::Char('$'), keys::kEnter, keys::kF1, x, keys::kEnter,
        keys::kF1, x, keys::kDown, keys::kDown, keys::kEnter, keys::kF1, x, keys::kEsc},
       {"CARICA LA FRASE O LA LISTA DA UN FILE", "E' stato caricato il file PROVA.ANA",
        "MODIFICA DELLA FRASE"}},
      {"a complete anagram, the list viewer, the export",
       ScreenId::LoadAnaFile,
       {Key::Char('p'),
        Key::Char('r'),
        Key::Char('o'),
        Key::Char('v'),
        Key::Char('a'),
        keys::kEnter,
        keys::kEnter,
        Key::Char('c'),
        Key::Char('i'),
        Key::Char('t'),
        Key::Char('t'),
        Key::Char('a'),
        keys::kSpace,
        Key::Char('r'),
        Key::Char('o'),
        Key::Char('m'),
        Key::Char('a'),
        keys::kSpace,
        Key::Char('e'),
        keys::kF1,
        x,
        keys::kDown,
        keys::kEnter,
        keys::kF1,
        x,
        keys::kDown,
        keys::kEsc,
        keys::kDown,
        keys::kDown,
        keys::kEnter,
        x},
       {"Anagramma completato !!", "ESPORTA LA LISTA COME FILE DI TESTO!"}},
  };
}

TEST(ShortWindow, EveryScreenShowsRows1To24AndTheNoticeOverRow24) {
  for (const Flow& flow : Flows()) {
    SCOPED_TRACE(flow.what);
    ProgramHarness h;
    h.Write("prova.ana", kAnaFile);
    h.terminal.record = true;
    h.Keys(flow.keys);
    h.RunFrom(flow.first);
    ShortTerminal terminal;
    std::set<std::string> reached;
    for (const TextScreen& s : h.terminal.shown) {
      EXPECT_TRUE(Row25IsSound(s));
      terminal.Check(s);
      for (const std::string& text : flow.reaches) {
        for (int row = 1; row <= TextScreen::kRows; ++row)
          if (Utf8Row(s, row).find(text) != std::string::npos) reached.insert(text);
      }
    }
    for (const std::string& text : flow.reaches) EXPECT_TRUE(reached.count(text)) << text;
  }
}

// Each help page: the footer over row 24 where the page leaves it blank,
// else left out (the workbench's pages 8 and 9 fill row 24).
TEST(ShortWindow, HelpPagesShowTheirFooterOverABlankRow24) {
  for (int page = 1; page <= kHelpPageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ScriptedTerminal scripted({Key::Char('x')});
    Console con(scripted);
    ShowHelpPage(con, static_cast<HelpPageId>(page));
    const TextScreen& s = scripted.Shown();
    const bool fillsRow24 = page == 8 || page == 9;
    EXPECT_EQ(s.BottomNotice(), !fillsRow24);
    EXPECT_FALSE(con.screen.BottomNotice()) << "the footer goes with the page";
    EXPECT_TRUE(Row25IsSound(s));
    ShortTerminal terminal;
    terminal.Check(s);
  }
}

// The notice goes with the next key, whatever the screen does with it, and
// a screen cleared takes it back.
TEST(ShortWindow, TheNoticeMarkLastsUntilTheNextKey) {
  ScriptedTerminal scripted({Key::Char('x')});
  Console con(scripted);
  NewScreen(con);
  EXPECT_FALSE(con.screen.BottomNotice());
  InvalidKeyNotice(con);
  EXPECT_TRUE(con.screen.BottomNotice());
  EXPECT_EQ(KeyReader(con), Key::Char('x'));
  EXPECT_TRUE(scripted.Shown().BottomNotice()) << "shown while the key was awaited";
  EXPECT_FALSE(con.screen.BottomNotice());
  InvalidKeyNotice(con);
  con.screen.Clear();
  EXPECT_FALSE(con.screen.BottomNotice());
}

}  // namespace
