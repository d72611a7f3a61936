// SPDX-License-Identifier: MIT
// A paste is text, never commands: a line input takes its characters (its
// line breaks as blanks) and goes on waiting for Enter; the workbench and
// the phrase editor take its letters; menus, warnings and messages ignore
// the whole paste with one beep. No paste, however long, chooses a menu
// item, leaves a screen or restarts the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextOps.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/HelpPageCheck.h"
#include "support/ProgramHarness.h"
#include "support/ScreenTexts.h"
#include "workbench/Workbench.h"

namespace {

// A page of text as a terminal delivers it pasted: lines, digits, marks.
std::string Page() {
  std::string page;
  for (int i = 1; i <= 40; ++i) {
    page += "Riga " + std::to_string(i) + ": ciao, mondo! 1) 2) \t fine\n\n";
  }
  return page;
}

// On the workbench of phrase: the screen it hands over to (End while it
// still waits for a key).
ScreenId RunWorkbench(ProgramHarness& h, const std::string& phrase) {
  h.state().sourcePhrase = phrase;
  try {
    return EnterWorkbench(h.program);
  } catch (const KeysExhausted&) {
    return ScreenId::End;
  }
}

TEST(Paste, PhraseEntryTakesTheLinesAsOneLineAndWaitsForEnter) {
  ProgramHarness h;
  h.Keys({keys::kEnter, Key::Paste("Roma \x8A\ncitt\x85\n")});
  ASSERT_TRUE(h.Run());
  // Still typing: the line breaks became blanks, nothing ended the line.
  EXPECT_EQ(h.Row(7), "? Roma è città");
  EXPECT_EQ(h.Row(9), "");
  EXPECT_EQ(h.screen().CursorRow(), 7);
  EXPECT_EQ(h.screen().CursorCol(), 16);

  ProgramHarness done;
  done.Keys({keys::kEnter, Key::Paste("Roma \x8A\ncitt\x85"), keys::kEnter});
  ASSERT_TRUE(done.Run());
  EXPECT_EQ(done.state().sourcePhrase, "ROMA E CITTA");
  EXPECT_EQ(done.Row(9), "La frase da anagrammare ( 10 lettere) è:");
}

TEST(Paste, APageOnThePhraseEntryStopsAtTheLineLimit) {
  ProgramHarness h;
  h.Keys({keys::kEnter, Key::Paste(Page()), keys::kBackspace, Key::Char('x')});
  ASSERT_TRUE(h.Run());
  // The line input takes 255 characters (rows 7 to 10); the rest of the
  // page is dropped, and the entry still waits for Enter.
  EXPECT_EQ(h.Row(1), "          NUOVA FRASE DA ANAGRAMMARE !");
  EXPECT_EQ(h.Row(7).substr(0, 36), "? Riga 1: ciao, mondo! 1) 2)   fine ");
  EXPECT_EQ(h.screen().CursorRow(), 10);
  EXPECT_EQ(h.screen().CursorCol(), 18);  // after 2 + 255 characters
  EXPECT_EQ(h.screen().RowText(10)[16], 'x');
}

TEST(Paste, WorkbenchTypesItsLettersOnly) {
  ProgramHarness h;
  h.Keys(
      {Key::Paste("ro\n1!\x1b"
                  "c\tq")});
  EXPECT_EQ(RunWorkbench(h, "ROMA E CITTA"), ScreenId::End);
  // R, O, the blank of the line break, C, the blank of the tab; the digit
  // and the marks dropped; Q is not in the residue: the invalid-key
  // notice, as when typed.
  EXPECT_EQ(h.program.bench.workLine, "RO_C_");
  EXPECT_EQ(h.Row(6), "RO_C_");
  EXPECT_EQ(h.Row(25).substr(0, 27), "       Tasto non valido !!!");
}

TEST(Paste, WorkbenchPasteNeverFinishesTheAnagram) {
  ProgramHarness h;
  const long long beeps = h.screen().BeepCount();
  h.Keys({Key::Paste("amor\nroma\n")});
  EXPECT_EQ(RunWorkbench(h, "ROMA"), ScreenId::End);
  // The last letter is the user's to type; one beep says the rest was dropped.
  EXPECT_EQ(h.program.bench.workLine, "AMO");
  EXPECT_EQ(h.screen().BeepCount(), beeps + 1);

  ProgramHarness typed;
  typed.Keys({Key::Paste("amor\nroma\n"), Key::Char('r')});
  EXPECT_EQ(RunWorkbench(typed, "ROMA"), ScreenId::ResultScreen);
  EXPECT_EQ(typed.program.pending.text, "AMOR");
}

TEST(Paste, APageOnTheWorkbenchLeavesItOpen) {
  ProgramHarness h;
  h.Keys({Key::Paste(Page())});
  EXPECT_EQ(RunWorkbench(h, "CIAO MONDO"), ScreenId::End);
  EXPECT_EQ(StripSpaces(h.program.bench.residue).size(), 1u);
}

TEST(Paste, PhraseEditorTakesLettersAndBlanks) {
  ProgramHarness h;
  h.state().sourcePhrase = "ROMA";
  h.Keys({keys::kEnd, keys::kRight, Key::Paste(" e\ncitt\x85!\n42")});
  ASSERT_TRUE(h.RunFrom(ScreenId::PhraseEditor, ScreenId::PhraseScreen));
  // Still in the editor: the accented letter, the mark and the digits dropped.
  EXPECT_EQ(h.Row(1), "      MODIFICA LA FRASE !");
  EXPECT_EQ(h.Row(6), "ROMA E CITT");
}

// Each screen as it waits for a key, then the same screen after a paste:
// unchanged but for one beep, and the next key is still the screen's.
struct Waiting {
  const char* what;
  ScreenId from;
  std::vector<Key> toScreen;
  std::string row1;  // what row 1 shows there (UTF-8)
};

TEST(Paste, MenusWarningsAndMessagesIgnoreItWithOneBeep) {
  const std::vector<Waiting> cases = {
      {"main menu", ScreenId::StartUp, {}, kMainMenuBanner},
      {"phrase screen menu", ScreenId::PhraseScreen, {}, ""},
      {"unsaved-work warning",
       ScreenId::EnterWorkbench,
       {Key::Char('r'), Key::Char('o'), keys::kEsc},
       "            ATTENZIONE !!"},
      {"result menu",
       ScreenId::EnterWorkbench,
       {Key::Char('r'), Key::Char('o'), Key::Char('m'), Key::Char('a')},
       ""},
      {"help page", ScreenId::StartUp, {keys::kF1}, ""},
  };
  for (const Waiting& c : cases) {
    SCOPED_TRACE(c.what);
    const auto prepare = [&c](ProgramHarness& h) {
      h.state().sourcePhrase = "ROMA";
      h.Keys(c.toScreen);
    };
    ProgramHarness before;
    prepare(before);
    ASSERT_TRUE(before.RunFrom(c.from));
    if (!c.row1.empty()) {
      ASSERT_EQ(before.Row(1), c.row1);
    }

    for (const std::string& text : {std::string("\n"), std::string("ciao\n\n"), Page()}) {
      ProgramHarness h;
      prepare(h);
      h.Keys({Key::Paste(text)});
      ASSERT_TRUE(h.RunFrom(c.from));
      EXPECT_TRUE(SameScreen(h.terminal.Shown(), before.terminal.Shown()));
      EXPECT_EQ(h.screen().BeepCount(), before.screen().BeepCount() + 1);
      EXPECT_EQ(h.state().listState, before.state().listState);
    }
  }
}

TEST(Paste, TheMenuAnswersTheNextKeyAsUsual) {
  ProgramHarness h;
  h.Keys({Key::Paste(Page()), keys::kDown, Key::Paste("\n\n"), keys::kDown});
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Row(9), "   Confronta due parole o frasi");
  EXPECT_EQ(h.Bg(9, 4), colors::kGrey);
}

}  // namespace
