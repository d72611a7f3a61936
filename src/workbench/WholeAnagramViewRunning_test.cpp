// SPDX-License-Identifier: MIT
// The view of whole anagrams (F3) while its search runs: on a terminal that
// waits for keys with a timeout (the scripted one on the fixed clock) the
// view reads its keys as the search goes on and shows what it has found,
// and a key acts at once. The search is long (48 letters of the fixture
// words: seconds of walking), so the view sees it running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/WorkbenchHarness.h"
#include "words/AnagramSearch.h"
#include "words/WordHelp.h"

namespace {

// None of these is a word of the fixture list, so none is left out; their
// letters make very many anagrams of ROMA, RAMO, MARE, RIMA, MA, A ...
constexpr const char* kLongPhrase = "OMAR AMOR REMA MIRA AMOR OMAR REMA MIRA AMOR OMAR REMA MIRA";
constexpr int kCountRow = 17;

struct Running : WorkbenchHarness {
  Running() : WorkbenchHarness(kLongPhrase) { terminal.WaitOn(clock); }
  // The view's search, as the program holds it.
  AnagramSearch& Search() { return *program.words->Anagrams(program.folder); }
  std::string Row(const TextScreen& s, int row) { return cp850::ToUtf8(s.RowTrimmed(row)); }
  bool EverShowedRunning() {
    for (const TextScreen& s : terminal.shown) {
      if (Row(s, kCountRow).find(" anagrammi - ricerca in corso") != std::string::npos) return true;
    }
    return false;
  }
};

TEST(WholeAnagramViewRunning, PausesShowTheSearchGoingOnAndEscStopsIt) {
  Running h;
  const double before = h.clock.SecondsSinceMidnight();
  h.Keys({keys::kF3});
  h.terminal.Pause();
  h.terminal.Pause();
  h.Keys({keys::kEsc});
  RunWorkbench(h);
  // Every key of the view was read with the timed wait: it never waited for
  // the search, and each pause let the wait's time pass.
  // (F3 is the workbench's key, read without one.)
  EXPECT_EQ(h.terminal.IdleWaits(), 3);
  EXPECT_DOUBLE_EQ(h.clock.SecondsSinceMidnight(), before + 0.1);
  EXPECT_TRUE(h.EverShowedRunning());
  // Esc stopped the search and went back to the workbench as it was.
  EXPECT_EQ(h.Search().State(), SearchState::Running);
  EXPECT_EQ(h.Row(h.screen(), kCountRow).find("ricerca in corso"), std::string::npos);
  EXPECT_EQ(h.bench().workLine, "");
}

TEST(WholeAnagramViewRunning, AFilterKeyDuringTheSearchSearchesAgainAtOnce) {
  // P cycles the most words to 2: no two words make 48 letters.
  Running h;
  h.Keys({keys::kF3});
  h.terminal.Pause();
  h.Keys({Key::Char('P')});
  RunWorkbench(h);
  EXPECT_TRUE(h.EverShowedRunning());
  EXPECT_NE(h.Row(h.terminal.Shown(), 19).find("parole al più: 2"), std::string::npos);
  // The search the key started is the one left: it ends with none.
  h.Search().Wait();
  const AnagramSnapshot found = h.Search().Snapshot(0, 10);
  EXPECT_EQ(found.state, SearchState::Finished);
  EXPECT_EQ(found.count, 0);
  EXPECT_TRUE(found.anagrams.empty());
}

// While the search runs the count row says whether the first page can
// still change; once it says "prima pagina definitiva", the page stays as
// it is and the row never goes back.
TEST(WholeAnagramViewRunning, AFinalFirstPageStaysAsItIs) {
  Running h;
  h.Keys({keys::kF3});
  for (int k = 0; k < 12; ++k) h.terminal.Pause();
  h.Keys({keys::kEsc});
  RunWorkbench(h);
  std::vector<std::string> finalPage;
  int running = 0;
  for (const TextScreen& s : h.terminal.shown) {
    const std::string row = h.Row(s, kCountRow);
    if (row.find(" - ricerca in corso") == std::string::npos) continue;
    ++running;
    std::vector<std::string> page;
    for (int r = 5; r <= 14; ++r) page.push_back(h.Row(s, r));
    const bool final = row.ends_with(" - prima pagina definitiva");
    EXPECT_TRUE(final || row.ends_with(" - migliori in arrivo")) << row;
    if (!finalPage.empty()) {
      EXPECT_TRUE(final) << row;
      EXPECT_EQ(page, finalPage);
    } else if (final) {
      finalPage = page;
    }
  }
  EXPECT_GT(running, 0);
}

TEST(WholeAnagramViewRunning, EscAtOnceStopsTheSearchInItsFirstSteps) {
  // Esc at the view's first wait: the search is stopped in its first steps
  // (the preparation), unfinished, and the workbench comes back at once.
  Running stopped;
  stopped.Keys({keys::kF3, keys::kEsc});
  RunWorkbench(stopped);
  EXPECT_EQ(stopped.terminal.IdleWaits(), 1);
  EXPECT_EQ(stopped.bench().workLine, "");
  EXPECT_NE(stopped.Search().State(), SearchState::Finished);
}

}  // namespace
