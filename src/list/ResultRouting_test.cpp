// SPDX-License-Identifier: MIT
// The result menus, item by item, for every list and file state: the next
// screen and the states each item leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/MenuItem.h"
#include "list/ResultActions.h"
#include "list/ResultScreen.h"
#include "platform/Key.h"
#include "support/FakeFileFlows.h"
#include "support/ProgramHarness.h"

namespace {

using LS = ListState;
using FS = FileState;
using Labels = std::vector<std::string_view>;

constexpr std::string_view kCreate = MenuLabel(MenuItem::CreateList),
                           kSave = MenuLabel(MenuItem::SaveList),
                           kAdd = MenuLabel(MenuItem::AddToList),
                           kAddFile = MenuLabel(MenuItem::AddToListAndFile),
                           kView = MenuLabel(MenuItem::ViewList),
                           kExport = MenuLabel(MenuItem::ExportList),
                           kSame = MenuLabel(MenuItem::RestartSamePhrase),
                           kStart = MenuLabel(MenuItem::RestartFromStart),
                           kEdit = MenuLabel(MenuItem::EditPhrase);

// The six result menus, and the two cut by a full list.
struct MenuCase {
  LS listState;
  FS fileState;
  int count;
  Labels labels;
};
const MenuCase kMenus[] = {
    {LS::NoList, FS::NotSaved, 0, {kCreate, kSame, kStart, kEdit}},
    {LS::ListUnchanged, FS::NotSaved, 3, {kAdd, kSave, kView, kExport, kSame, kStart, kEdit}},
    {LS::ListChanged, FS::NotSaved, 4, {kSave, kView, kExport, kSame, kStart, kEdit}},
    {LS::ListChanged, FS::NotSaved, 100, {kSave, kView, kExport}},
    {LS::NoList, FS::PhraseSaved, 0, {kAddFile, kSame, kStart, kEdit}},
    {LS::ListUnchanged, FS::PhraseSaved, 3, {kAddFile, kView, kExport, kSame, kStart, kEdit}},
    {LS::ListChanged, FS::PhraseAndListSaved, 4, {kView, kExport, kSame, kStart, kEdit}},
    {LS::ListChanged, FS::PhraseAndListSaved, 100, {kView, kExport, kSame, kStart, kEdit}},
};

const Labels& MenuFor(LS ls, FS fs, int count) {
  for (const auto& m : kMenus) {
    if (m.listState == ls && m.fileState == fs && (m.count == 100) == (count == 100))
      return m.labels;
  }
  throw std::logic_error("no such menu");
}

// A result screen over a list of count entries, the first of them partial,
// with the complete anagram AMOR_ pending.
void Prepare(ProgramHarness& h, LS ls, FS fs, int count) {
  Program& p = h.program;
  p.state.sourcePhrase = "ROMA";
  p.list.SetPhrase("ROMA");
  for (int i = 1; i <= count; ++i) p.list.Add(i == 1 ? "MO + AR" : "ORAM");
  p.state.listState = ls;
  p.state.fileState = fs;
  p.state.fileName = "prova.ana";
  p.pending = {false, "AMOR_", "", ""};
}

TEST(ResultRouting, EachMenuShowsItsItemsInOrder) {
  for (const auto& m : kMenus) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(m.listState) << "/"
                                    << static_cast<int>(m.fileState) << " count " << m.count);
    ProgramHarness h;
    Prepare(h, m.listState, m.fileState, m.count);
    EXPECT_TRUE(h.RunFrom(ScreenId::ResultScreen));
    for (std::size_t i = 0; i < m.labels.size(); ++i) {
      EXPECT_EQ(h.Row(12 + static_cast<int>(i)), "   " + std::string(m.labels[i]));
    }
    // The row after the last item is no item: blank, or a full-list warning.
    const std::string after = h.Row(12 + static_cast<int>(m.labels.size()));
    EXPECT_TRUE(after.empty() || after.find("ATTENZIONE") != std::string::npos) << after;
  }
}

struct Expect {
  ScreenId next;
  LS listState;
  FS fileState;
  int count;
  bool restartSamePhrase = false;  // the item starts the same phrase over
  bool partialTakenBack = false;
};

struct RouteCase {
  LS listState;
  FS fileState;
  int count;
  std::string_view item;
  std::vector<Key> keys;  // what the item itself reads
  Expect expect;
};

const Key kAnyKey = Key::Char('x');
const std::vector<Key> kNone;
const std::vector<Key> kEsc = {keys::kEsc};
// In the viewer: Enter on entry 1, a partial one.
const std::vector<Key> kTakeBack = {keys::kEnter};

using enum ListState;
using enum FileState;
constexpr ScreenId kToResult = ScreenId::ResultScreen, kToPhrase = ScreenId::PhraseScreen,
                   kToMain = ScreenId::MainMenu, kToEditor = ScreenId::PhraseEditor,
                   kToStartOver = ScreenId::StartOverSamePhrase;

// clang-format off
const RouteCase kRoutes[] = {
    // NoList / NotSaved
    {NoList, NotSaved, 0, kCreate, {kAnyKey}, {kToResult, ListChanged, NotSaved, 1}},
    {NoList, NotSaved, 0, kSame, kNone,       {kToPhrase, NoList, NotSaved, 0, true}},
    {NoList, NotSaved, 0, kStart, kEsc,       {kToMain, NoList, NotSaved, 0}},
    {NoList, NotSaved, 0, kEdit, kEsc,        {kToEditor, NoList, NotSaved, 0}},
    // ListUnchanged / NotSaved
    {ListUnchanged, NotSaved, 3, kAdd, {kAnyKey},   {kToResult, ListChanged, NotSaved, 4}},
    {ListUnchanged, NotSaved, 3, kSave, kNone,      {kToResult, ListUnchanged, PhraseSaved, 3}},
    {ListUnchanged, NotSaved, 3, kView, kEsc,       {kToResult, ListUnchanged, NotSaved, 3}},
    {ListUnchanged, NotSaved, 3, kView, kTakeBack,  {kToStartOver, ListUnchanged, NotSaved, 3, false, true}},
    {ListUnchanged, NotSaved, 3, kExport, kNone,    {kToResult, ListUnchanged, NotSaved, 3}},
    {ListUnchanged, NotSaved, 3, kSame, kNone,      {kToPhrase, ListUnchanged, NotSaved, 3, true}},
    {ListUnchanged, NotSaved, 3, kStart, kEsc,      {kToMain, ListUnchanged, NotSaved, 3}},
    {ListUnchanged, NotSaved, 3, kEdit, kEsc,       {kToEditor, ListUnchanged, NotSaved, 3}},
    // ListChanged / NotSaved
    {ListChanged, NotSaved, 4, kSave, kNone,        {kToResult, ListChanged, PhraseAndListSaved, 4}},
    {ListChanged, NotSaved, 4, kView, kEsc,         {kToResult, ListChanged, NotSaved, 4}},
    {ListChanged, NotSaved, 4, kView, kTakeBack,    {kToStartOver, ListChanged, NotSaved, 4, false, true}},
    {ListChanged, NotSaved, 4, kExport, kNone,      {kToResult, ListChanged, NotSaved, 4}},
    {ListChanged, NotSaved, 4, kSame, kNone,        {kToPhrase, ListChanged, NotSaved, 4, true}},
    {ListChanged, NotSaved, 4, kStart, kEsc,        {kToMain, ListChanged, NotSaved, 4}},
    {ListChanged, NotSaved, 4, kEdit, kEsc,         {kToEditor, ListChanged, NotSaved, 4}},
    // ListChanged / NotSaved with 100 entries: saving closes the list.
    {ListChanged, NotSaved, 100, kSave, kNone,      {kToPhrase, NoList, NotSaved, 0, true}},
    {ListChanged, NotSaved, 100, kView, kEsc,       {kToResult, ListChanged, NotSaved, 100}},
    {ListChanged, NotSaved, 100, kView, kTakeBack,  {kToStartOver, ListChanged, NotSaved, 100, false, true}},
    {ListChanged, NotSaved, 100, kExport, kNone,    {kToResult, ListChanged, NotSaved, 100}},
    // NoList / PhraseSaved
    {NoList, PhraseSaved, 0, kAddFile, kNone,       {kToResult, ListChanged, PhraseAndListSaved, 1}},
    {NoList, PhraseSaved, 0, kSame, kNone,          {kToStartOver, NoList, PhraseSaved, 0, true}},
    {NoList, PhraseSaved, 0, kStart, kNone,         {kToMain, NoList, PhraseSaved, 0}},
    {NoList, PhraseSaved, 0, kEdit, kNone,          {kToEditor, NoList, PhraseSaved, 0}},
    // ListUnchanged / PhraseSaved
    {ListUnchanged, PhraseSaved, 3, kAddFile, kNone,    {kToResult, ListChanged, PhraseAndListSaved, 4}},
    {ListUnchanged, PhraseSaved, 3, kView, kEsc,        {kToResult, ListUnchanged, PhraseSaved, 3}},
    {ListUnchanged, PhraseSaved, 3, kView, kTakeBack,   {kToStartOver, ListUnchanged, PhraseSaved, 3, false, true}},
    {ListUnchanged, PhraseSaved, 3, kExport, kNone,     {kToResult, ListUnchanged, PhraseSaved, 3}},
    {ListUnchanged, PhraseSaved, 3, kSame, kNone,       {kToStartOver, ListUnchanged, PhraseSaved, 3, true}},
    {ListUnchanged, PhraseSaved, 3, kStart, kNone,      {kToMain, ListUnchanged, PhraseSaved, 3}},
    {ListUnchanged, PhraseSaved, 3, kEdit, kNone,       {kToEditor, ListUnchanged, PhraseSaved, 3}},
    // ListChanged / PhraseAndListSaved
    {ListChanged, PhraseAndListSaved, 4, kView, kEsc,       {kToResult, ListChanged, PhraseAndListSaved, 4}},
    {ListChanged, PhraseAndListSaved, 4, kView, kTakeBack,  {kToStartOver, ListChanged, PhraseSaved, 4, false, true}},
    {ListChanged, PhraseAndListSaved, 4, kExport, kNone,    {kToResult, ListChanged, PhraseAndListSaved, 4}},
    {ListChanged, PhraseAndListSaved, 4, kSame, kNone,      {kToStartOver, ListChanged, PhraseSaved, 4, true}},
    {ListChanged, PhraseAndListSaved, 4, kStart, kNone,     {kToMain, ListChanged, PhraseAndListSaved, 4}},
    {ListChanged, PhraseAndListSaved, 4, kEdit, kNone,      {kToEditor, ListChanged, PhraseAndListSaved, 4}},
    // ListChanged / PhraseAndListSaved with 100 entries: all five items stay.
    {ListChanged, PhraseAndListSaved, 100, kView, kEsc,     {kToResult, ListChanged, PhraseAndListSaved, 100}},
    {ListChanged, PhraseAndListSaved, 100, kExport, kNone,  {kToResult, ListChanged, PhraseAndListSaved, 100}},
    {ListChanged, PhraseAndListSaved, 100, kSame, kNone,    {kToStartOver, ListChanged, PhraseSaved, 100, true}},
    {ListChanged, PhraseAndListSaved, 100, kStart, kNone,   {kToMain, ListChanged, PhraseAndListSaved, 100}},
    {ListChanged, PhraseAndListSaved, 100, kEdit, kNone,    {kToEditor, ListChanged, PhraseAndListSaved, 100}},
};
// clang-format on

TEST(ResultRouting, EveryItemOfEveryMenuLeadsOnWithItsStates) {
  for (const auto& c : kRoutes) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.listState) << "/" << static_cast<int>(c.fileState)
                 << " count " << c.count << ": " << c.item);
    ProgramHarness h;
    Prepare(h, c.listState, c.fileState, c.count);
    const Labels& labels = MenuFor(c.listState, c.fileState, c.count);
    const auto at = std::find(labels.begin(), labels.end(), c.item);
    ASSERT_NE(at, labels.end());
    for (auto i = labels.begin(); i != at; ++i) h.Keys({keys::kDown});
    h.Keys({keys::kEnter}).Keys(c.keys);
    FakeFileFlows fakes;
    Route next = ScreenId::End;
    try {
      next = ResultScreen(fakes.Wire(h.program));
    } catch (const KeysExhausted&) {
      FAIL() << "the item waited for more keys";
    }
    const ProgramState& st = h.state();
    EXPECT_EQ(next, c.expect.next);
    EXPECT_EQ(st.listState, c.expect.listState);
    EXPECT_EQ(st.fileState, c.expect.fileState);
    EXPECT_EQ(h.program.list.Count(), c.expect.count);
    EXPECT_EQ(next.partial.has_value(), c.expect.partialTakenBack);
    // The next screen is the one for what the item came to: starting the
    // same phrase over, a partial taken back, or staying with the result.
    if (c.item != kStart && c.item != kEdit) {
      const ItemEnd end = c.expect.restartSamePhrase  ? ItemEnd::RestartSamePhrase
                          : c.expect.partialTakenBack ? ItemEnd::ResumePartial
                                                      : ItemEnd::Stay;
      EXPECT_EQ(RouteAfterResultItem(end, c.fileState), c.expect.next);
    }
    EXPECT_EQ(h.terminal.Pending(), 0u) << "keys left unread";
    // The phrase editor opened from the result screen comes back to it on Esc.
    if (c.item == kEdit) {
      ProgramHarness edited;
      Prepare(edited, c.listState, c.fileState, c.count);
      for (auto i = labels.begin(); i != at; ++i) edited.Keys({keys::kDown});
      edited.Keys({keys::kEnter}).Keys(c.keys).Keys({keys::kEsc});
      ASSERT_TRUE(edited.RunFrom(ScreenId::ResultScreen));
      EXPECT_TRUE(edited.terminal.EverShowed(1, "      MODIFICA LA FRASE !"));
      EXPECT_EQ(edited.Row(1), "       Anagramma completato !!");
      EXPECT_EQ(edited.Row(6), "AMOR");
    }
    // Only the two file items call their flows; nothing is saved behind the user's back.
    EXPECT_EQ(fakes.saves, c.item == kSave ? 1 : 0);
    EXPECT_EQ(fakes.appends, c.item == kAddFile ? 1 : 0);
    EXPECT_EQ(fakes.exports, c.item == kExport ? 1 : 0);
    EXPECT_EQ(fakes.unsavedSaves, 0);
    if (c.expect.count > c.count) {
      EXPECT_EQ(h.program.list.Entry(c.expect.count), "AMOR");
    }
    if (c.expect.partialTakenBack && next.partial) {
      EXPECT_EQ(next.partial->workText, "MO");
      EXPECT_EQ(next.partial->residueText, "AR");
    }
  }
}

// The unsaved-work warning before leaving for the main menu or the editor:
// it speaks of the phrase without a list, of the list with one, and Enter
// saves before the item goes ahead.
TEST(ResultRouting, LeavingUnsavedWorkWarnsAndEnterSavesFirst) {
  const struct {
    LS listState;
    int count;
    std::string_view item;
    Key key;
    ScreenId next;
    UnsavedSubject subject;
    int unsavedSaves;
  } cases[] = {
      {LS::NoList, 0, kStart, keys::kEsc, ScreenId::MainMenu, UnsavedSubject::Phrase, 0},
      {LS::NoList, 0, kEdit, keys::kEnter, ScreenId::PhraseEditor, UnsavedSubject::Phrase, 1},
      {LS::ListUnchanged, 3, kStart, keys::kEnter, ScreenId::MainMenu, UnsavedSubject::List, 1},
      {LS::ListChanged, 4, kEdit, keys::kEsc, ScreenId::PhraseEditor, UnsavedSubject::List, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ProgramHarness h;
    Prepare(h, c.listState, FS::NotSaved, c.count);
    const Labels& labels = MenuFor(c.listState, FS::NotSaved, c.count);
    const auto at = std::find(labels.begin(), labels.end(), c.item);
    for (auto i = labels.begin(); i != at; ++i) h.Keys({keys::kDown});
    h.Keys({keys::kEnter, c.key});
    FakeFileFlows fakes;
    EXPECT_EQ(ResultScreen(fakes.Wire(h.program)), c.next);
    EXPECT_TRUE(h.terminal.EverShowed(3, c.subject == UnsavedSubject::List
                                             ? "Ricorda che questa lista NON è stata salvata"
                                             : "Ricorda che questa frase NON è stata salvata"));
    EXPECT_EQ(fakes.unsavedSaves, c.unsavedSaves);
    if (c.unsavedSaves > 0) {
      EXPECT_EQ(fakes.unsavedSubject, c.subject);
    }
  }
}

TEST(ResultRouting, StartOverSamePhraseDropsOnlyAFullList) {
  const struct {
    int count;
    FS fileState;
    std::vector<Key> keys;  // for the unsaved-work warning
    ScreenId next;
    int countAfter;
    FS fileAfter;
  } cases[] = {
      {0, FS::NotSaved, kNone, ScreenId::EnterWorkbench, 0, FS::NotSaved},
      {99, FS::PhraseSaved, kNone, ScreenId::EnterWorkbench, 99, FS::PhraseSaved},
      {100, FS::PhraseSaved, kNone, ScreenId::PhraseScreen, 0, FS::NotSaved},
      {100, FS::NotSaved, kEsc, ScreenId::PhraseScreen, 0, FS::NotSaved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ProgramHarness h;
    Prepare(h, LS::ListChanged, c.fileState, c.count);
    h.state().sourcePhrase = "ALTRA";
    h.Keys(c.keys);
    const PartialParts taken{"MO", "AR"};
    const Route route = StartOverSamePhrase(h.program, taken);
    EXPECT_EQ(route, c.next);
    EXPECT_EQ(h.terminal.Pending(), 0u);
    // The warning about the list came up only before a full list in no file was dropped.
    EXPECT_EQ(h.terminal.EverShowed(3, "Ricorda che questa lista NON è stata salvata"),
              !c.keys.empty());
    EXPECT_EQ(h.state().sourcePhrase, "ROMA");
    EXPECT_EQ(h.program.list.Count(), c.countAfter);
    EXPECT_EQ(h.state().fileState, c.fileAfter);
    // A partial taken back survives the drop: the workbench started from
    // the phrase screen takes it up.
    EXPECT_EQ(route.partial, std::optional(taken));
  }
}

// A partial taken back from a full list in no file: before the list is
// dropped, the unsaved-work warning offers to save it, and Enter does.
TEST(ResultRouting, AFullListInNoFileIsNotDroppedWithoutAWarning) {
  ProgramHarness h;
  Prepare(h, LS::ListChanged, FS::NotSaved, 100);
  // "Visualizza la lista" (item 2), Enter on the partial entry 1, then in
  // the warning Enter and the file name.
  h.Keys({keys::kDown, keys::kEnter, keys::kEnter, keys::kEnter});
  h.Type("cento").Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(h.RunFrom(ScreenId::ResultScreen));
  EXPECT_TRUE(h.dir.Exists("cento.ana"));
  const std::string saved = h.dir.Read("cento.ana");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 101);
  EXPECT_EQ(saved.substr(0, 19), "\"ROMA\"\r\n\"MO + AR\"\r\n");
  // Then the phrase screen with a new, empty list in no file, and the
  // partial waiting for the workbench.
  EXPECT_EQ(h.Row(2), "La frase da anagrammare ( 4 lettere) \xC3\xA8:");
  EXPECT_EQ(h.program.list.Count(), 0);
  EXPECT_EQ(h.state().fileState, FS::NotSaved);
  // "Anagramma la frase" there resumes the partial.
  ProgramHarness then;
  Prepare(then, LS::ListChanged, FS::NotSaved, 100);
  then.Keys({keys::kDown, keys::kEnter, keys::kEnter, keys::kEnter});
  then.Type("cento").Keys({keys::kEnter, Key::Char('x'), keys::kEnter});
  ASSERT_TRUE(then.RunFrom(ScreenId::ResultScreen));
  EXPECT_EQ(then.program.bench.workLine, "MO");
  EXPECT_EQ(then.program.bench.residue, "AR");
}

}  // namespace
