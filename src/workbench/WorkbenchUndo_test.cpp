// SPDX-License-Identifier: MIT
// Undo (Ctrl+U) and redo (Ctrl+R) on the workbench's screen: one key takes
// back one action, whatever it was, and the screen then shows what the
// keys that led to that state showed.
#include "workbench/WorkbenchUndo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Program.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/SameScreen.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Workbench.h"

namespace {

const Key kUndo = Key::Ctrl('U');
const Key kRedo = Key::Ctrl('R');

// Every cell of rows 1-24 (row 25 is the status line's), colours of blanks
// included, and the cursor.
::testing::AssertionResult SameScreen(const TextScreen& a, const TextScreen& b) {
  return SameCells(a, b, TextScreen::kRows - 1);
}

// The workbench of the phrase after the keys, waiting for the next one.
struct After : WorkbenchHarness {
  After(const std::string& phrase, const std::vector<std::vector<Key>>& scripts)
      : WorkbenchHarness(phrase) {
    for (const auto& keys : scripts) Keys(keys);
    end = RunWorkbench(*this);
  }
  std::string Line() { return bench().workLine; }
  ScreenId end = ScreenId::End;
};

const std::string kPhrase = "CANE MARE";

TEST(WorkbenchUndo, EachActionIsTakenBackByOneKeyAndRedoneByAnother) {
  using namespace keys;
  const auto c = [](char ch) { return Key::Char(ch); };
  const struct {
    const char* action;
    std::vector<Key> setUp;
    std::vector<Key> keys;
  } cases[] = {
      {"a letter typed", {c('c'), c('a')}, {c('n')}},
      {"a capital typed", {c('c')}, {c('A')}},
      {"a blank typed", {c('c'), c('a')}, {kSpace}},
      {"Backspace", {c('c'), c('a'), c('n')}, {kBackspace}},
      {"Del", {c('c'), c('a'), kSpace, c('n'), kHome}, {kDel}},
      {"Del of a blank", {c('c'), c('a'), kSpace, c('n'), kLeft, kLeft}, {kDel}},
      {"a swap", {c('c'), c('a'), c('n'), c('e'), kIns, kLeft}, {c('m')}},
      {"a drag", {c('c'), c('a'), c('n'), c('e'), kIns, kLeft}, {kCtrlLeft}},
      {"a drag of a blank", {c('c'), c('a'), kSpace, c('n'), kIns, kLeft}, {kCtrlLeft}},
      {"to swap/move mode", {c('c'), c('a')}, {kIns}},
      {"to insert/delete mode", {c('c'), c('a'), kIns, kHome}, {kIns}},
      {"a shuffle", {c('c')}, {kDown}},
      {"a sort", {c('c'), c('a')}, {kUp}},
      {"a letter after a sort", {c('c'), kUp}, {c('a')}},
      {"the split", {c('c')}, {kPgDn}},
      {"the split taken away", {c('c'), kPgDn}, {kPgDn}},
      {"a paste", {c('c')}, {Key::Paste("ane\nma")}},
      {"the last letter deleted", {c('c'), kIns, kIns}, {kBackspace}},
      {"with the panel open", {kF2, c('m'), c('a')}, {c('r')}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.action);
    After before(kPhrase, {k.setUp});
    After done(kPhrase, {k.setUp, k.keys});
    EXPECT_FALSE(SnapshotOf(before.bench()).SameWork(SnapshotOf(done.bench())))
        << "the action changed nothing";
    After undone(kPhrase, {k.setUp, k.keys, {kUndo}});
    EXPECT_EQ(undone.Line(), before.Line());
    EXPECT_EQ(undone.bench().cursorIndex, before.bench().cursorIndex);
    EXPECT_TRUE(SameScreen(undone.screen(), before.screen()));
    After redone(kPhrase, {k.setUp, k.keys, {kUndo, kRedo}});
    EXPECT_EQ(redone.Line(), done.Line());
    EXPECT_TRUE(SameScreen(redone.screen(), done.screen()));
    EXPECT_EQ(undone.screen().BeepCount(), before.screen().BeepCount());
  }
}

TEST(WorkbenchUndo, APickIsOneAction) {
  // RAMO, then a pick of CANE with its blank: one undo takes both away.
  After probe("ACNE RAMO E", {{keys::kF2, Key::Char('r'), Key::Char('a'), Key::Char('m'),
                               Key::Char('o'), keys::kHome}});
  int digit = -1;
  for (std::size_t i = 0; i < probe.program.bench.drawn.panel.picks.size(); ++i) {
    if (probe.program.bench.drawn.panel.picks[i] == "CANE") digit = static_cast<int>(i + 1) % 10;
  }
  ASSERT_GE(digit, 0);
  const std::vector<Key> setUp = {keys::kF2,      Key::Char('r'), Key::Char('a'),
                                  Key::Char('m'), Key::Char('o'), keys::kHome};
  const Key pick = Key::Char(static_cast<char>('0' + digit));
  After before("ACNE RAMO E", {setUp});
  After picked("ACNE RAMO E", {setUp, {pick}});
  EXPECT_EQ(picked.Line(), "CANE_RAMO");
  After undone("ACNE RAMO E", {setUp, {pick, kUndo}});
  EXPECT_EQ(undone.Line(), "RAMO");
  EXPECT_TRUE(SameScreen(undone.screen(), before.screen()));
  After redone("ACNE RAMO E", {setUp, {pick, kUndo, kRedo}});
  EXPECT_TRUE(SameScreen(redone.screen(), picked.screen()));
}

TEST(WorkbenchUndo, NothingToUndoOrRedoIsSilent) {
  After fresh(kPhrase, {});
  After keys(kPhrase, {{kUndo, kRedo, kUndo}});
  EXPECT_TRUE(SameScreen(keys.screen(), fresh.screen()));
  EXPECT_EQ(keys.screen().BeepCount(), fresh.screen().BeepCount());
  EXPECT_EQ(keys.Row(25), fresh.Row(25));  // no invalid-key notice
}

TEST(WorkbenchUndo, HistoryRules) {
  using namespace keys;
  const auto c = [](char ch) { return Key::Char(ch); };
  const struct {
    const char* rule;
    std::vector<Key> keys;
    const char* line;
    int cursor;
  } cases[] = {
      {"a new action drops the redo", {c('c'), c('a'), kUndo, c('n'), kRedo}, "CN", 2},
      {"undo after redo", {c('c'), c('a'), kUndo, kRedo, kUndo}, "C", 1},
      // The cursor goes back where it stood before the action undone.
      {"cursor moves are no actions", {c('c'), c('a'), c('n'), kHome, kLeft, kUndo}, "CA", 2},
      {"moves between actions", {c('c'), c('a'), kHome, c('n'), kEnd, kUndo, kUndo}, "C", 1},
      {"a refused key is no action", {c('c'), c('x'), c('1'), kSpace, kSpace, kUndo}, "C", 1},
      // PgUp shows the phrase: no action of the line or the residue.
      {"PgUp is no action", {c('c'), kPgUp, kUndo}, "", 0},
      {"two pastes are two actions", {c('c'), Key::Paste("an"), Key::Paste("e"), kUndo}, "CAN", 3},
      {"a paste after a key", {c('c'), Key::Paste("an"), kUndo}, "C", 1},
      {"F2 and Tab are no actions", {c('c'), kF2, kTab, kF2, kUndo}, "", 0},
      {"all the way back",
       {c('c'), c('a'), kSpace, kIns, kCtrlLeft, kUndo, kUndo, kUndo, kUndo, kUndo, kUndo},
       "",
       0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rule);
    After h(kPhrase, {k.keys});
    EXPECT_EQ(h.Line(), k.line);
    EXPECT_EQ(h.bench().cursorIndex, k.cursor);
  }
}

TEST(WorkbenchUndo, AtLeastTwoHundredActionsAreKept) {
  // 230 actions: a letter typed and deleted in turn; 200 undos go back to
  // the line with its letter.
  std::vector<Key> keys;
  for (int i = 0; i < 115; ++i) keys.insert(keys.end(), {Key::Char('a'), keys::kBackspace});
  After done("AB", {keys});
  EXPECT_EQ(done.Line(), "");
  std::vector<Key> undos(199, kUndo);
  After back("AB", {keys, undos});
  EXPECT_EQ(back.Line(), "A");
  After more("AB", {keys, undos, {kUndo}});
  EXPECT_EQ(more.Line(), "");
  EXPECT_EQ(more.program.undo.UndoSteps(), 230u - 200u);
}

TEST(WorkbenchUndo, EnterIsUndoneOnTheFreshWorkbench) {
  using namespace keys;
  const std::vector<Key> work = {Key::Char('r'), Key::Char('o'), kSpace, kUp};
  // With the phrase in a file Enter starts afresh at once; without, the
  // phrase screen comes first and "Anagramma la frase" starts it.
  const struct {
    const char* road;
    FileState file;
    std::vector<Key> restart;
  } cases[] = {
      {"with a file", FileState::PhraseSaved, {kEnter}},
      {"through the phrase screen", FileState::NotSaved, {kEnter, kEnter}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    WorkbenchHarness before("ROMA E");
    before.state().fileState = c.file;
    before.Keys(work);
    RunWorkbench(before);

    WorkbenchHarness h("ROMA E");
    h.state().fileState = c.file;
    h.Keys(work).Keys(c.restart).Keys({kUndo});
    EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
    EXPECT_EQ(h.bench().workLine, "RO_");
    EXPECT_EQ(h.bench().residue, before.bench().residue);
    EXPECT_TRUE(h.bench().residueCompact);
    EXPECT_TRUE(SameScreen(h.screen(), before.screen()));
    // And the restart again, then the actions before it.
    h.Keys({kRedo});
    EXPECT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
    EXPECT_EQ(h.bench().workLine, "");
    EXPECT_EQ(h.bench().residue, "ROMA E");
    h.Keys({kUndo, kUndo, kUndo, kUndo});
    EXPECT_TRUE(h.RunFrom(ScreenId::RedrawWorkbench));
    EXPECT_EQ(h.bench().workLine, "R");
  }
}

TEST(WorkbenchUndo, NothingIsKeptAcrossANewPhrase) {
  using namespace keys;
  // Enter to the phrase screen, "Riparti dall'inizio", the same phrase
  // typed again: a new phrase, with no history.
  WorkbenchHarness h("ROMA");
  h.Keys({Key::Char('r'), kEnter, kDown, kEnter, kEnter}).Type("roma").Keys({kEnter, kEnter});
  h.Keys({kUndo});
  EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(h.screen().RowText(10).substr(0, 25), "Tasti in modo INSERT/CANC");
  EXPECT_EQ(h.bench().workLine, "");
  EXPECT_EQ(h.bench().residue, "ROMA");
  EXPECT_EQ(h.program.undo.UndoSteps(), 0u);
  EXPECT_EQ(h.program.undo.RedoSteps(), 0u);

  // A partial taken back is other work: Esc to the result screen with a
  // file, "Riparti con la stessa frase", then an undo finds nothing.
  WorkbenchHarness r("ROMA");
  r.list().SetPhrase("ROMA");
  r.state().fileState = FileState::PhraseSaved;
  r.Keys({Key::Char('r'), kEsc, kDown, kEnter, kUndo});
  EXPECT_TRUE(r.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(r.screen().RowText(10).substr(0, 25), "Tasti in modo INSERT/CANC");
  EXPECT_EQ(r.bench().workLine, "");
  EXPECT_EQ(r.program.undo.UndoSteps() + r.program.undo.RedoSteps(), 0u);
}

TEST(WorkbenchUndo, TheEditorLeftWithEscKeepsTheHistory) {
  using namespace keys;
  WorkbenchHarness h("ROMA");
  // Ctrl+Enter, Esc in the unsaved-work warning, Esc in the editor.
  h.Keys({Key::Char('r'), Key::Char('o'), kCtrlEnter, kEsc, kEsc, kUndo});
  EXPECT_TRUE(h.RunFrom(ScreenId::EnterWorkbench));
  EXPECT_EQ(h.bench().workLine, "R");
}

}  // namespace
