// SPDX-License-Identifier: MIT
// The program on a terminal without colours (vt220), or with NO_COLOR set:
// every distinction the colours make stays visible by attributes, as the
// terminal shows them.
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
               const std::string& phrase = "", std::string* bytes = nullptr,
               bool withColors = true) {
  TempDir dir;
  DiskFolder folder(dir.path());
  FixedClock clock;
  PaintingScriptedTerminal term(type, true, "ANSI_X3.4-1968", withColors);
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
  if (bytes != nullptr) *bytes = term.Output();
  return shown;
}

// Whether the bytes hold an SGR colour code (30-37, 40-47, 90-97, 100-107,
// 38/48 and 39/49 alike): any parameter of "\e[...m" from 30 up.
bool HasColourCode(const std::string& bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 2)) {
    const std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || bytes[end] != 'm') continue;
    const std::string params = bytes.substr(at + 2, end - at - 2);
    std::size_t from = 0;
    while (from <= params.size()) {
      const std::size_t semi = std::min(params.find(';', from), params.size());
      const std::string number = params.substr(from, semi - from);
      if (!number.empty() && std::stoi(number) >= 30) return true;
      from = semi + 1;
    }
  }
  return false;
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
  for (const auto& [type, withColors] :
       {std::pair{"vt220", true}, {"vt100", true}, {"xterm-256color", false}}) {
    SCOPED_TRACE(type);
    std::string bytes;
    const VtScreen shown = Shown(type, ScreenId::StartUp, {}, "", &bytes, withColors);
    EXPECT_FALSE(HasColourCode(bytes));
    EXPECT_TRUE(HasColourCode("\x1b[0;5;97;44mX")) << "the check itself";
    EXPECT_FALSE(HasColourCode("\x1b[0;1;5;7mX\x1b[24;80H")) << "the check itself";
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
