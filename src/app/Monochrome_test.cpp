// SPDX-License-Identifier: MIT
// The program on a terminal without colours (vt220): every distinction the
// colours make stays visible by attributes, as the terminal shows them.
#include <gtest/gtest.h>

#include "app/ProgramFileFlows.h"
#include "app/Screens.h"
#include "core/Program.h"
#include "platform/DiskFolder.h"
#include "platform/Key.h"
#include "support/FixedClock.h"
#include "support/PaintingScriptedTerminal.h"
#include "support/ProgramHarness.h"
#include "support/VtScreen.h"

namespace {

// Runs the program from `first` on the keys and plays everything it painted
// on a 25x80 terminal model.
VtScreen Shown(const char* type, ScreenId first, std::vector<Key> keys,
               const std::string& phrase = "") {
  TempDir dir;
  DiskFolder folder(dir.path());
  FixedClock clock;
  PaintingScriptedTerminal term(type);
  EXPECT_EQ(term.Painter().Colors(), 0) << type;
  term.Add(std::move(keys));
  Program program(term, folder, clock, ProgramFileFlows());
  program.state.sourcePhrase = phrase;
  try {
    RunScreens(program, first);
  } catch (const KeysExhausted&) {
  }
  VtScreen shown;
  shown.Play(term.Output());
  return shown;
}

struct Expected {
  int row, col;
  const char* what;
  bool reverse, bold, blink;
};

void Check(const VtScreen& shown, const std::vector<Expected>& cells) {
  for (const Expected& e : cells) {
    const VtScreen::Cell& c = shown.At(e.row, e.col);
    EXPECT_EQ(c.reverse, e.reverse) << e.what << " (reverse)";
    EXPECT_EQ(c.bold, e.bold) << e.what << " (bold)";
    EXPECT_EQ(c.blink, e.blink) << e.what << " (blink)";
  }
}

TEST(Monochrome, TheMainMenuAndItsMessage) {
  for (const char* type : {"vt220", "vt100"}) {
    SCOPED_TRACE(type);
    const VtScreen shown = Shown(type, ScreenId::StartUp, {});
    ASSERT_EQ(shown.Row(7), "   Nuova frase da anagrammare");
    ASSERT_EQ(shown.Row(15), "          ATTENZIONE !!");
    Check(shown, {
                     {1, 9, "the title", false, true, true},
                     {5, 1, "the menu hint", false, false, false},
                     {7, 4, "the selected item", true, false, false},
                     {7, 1, "the selection bar's leading blanks", true, false, false},
                     {8, 4, "an item not selected", false, false, false},
                     {15, 11, "the message line", true, false, true},
                     {25, 1, "the status line's title", true, false, false},
                     {25, 41, "(F1=HELP)", true, false, true},
                 });
  }
}

TEST(Monochrome, TheWorkbenchAndItsSplitResidue) {
  // PgDn splits the residue: vowels on row 3, consonants on row 4.
  const VtScreen shown = Shown("vt220", ScreenId::EnterWorkbench, {keys::kPgDn}, "ROMA E CITTA");
  ASSERT_EQ(shown.Row(3), "OAEIA");
  ASSERT_EQ(shown.Row(4), "RMCTT");
  Check(shown, {
                   {3, 1, "a vowel", false, true, false},
                   {4, 1, "a consonant", false, false, false},
                   {10, 1, "the key box's title", true, false, false},
                   {11, 1, "the key box's cyan text", false, false, false},
                   {25, 1, "the status line's title", true, false, false},
               });
  // In swap/move mode the key box is red on black: plain as well.
  const VtScreen swap =
      Shown("vt220", ScreenId::EnterWorkbench, {Key::Char('r'), keys::kIns}, "ROMA E CITTA");
  ASSERT_EQ(swap.Row(10), "Tasti in modo SCAMBIA/SPOSTA");
  Check(swap, {
                  {10, 1, "the key box's title", true, false, false},
                  {11, 1, "the key box's red text", false, false, false},
                  {3, 2, "the residue", false, false, false},
              });
}

// A partial anagram: its letters plain, its residue bold, on the result
// screen and in the list viewer (in colours the residue is red).
TEST(Monochrome, APartialAnagramsResidueIsBold) {
  // Esc on the workbench: the phrase's warning, no file name, the partial.
  const std::vector<Key> partial = {Key::Char('r'), Key::Char('a'), Key::Char('m'),
                                    keys::kEsc,     keys::kEsc,     keys::kEnter};
  const VtScreen result = Shown("vt220", ScreenId::EnterWorkbench, partial, "ROMA E CITTA");
  ASSERT_EQ(result.Row(1), "       Anagramma PARZIALE !!");
  const std::string row = result.Row(6);
  const std::size_t plus = row.find(" + ");
  ASSERT_NE(plus, std::string::npos) << row;
  const int residueCol = static_cast<int>(plus) + 4;
  Check(result, {
                    {6, 1, "the partial's letters", false, false, false},
                    {6, residueCol, "its residue", false, true, false},
                });
  std::vector<Key> viewed = partial;
  for (const Key& key : {keys::kEnter, keys::kDown, keys::kEnter}) viewed.push_back(key);
  const VtScreen viewer = Shown("vt220", ScreenId::EnterWorkbench, viewed, "ROMA E CITTA");
  ASSERT_EQ(viewer.Row(7), "RAM + OECITTA");
  EXPECT_FALSE(viewer.At(7, 1).bold) << "the partial's letters";
  EXPECT_TRUE(viewer.At(7, 7).bold) << "its residue";
  EXPECT_EQ(viewer.At(7, 7).reverse, viewer.At(7, 1).reverse) << "one highlight for the entry";
}

}  // namespace
