// SPDX-License-Identifier: MIT
// Ctrl+U on the result screen of an anagram just completed on the
// workbench: back to the workbench with the action that completed it
// undone (the last letter, a pick of the word panel, a take of the F3
// view), Ctrl+R there completing it again; nothing once the anagram is in
// the list, nor for a partial one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Program.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"

namespace {

const Key kUndo = Key::Ctrl('U');
const Key kRedo = Key::Ctrl('R');

struct Result : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  bool OnResultScreen() { return Row(1).find("Anagramma completato !!") != std::string::npos; }
  bool OnWorkbench() { return Row(10).starts_with("Tasti in modo"); }
};

TEST(ResultUndo, CtrlUTakesTheCompletingActionBack) {
  const struct {
    const char* what;
    std::vector<Key> keys;
    std::string lineAfter;  // the workbench's line after Ctrl+U
  } cases[] = {
      {"the last letter", {Key::Char('c'), Key::Char('a'), Key::Char('n'), Key::Char('e')}, "CAN"},
      // The fixture's commonest word for CANE is CANE itself, entry 1.
      {"a pick of the word panel", {keys::kF2, Key::Char('1')}, ""},
      // CANE, the phrase's own, is left out: the view's CENA.
      {"a take of the view", {keys::kF3, Key::Char('1')}, ""},
  };
  for (const auto& c : cases) {
    Result h("CANE");
    h.Keys(c.keys);
    h.Keys({kUndo});
    h.RunFrom(ScreenId::EnterWorkbench);
    EXPECT_TRUE(h.OnWorkbench()) << c.what << ": " << h.Row(10);
    EXPECT_EQ(h.bench().workLine, c.lineAfter) << c.what;
    EXPECT_NE(h.bench().lettersPlaced, h.bench().targetLetters) << c.what;
    EXPECT_EQ(h.list().Count(), 0) << c.what;

    Result again("CANE");
    again.Keys(c.keys);
    again.Keys({kUndo, kRedo});
    again.RunFrom(ScreenId::EnterWorkbench);
    EXPECT_TRUE(again.OnResultScreen()) << c.what << ": " << again.Row(1);
    EXPECT_EQ(again.bench().lettersPlaced, again.bench().targetLetters) << c.what;
  }
}

TEST(ResultUndo, NothingToTakeBackOnceListedOrForAPartial) {
  // Added to the list ("Crea lista anagrammi", then a key for the message):
  // the result screen stays.
  Result listed("CANE");
  listed.Keys({Key::Char('c'), Key::Char('a'), Key::Char('n'), Key::Char('e'), keys::kEnter,
               keys::kEnter, kUndo});
  listed.RunFrom(ScreenId::EnterWorkbench);
  EXPECT_EQ(listed.list().Count(), 1);
  EXPECT_FALSE(listed.OnWorkbench()) << listed.Row(10);
  EXPECT_EQ(listed.bench().workLine, "CANE");

  Result partial("CANE");
  partial.state().fileState = FileState::PhraseSaved;  // no unsaved-work warning
  partial.Keys({Key::Char('c'), Key::Char('a'), keys::kEsc, kUndo});
  partial.RunFrom(ScreenId::EnterWorkbench);
  EXPECT_NE(partial.Row(1).find("Anagramma PARZIALE !!"), std::string::npos) << partial.Row(1);
  EXPECT_FALSE(partial.OnWorkbench());
}

}  // namespace
