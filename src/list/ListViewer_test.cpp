// SPDX-License-Identifier: MIT
#include "list/ListViewer.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/FakeFileFlows.h"
#include "support/ProgramHarness.h"

namespace {

// Runs the list viewer on scripted keys and checks the drawn screen, the list, the states and the
// beeps. ViewerTest fills a program with entries, queues the keys and wires in fake file flows.
// The viewer loops until Esc or a partial taken back, so a script with neither runs out of keys,
// and Run returning false means the viewer was still open. The screen then holds the last page
// drawn, read by rows and columns counted from 1. The full-disk test builds its own harness to go
// through the real file flow.
const std::string kHelp23 = "[PAGE ↑/↓] Scorri la lista -  [CURSOR ↑/↓] Seleziona la frase";
const std::string kHelp24 =
    "[CANC] Elimina la frase-  [INVIO] Carica anagramma parziale-  [ESC] Interrompi";

// The expected text of row 5. Each number is followed by a blank and the next piece opens with its
// own, hence the two blanks before "al".
std::string Header(int count, int first, int last) {
  return "Anagrammi trovati (completi o parziali): " + std::to_string(count) + " . Lista dal n. " +
         std::to_string(first) + "  al n. " + std::to_string(last);
}

// A viewer over entries "ANAGRAMMA 1" ... "ANAGRAMMA n" of a short phrase.
struct ViewerTest {
  ProgramHarness h;
  FakeFileFlows fakes;
  std::optional<PartialParts> takenBack;  // what the viewer handed back

  // The default phrase is shorter than 80 characters, so the page is double spaced and entry i of
  // the first page stands on row 7 + 2(i - 1). None of these entries holds " + ", so they count as
  // complete.
  explicit ViewerTest(int count, std::string phrase = "ROMA E CITTA") {
    h.program.list.SetPhrase(std::move(phrase));
    for (int i = 1; i <= count; ++i) h.program.list.Add("ANAGRAMMA " + std::to_string(i));
    // The entries go straight into the list, so the state that belongs to them is set by hand.
    h.state().listState = ListState::ListUnchanged;
  }
  // Runs the viewer on the keys; true when it was left by itself.
  bool Run(std::vector<Key> keys) {
    h.Keys(std::move(keys));
    try {
      // The assignment happens only when the viewer returns: a script that runs out of keys leaves
      // takenBack empty.
      takenBack = ShowListViewer(fakes.Wire(h.program));
    } catch (const KeysExhausted&) {
      return false;
    }
    return true;
  }
  // Column 1 is enough, since an entry starts there and a row without an entry is left black.
  bool Highlighted(int row) const { return h.Bg(row, 1) == colors::kGrey; }
  long long Beeps() { return h.screen().BeepCount(); }
};

std::vector<Key> Repeat(const Key& key, int n) {
  return std::vector<Key>(static_cast<std::size_t>(n), key);
}

TEST(ListViewer, EightEntriesAreOnePageAndPagingOnlyBeeps) {
  ViewerTest t(8);
  // With 8 entries PageLast equals the count and pageFirst is 1, so both paging conditions fail
  // and the keys fall through to the beep.
  EXPECT_FALSE(t.Run({keys::kPgDn, keys::kPgUp}));
  auto& h = t.h;
  EXPECT_EQ(h.Row(1), "Frase iniziale:");
  EXPECT_EQ(h.Fg(1, 1), colors::kYellow);
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), "ROMA E CITTA");
  EXPECT_EQ(h.Fg(3, 1), colors::kWhite);
  EXPECT_EQ(h.Row(5), Header(8, 1, 8));
  EXPECT_EQ(h.Fg(5, 1), colors::kYellow);
  // The caption fills columns 1 to 40 and a blank follows, so column 42 is the first digit of the
  // count.
  EXPECT_EQ(h.Fg(5, 42), colors::kWhite);
  for (int i = 1; i <= 8; ++i) {
    // Entry 1 is on row 7 and entry 8 on row 21, whose empty line is row 22, the last one the page
    // may use.
    EXPECT_EQ(h.Row(5 + 2 * i), "ANAGRAMMA " + std::to_string(i));
    EXPECT_EQ(h.Row(6 + 2 * i), "");
  }
  EXPECT_TRUE(t.Highlighted(7));
  EXPECT_EQ(h.Fg(7, 1), colors::kBlue);
  EXPECT_FALSE(t.Highlighted(9));
  EXPECT_EQ(h.Fg(9, 1), colors::kWhite);
  EXPECT_EQ(h.Row(23), kHelp23);
  EXPECT_EQ(h.Row(24), kHelp24);
  EXPECT_EQ(h.Fg(24, 1), colors::kYellow);
  EXPECT_FALSE(h.screen().CursorVisible());
  EXPECT_EQ(t.Beeps(), 2);
}

TEST(ListViewer, NineEntriesPutTheNinthAloneOnPageTwo) {
  for (const auto& keys :
       {std::vector<Key>{keys::kPgDn}, std::vector<Key>{keys::kPgDn, keys::kDown},
        std::vector<Key>{keys::kPgDn, keys::kUp}}) {
    // On page 2 only position 1 holds an entry. Down goes to 2, past the last position, and back
    // to 1; Up wraps to 8 and is pulled back to 1.
    ViewerTest t(9);
    EXPECT_FALSE(t.Run(keys));
    EXPECT_EQ(t.h.Row(5), Header(9, 9, 9));
    EXPECT_EQ(t.h.Row(7), "ANAGRAMMA 9");
    EXPECT_TRUE(t.Highlighted(7)) << keys.size();
    EXPECT_EQ(t.h.Row(9), "");
    EXPECT_EQ(t.Beeps(), 0);
  }
  ViewerTest t(9);
  // PgUp counts back from pageFirst: the page ends at 9 - 1 = 8 and starts at 8 - 7 = 1.
  EXPECT_FALSE(t.Run({keys::kPgDn, keys::kDown, keys::kPgUp}));
  EXPECT_EQ(t.h.Row(5), Header(9, 1, 8));
  EXPECT_TRUE(t.Highlighted(7));
  EXPECT_EQ(t.h.Row(21), "ANAGRAMMA 8");
}

TEST(ListViewer, OneHundredEntriesEndWithNinetySevenToOneHundred) {
  ViewerTest t(100);
  // Twelve pages on, pageFirst is 1 + 12 * 8 = 97. pageEnd is 104, which PageLast caps at 100, so
  // entry 100 is fourth on its page, on row 13.
  EXPECT_FALSE(t.Run(Repeat(keys::kPgDn, 12)));
  EXPECT_EQ(t.h.Row(5), Header(100, 97, 100));
  EXPECT_EQ(t.h.Row(7), "ANAGRAMMA 97");
  EXPECT_EQ(t.h.Row(13), "ANAGRAMMA 100");
  EXPECT_EQ(t.h.Row(15), "");
  EXPECT_EQ(t.Beeps(), 0);
  ViewerTest u(100);
  // The thirteenth PgDn finds nothing after entry 100: it beeps and the page stays.
  EXPECT_FALSE(u.Run(Repeat(keys::kPgDn, 13)));
  EXPECT_EQ(u.Beeps(), 1);
  EXPECT_EQ(u.h.Row(5), Header(100, 97, 100));
}

// The highlight wraps within the page; on the last page it skips the
// positions where no entry stands.
TEST(ListViewer, SelectionWrapsWithinThePage) {
  const struct {
    int count;
    std::vector<Key> keys;
    int highlightedRow;
  } cases[] = {
      {11, {keys::kPgDn, keys::kDown, keys::kDown}, 11},              // entry 11
      {11, {keys::kPgDn, keys::kDown, keys::kDown, keys::kDown}, 7},  // back to entry 9
      {11, {keys::kPgDn, keys::kUp}, 11},                             // up from 9 to 11
      {11, {keys::kUp}, 21},                                          // full page: 1 to 8
      {8, Repeat(keys::kDown, 8), 7},
      {8, {keys::kUp}, 21},
      {5, {keys::kUp}, 15},  // a one-page list is its own last page
      {5, Repeat(keys::kDown, 5), 7},
  };
  for (const auto& c : cases) {
    ViewerTest t(c.count);
    EXPECT_FALSE(t.Run(c.keys));
    // These rows are the eight positions of a page, so the loop also proves that no second row is
    // highlighted.
    for (int row = 7; row <= 21; row += 2) {
      EXPECT_EQ(t.Highlighted(row), row == c.highlightedRow)
          << c.count << " entries, " << c.keys.size() << " keys, row " << row;
    }
  }
}

TEST(ListViewer, DelOnTheLastEntryOfAPageLeavesTheHighlightOnNothing) {
  // Del on entry 10 leaves pageFirst at 9 and the selection at 2. That points to entry 10 of a
  // list that now ends at 9, so HighlightedEntry gives 0.
  const std::vector<Key> del = {keys::kPgDn, keys::kDown, keys::kDel};
  ViewerTest t(10);
  EXPECT_FALSE(t.Run(del));
  EXPECT_EQ(t.h.program.list.Count(), 9);
  EXPECT_EQ(t.h.Row(5), Header(9, 9, 9));
  EXPECT_EQ(t.h.Row(7), "ANAGRAMMA 9");
  EXPECT_FALSE(t.Highlighted(7));
  EXPECT_EQ(t.h.Row(9), "");
  EXPECT_EQ(t.Beeps(), 0);

  // Enter and Del have nothing to act on: a beep, nothing else; PgUp still
  // leads back to the first page.
  ViewerTest u(10);
  std::vector<Key> more = del;
  more.insert(more.end(), {keys::kEnter, keys::kDel, keys::kPgUp});
  EXPECT_FALSE(u.Run(more));
  EXPECT_EQ(u.Beeps(), 2);
  EXPECT_EQ(u.h.program.list.Count(), 9);
  EXPECT_FALSE(u.takenBack);
  EXPECT_EQ(u.h.Row(5), Header(9, 1, 8));
}

TEST(ListViewer, DeletingEveryEntryLeavesAnEmptyPage) {
  ViewerTest t(2);
  // After the first Del entry 2 moves up to place 1 while the selection stays at 1, so the second
  // Del removes it.
  EXPECT_FALSE(t.Run({keys::kDel, keys::kDel}));
  EXPECT_EQ(t.h.program.list.Count(), 0);
  // pageFirst stays 1 and the last number is capped by the count, hence "from 1 to 0" for an empty
  // list.
  EXPECT_EQ(t.h.Row(5), Header(0, 1, 0));
  EXPECT_EQ(t.h.Row(7), "");
  // Emptying the list by Del doesn't turn its state into NoList.
  EXPECT_EQ(t.h.state().listState, ListState::ListUnchanged);
  ViewerTest u(2);
  EXPECT_FALSE(u.Run({keys::kDel, keys::kDel, keys::kEnter, keys::kDel, keys::kDown}));
  // The beeps come from Enter and the third Del. Down is still accepted on an empty page.
  EXPECT_EQ(u.Beeps(), 2);
  EXPECT_EQ(u.h.program.list.Count(), 0);
}

TEST(ListViewer, DelClosesUpAndRewritesTheFileOnlyWhenThereIsOne) {
  const struct {
    FileState fileState;
    int rewrites;
  } cases[] = {
      {FileState::NotSaved, 0},
      {FileState::PhraseSaved, 1},
      {FileState::PhraseAndListSaved, 1},
  };
  for (const auto& c : cases) {
    ViewerTest t(3);
    t.h.state().fileState = c.fileState;
    // Set so that the last check can show that a deletion leaves the list state as it was.
    t.h.state().listState = ListState::ListChanged;
    EXPECT_FALSE(t.Run({keys::kDown, keys::kDel}));
    EXPECT_EQ(t.fakes.rewrites, c.rewrites);
    if (c.rewrites) {
      // The file is written first, without entry 2; the list follows.
      EXPECT_EQ(t.fakes.entryAtRewrite, 2);
      EXPECT_EQ(t.fakes.countAtRewrite, 3);
    }
    EXPECT_EQ(t.h.program.list.Entry(2), "ANAGRAMMA 3");
    EXPECT_EQ(t.h.Row(9), "ANAGRAMMA 3");
    EXPECT_TRUE(t.Highlighted(9));  // same selection
    // Row 11 held entry 3 before. The page rows are cleared before each drawing, so nothing of it
    // remains.
    EXPECT_EQ(t.h.Row(11), "");
    EXPECT_EQ(t.h.state().fileState, c.fileState);
    EXPECT_EQ(t.h.state().listState, ListState::ListChanged);
  }
}

// A file that cannot be written again keeps the entry, and so does the
// list, so that the list never parts from its file; the viewer comes back
// whole on the same page and highlight.
TEST(ListViewer, AFailedRewriteKeepsTheEntry) {
  ViewerTest t(10);
  t.h.state().fileState = FileState::PhraseSaved;
  t.fakes.rewriteFails = true;
  // PgDn and Down lead to entry 10, the second on its page, so a viewer that went back to page 1
  // or to the first position would show.
  EXPECT_FALSE(t.Run({keys::kPgDn, keys::kDown, keys::kDel}));
  EXPECT_EQ(t.fakes.rewrites, 1);
  EXPECT_EQ(t.fakes.entryAtRewrite, 10);
  ASSERT_EQ(t.h.program.list.Count(), 10);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(t.h.program.list.Entry(i), "ANAGRAMMA " + std::to_string(i));
  }
  // Row 1 is where a message of the file flow may have stood, so its return shows that the whole
  // frame was drawn again, not just the page.
  EXPECT_EQ(t.h.Row(1), "Frase iniziale:");
  EXPECT_EQ(t.h.Row(5), Header(10, 9, 10));
  EXPECT_EQ(t.h.Row(9), "ANAGRAMMA 10");
  EXPECT_TRUE(t.Highlighted(9));
  EXPECT_EQ(t.h.Row(24), kHelp24);
  EXPECT_EQ(t.h.state().fileState, FileState::PhraseSaved);
}

// The same through the real file flow on a disk that is full: the error
// is shown, the file is as it was, and the list holds what the file holds.
TEST(ListViewer, AFullDiskLeavesListAndFileAlike) {
  ProgramHarness rig;
  // One quoted text a line, each ended by CR LF, with the phrase first and the entries after it.
  const std::string file = "\"ROMA\"\r\n\"AMOR\"\r\n\"MO + RA\"\r\n\"RAMO\"\r\n";
  rig.Write("PROVA.ANA", file);
  rig.program.list.SetPhrase("ROMA");
  for (const char* entry : {"AMOR", "MO + RA", "RAMO"}) rig.program.list.Add(entry);
  // The name differs from that of the file only in case, and the rewritten content is still looked
  // for in PROVA.ANA.
  rig.state().fileName = "prova.ana";
  rig.state().fileContent = file;
  rig.state().fileState = FileState::PhraseSaved;
  rig.state().listState = ListState::ListUnchanged;
  rig.folder.fault = Fault::DiskFull;
  // The last key answers the "Premi un tasto" of the error message. Without it the script would
  // run out there, before the viewer is drawn again.
  rig.Keys({keys::kDown, keys::kDel, Key::Char('x')});
  EXPECT_FALSE(rig.Call([](Program& p) { ShowListViewer(p); }));
  EXPECT_TRUE(rig.terminal.EverShowed(1, "ERRORE n. 61: disco pieno !! Premi un tasto"));
  EXPECT_EQ(rig.Read("PROVA.ANA"), file);
  // The slots hold the phrase first, then the entries, in the order of the lines in the file.
  EXPECT_EQ(rig.program.list.Slots(),
            (std::vector<std::string>{"ROMA", "AMOR", "MO + RA", "RAMO"}));
  EXPECT_EQ(rig.Row(1), "Frase iniziale:");
  EXPECT_EQ(rig.Row(9), "MO + RA");
  EXPECT_EQ(rig.Bg(9, 1), colors::kGrey);

  // Once the disk takes it, the same Del goes through.
  rig.folder.fault = Fault::None;
  // This is a new viewer with its highlight on entry 1, so AMOR is deleted here, not the MO + RA
  // of the failed attempt.
  rig.Keys({keys::kDel});
  EXPECT_FALSE(rig.Call([](Program& p) { ShowListViewer(p); }));
  EXPECT_EQ(rig.Read("PROVA.ANA"), "\"ROMA\"\r\n\"MO + RA\"\r\n\"RAMO\"\r\n");
  EXPECT_EQ(rig.program.list.Count(), 2);
}

TEST(ListViewer, EnterOnACompleteEntryOnlyRedraws) {
  ViewerTest t(3);
  EXPECT_FALSE(t.Run({keys::kEnter}));
  EXPECT_EQ(t.Beeps(), 0);
  EXPECT_FALSE(t.takenBack);
  // One read took Enter and the second found no key left, which proves that the viewer didn't
  // return.
  EXPECT_EQ(t.h.terminal.Reads(), 2);  // still open, waiting again
}

TEST(ListViewer, EnterOnAPartialEntryTakesItBack) {
  ViewerTest t(0);
  t.h.program.list.Add("ROMA");
  t.h.program.list.Add("CITTA + EROMA");
  // Starts from PhraseAndListSaved so that the step down to PhraseSaved, made when a partial is
  // taken back, can be seen.
  t.h.state().fileState = FileState::PhraseAndListSaved;
  t.h.program.pending = {false, "AMOR", "", ""};
  // The extra key must stay unread: the viewer returns on Enter itself, and the one key still
  // pending at the end shows it.
  EXPECT_TRUE(t.Run({keys::kDown, keys::kEnter, Key::Char('x')}));
  const Program& p = t.h.program;
  ASSERT_TRUE(t.takenBack);
  EXPECT_EQ(t.takenBack->workText, "CITTA");
  EXPECT_EQ(t.takenBack->residueText, "EROMA");
  EXPECT_EQ(p.pending.text, "AMOR");
  EXPECT_EQ(t.h.state().fileState, FileState::PhraseSaved);
  // Taking a partial back copies it out; the entry stays in the list.
  EXPECT_EQ(p.list.Count(), 2);
  EXPECT_EQ(t.h.terminal.Pending(), 1u);
}

TEST(ListViewer, PartialEntriesShowTheirResidueInRed) {
  ViewerTest t(0);
  t.h.program.list.Add("AB + CD");
  t.h.program.list.Add("EF + GH");
  EXPECT_FALSE(t.Run({}));
  auto& h = t.h;
  EXPECT_EQ(h.Row(7), "AB + CD");
  EXPECT_EQ(h.Fg(7, 1), colors::kBlue);
  // In "AB + CD" the plus is in column 4 and the residue starts in column 6, so the joining " + "
  // still has the colour of the work text.
  EXPECT_EQ(h.Fg(7, 4), colors::kBlue);
  EXPECT_EQ(h.Fg(7, 6), colors::kRed);
  // Only the text colour changes for the residue; the highlight runs on behind it.
  EXPECT_EQ(h.Bg(7, 6), colors::kGrey);
  EXPECT_EQ(h.Row(9), "EF + GH");
  EXPECT_EQ(h.Fg(9, 1), colors::kWhite);
  EXPECT_EQ(h.Fg(9, 6), colors::kRed);
  EXPECT_EQ(h.Bg(9, 6), colors::kBlack);
}

TEST(ListViewer, OtherKeysBeepAndEscLeaves) {
  ViewerTest t(3);
  // The letter, Left and Ins give the three beeps. Down and Esc are keys of the viewer and give
  // none.
  EXPECT_TRUE(t.Run({Key::Char('a'), keys::kLeft, keys::kIns, keys::kDown, keys::kEsc}));
  EXPECT_EQ(t.Beeps(), 3);
  EXPECT_FALSE(t.takenBack);
  EXPECT_EQ(t.h.program.list.Count(), 3);
}

TEST(ListViewer, F1RedrawsTheFrameOnTheSamePageWithItsFirstEntry) {
  ViewerTest t(20);
  // The page shows entries 9 to 16 with the highlight on the third, row 11, when F1 is pressed.
  // The key after F1 is for the help page. Back in the viewer the page is kept, but the selection
  // is 1 again.
  EXPECT_FALSE(t.Run({keys::kPgDn, keys::kDown, keys::kDown, keys::kF1, Key::Char('x')}));
  EXPECT_EQ(t.h.Row(1), "Frase iniziale:");
  EXPECT_EQ(t.h.Row(3), "ROMA E CITTA");
  EXPECT_EQ(t.h.Row(5), Header(20, 9, 16));
  EXPECT_TRUE(t.Highlighted(7));
  EXPECT_FALSE(t.Highlighted(11));
  EXPECT_EQ(t.h.Row(23), kHelp23);
}

TEST(ListViewer, APhraseOfEightyCharactersOrMoreGivesSingleSpacing) {
  // 79 and 80 stand on either side of the limit. It is the length of the phrase that decides the
  // spacing, not that of the entries.
  for (const int length : {79, 80, 100}) {
    ViewerTest t(3, std::string(static_cast<std::size_t>(length), 'A'));
    EXPECT_FALSE(t.Run({}));
    // Double spaced, the entries are on rows 7, 9 and 11; single spaced, on 7, 8 and 9.
    const int step = length < 80 ? 2 : 1;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(t.h.Row(7 + (i - 1) * step), "ANAGRAMMA " + std::to_string(i)) << length;
    }
  }
}

// Entries of 80 characters or more, double or single spaced, whole or
// partial: every entry of the page keeps two rows at most, nothing is
// written below row 22 and the key help stays on rows 23 and 24.
TEST(ListViewer, LongEntriesStayWithinRowsSevenToTwentyTwo) {
  const struct {
    std::string phrase;
    std::string entry;
  } cases[] = {
      {"ROMA", std::string(80, 'L')},
      {"ROMA", std::string(100, 'L')},
      {"ROMA", std::string(200, 'L')},
      {"ROMA", std::string(120, 'W') + " + " + std::string(60, 'R')},
      {"ROMA", std::string(70, 'W') + " + " + std::string(70, 'R')},
      {std::string(90, 'A'), std::string(200, 'L')},
      {std::string(90, 'A'), std::string(150, 'W') + " + " + std::string(40, 'R')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.size());
    ProgramHarness h;
    FakeFileFlows fakes;
    h.program.list.SetPhrase(c.phrase);
    for (int i = 1; i <= 8; ++i) h.program.list.Add(c.entry);
    // Seven times Down moves the highlight from entry 1 to entry 8, the one nearest to the key
    // help. Each move also draws the full page again, so a page that scrolled would spoil the rows
    // checked below.
    h.Keys(Repeat(keys::kDown, 7));
    try {
      ShowListViewer(fakes.Wire(h.program));
    } catch (const KeysExhausted&) {
    }
    EXPECT_EQ(h.Row(1), "Frase iniziale:");
    EXPECT_EQ(h.Row(5), Header(8, 1, 8));
    EXPECT_EQ(h.Row(23), kHelp23);
    EXPECT_EQ(h.Row(24), kHelp24);
    // Every entry takes two rows: entry i starts on row 7 + 2(i - 1), and
    // entry 8, highlighted, fills rows 21 and 22.
    for (int i = 1; i <= 8; ++i) {
      EXPECT_EQ(h.screen().At(7 + 2 * (i - 1), 1).ch, c.entry[0]) << "entry " << i;
    }
    EXPECT_EQ(h.Bg(21, 1), colors::kGrey);
    // An entry of exactly 80 characters ends with row 21 and leaves row 22 empty. A longer one
    // goes on with its 81st character, index 80: for 70 W, " + " and 70 R that is an R, as the
    // residue starts at index 73.
    EXPECT_EQ(h.Row(22).substr(0, 1), c.entry.size() > 80 ? std::string(1, c.entry[80]) : "");
  }
}

}  // namespace
