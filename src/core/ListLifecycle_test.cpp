// SPDX-License-Identifier: MIT
#include "core/ListLifecycle.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/Program.h"
#include "support/ProgramHarness.h"

namespace {

using LS = ListState;
using FS = FileState;

// Runs lifecycle events on a fresh program put into a given starting state, then checks the entry
// count, listState and fileState they leave. Before and After hold the same three values, so a
// case reads as one transition. The start is built by filling the list and assigning the states
// directly, not through events, which lets a case begin in a mix such as ListChanged with an empty
// list. A second test looks at the order of the entries, which the counts can't show.
struct Before {
  LS listState;
  FS fileState;
  int count;
};
struct After {
  LS listState;
  FS fileState;
  int count;
};

// Entries are named E1, E2 and so on, so a text tells where it stood before a deletion. The list
// refuses additions once it is full at 100, and a count of 0 just empties it.
void Fill(Program& p, int count) {
  p.list.Clear();
  for (int i = 1; i <= count; ++i) p.list.Add("E" + std::to_string(i));
}

// Neighbouring cases differ in one value to pin down a branch: Saved with 3 entries ends in
// PhraseAndListSaved after ListChanged but in PhraseSaved after ListUnchanged, while 100 entries
// empty the list.
TEST(ListLifecycle, EveryEventMovesTheListAndBothStates) {
  const struct {
    const char* name;
    Before before;
    std::function<void(Program&)> event;
    After after;
  } cases[] = {
      {"main menu drops the list",
       {LS::ListChanged, FS::PhraseAndListSaved, 5},
       lifecycle::ListDropped,
       {LS::NoList, FS::NotSaved, 0}},
      {"empty file loaded",
       {LS::NoList, FS::NotSaved, 0},
       lifecycle::FileLoaded,
       {LS::NoList, FS::PhraseSaved, 0}},
      {"file with entries loaded",
       {LS::NoList, FS::NotSaved, 3},
       lifecycle::FileLoaded,
       {LS::ListUnchanged, FS::PhraseSaved, 3}},
      {"workbench on no list",
       {LS::ListChanged, FS::NotSaved, 0},
       lifecycle::WorkbenchEntered,
       {LS::NoList, FS::NotSaved, 0}},
      {"workbench after an append",
       {LS::ListChanged, FS::PhraseAndListSaved, 4},
       lifecycle::WorkbenchEntered,
       {LS::ListUnchanged, FS::PhraseSaved, 4}},
      {"workbench keeps NotSaved",
       {LS::ListChanged, FS::NotSaved, 4},
       lifecycle::WorkbenchEntered,
       {LS::ListUnchanged, FS::NotSaved, 4}},
      {"anagram added",
       {LS::NoList, FS::NotSaved, 0},
       lifecycle::AnagramAdded,
       {LS::ListChanged, FS::NotSaved, 1}},
      {"add refused on a full list",
       {LS::ListUnchanged, FS::NotSaved, 100},
       lifecycle::AnagramAdded,
       {LS::ListUnchanged, FS::NotSaved, 100}},
      {"added to list and file",
       {LS::ListUnchanged, FS::PhraseSaved, 2},
       [](Program& p) {
         // The file state is set first because AnagramAdded ends in KeepWork, which then runs with
         // PhraseAndListSaved already in place.
         lifecycle::AnagramAddedToFile(p);
         lifecycle::AnagramAdded(p);
       },
       {LS::ListChanged, FS::PhraseAndListSaved, 3}},
      {"list saved after an add",
       {LS::ListChanged, FS::NotSaved, 3},
       lifecycle::Saved,
       {LS::ListChanged, FS::PhraseAndListSaved, 3}},
      {"list saved unchanged",
       {LS::ListUnchanged, FS::NotSaved, 3},
       lifecycle::Saved,
       {LS::ListUnchanged, FS::PhraseSaved, 3}},
      {"phrase saved",
       {LS::NoList, FS::NotSaved, 0},
       lifecycle::Saved,
       {LS::NoList, FS::PhraseSaved, 0}},
      {"full list saved",
       {LS::ListChanged, FS::NotSaved, 100},
       lifecycle::Saved,
       {LS::NoList, FS::NotSaved, 0}},
      {"restart with a file",
       {LS::ListChanged, FS::PhraseAndListSaved, 3},
       lifecycle::RestartedWithFile,
       {LS::ListChanged, FS::PhraseSaved, 3}},
      {"full list started over",
       {LS::ListChanged, FS::PhraseSaved, 100},
       lifecycle::FullListStartedOver,
       {LS::ListChanged, FS::NotSaved, 0}},
      {"partial taken back after an append",
       {LS::ListChanged, FS::PhraseAndListSaved, 3},
       lifecycle::PartialTakenBack,
       {LS::ListChanged, FS::PhraseSaved, 3}},
      {"partial taken back, no file",
       {LS::ListUnchanged, FS::NotSaved, 3},
       lifecycle::PartialTakenBack,
       {LS::ListUnchanged, FS::NotSaved, 3}},
      {"file changed by another program",
       {LS::ListChanged, FS::PhraseAndListSaved, 3},
       lifecycle::FileChangedElsewhere,
       {LS::ListChanged, FS::NotSaved, 3}},
      {"entry deleted",
       {LS::ListChanged, FS::PhraseAndListSaved, 3},
       [](Program& p) { lifecycle::EntryDeleted(p, 3); },
       {LS::ListChanged, FS::PhraseAndListSaved, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness h;
    Program& p = h.program;
    // Set before Fill clears the list, and checked again at the end: emptying the list, in Fill or
    // in an event, must not lose the phrase.
    p.list.SetPhrase("ROMA");
    Fill(p, c.before.count);
    p.state.listState = c.before.listState;
    p.state.fileState = c.before.fileState;
    // The text AnagramAdded puts in the list; the refused add leaves the count at 100.
    p.pending.text = "AMOR";
    c.event(p);
    EXPECT_EQ(p.state.listState, c.after.listState);
    EXPECT_EQ(p.state.fileState, c.after.fileState);
    EXPECT_EQ(p.list.Count(), c.after.count);
    EXPECT_EQ(p.list.Phrase(), "ROMA");
  }
}

TEST(ListLifecycle, AddedAnagramGoesLastAndDeleteClosesUp) {
  ProgramHarness h;
  Program& p = h.program;
  Fill(p, 3);
  p.pending.text = "AMOR";
  ASSERT_TRUE(lifecycle::AnagramAdded(p));
  EXPECT_EQ(p.list.Entry(4), "AMOR");
  // Entries count from 1: removing E1 from E1, E2, E3, AMOR moves E2 to 1 and AMOR from 4 to 3.
  lifecycle::EntryDeleted(p, 1);
  EXPECT_EQ(p.list.Entry(1), "E2");
  EXPECT_EQ(p.list.Entry(3), "AMOR");
}

}  // namespace
