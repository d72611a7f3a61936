// SPDX-License-Identifier: MIT
// The view of whole anagrams (F3) with the fixture word list: what it lists
// and in which order, its filter keys, a take that types the words, and
// Esc back to the workbench as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Workbench.h"

namespace {

struct View : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  std::string Row(int row) {
    std::string text = cp850::ToUtf8(screen().RowText(row));
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The anagrams of the page, without their digits.
  std::vector<std::string> Anagrams() {
    std::vector<std::string> out;
    for (int row = 5; row <= 14; ++row) {
      const std::string text = Row(row);
      if (text.size() > 3 && text[1] == ' ') out.push_back(text.substr(3));
    }
    return out;
  }
  bool NoticeShown() { return screen().RowText(25).starts_with("       Tasto non valido !!!"); }
};

TEST(WholeAnagramView, ListsTheAnagramsRankedWithTheirCount) {
  // The phrase's own words are left out at first: ROMA and CANE are not offered.
  View h("ROMA CANE");
  h.Keys({keys::kF3});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(1), "ANAGRAMMI INTERI DEL RESIDUO");
  EXPECT_EQ(h.Row(2), "Residuo: AACEMNOR (8 lettere)");
  // Two words each; the commonest first (CENA, MARE are in the subtitles,
  // ACNE and MORA far down).
  const std::vector<std::string> shown = h.Anagrams();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "CENA RAMO");
  EXPECT_EQ(h.Row(17), std::to_string(shown.size()) + " anagrammi - trovate tutte");
  for (const std::string& a : shown) {
    EXPECT_EQ(a.find("ROMA"), std::string::npos) << a;
    EXPECT_EQ(a.find("CANE"), std::string::npos) << a;
  }
  EXPECT_TRUE(h.Row(19).starts_with("[P] parole al più: tutte")) << h.Row(19);
}

TEST(WholeAnagramView, AWordHiddenOnThePanelStaysOutOfTheView) {
  // A word of page 1 of the panel that the view uses ...
  View view("ROMA CANE");
  view.Keys({keys::kF3});
  RunWorkbench(view);
  const std::vector<std::string> before = view.Anagrams();
  View panel("ROMA CANE");
  panel.Keys({keys::kF2});
  RunWorkbench(panel);
  std::string digit, word;
  for (int row = 11; row <= 20 && word.empty(); ++row) {
    const std::string entry = panel.Row(row).size() > 47 ? panel.Row(row).substr(47) : "";
    const std::string candidate = entry.substr(0, entry.find(' '));
    for (const std::string& a : before) {
      if (!candidate.empty() && (" " + a + " ").find(" " + candidate + " ") != std::string::npos) {
        word = candidate;
        digit = std::to_string((row - 10) % 10);
      }
    }
  }
  ASSERT_FALSE(word.empty());
  // ... hidden there with "-" and its digit is left out of the view too.
  View h("ROMA CANE");
  h.Keys({keys::kF2, Key::Char('-'), Key::Char(digit[0]), keys::kF3});
  RunWorkbench(h);
  const std::vector<std::string> shown = h.Anagrams();
  ASSERT_FALSE(shown.empty());
  for (const std::string& a : shown) {
    EXPECT_EQ((" " + a + " ").find(" " + word + " "), std::string::npos) << a;
  }
}

TEST(WholeAnagramView, FilterKeysSearchAgain) {
  const struct {
    const char* what;
    const char* phrase;
    std::vector<Key> keys;
    std::string present, absent, filterRow;
    int row;
  } cases[] = {
      {"F lets the phrase's words in",
       "ROMA CANE",
       {Key::Char('f')},
       "CANE ROMA",
       "",
       "ammesse",
       20},
      {"N leaves the names out",
       "ROMA CANE",
       {Key::Char('f'), Key::Char('n')},
       "CANE RAMO",
       "CANE ROMA",
       "[N] nomi propri: no",
       20},
      {"two letters are enough at first",
       "CANE MA",
       {Key::Char('f')},
       "CANE MA",
       "",
       "almeno 2",
       19},
      {"L asks for longer words",
       "CANE MA",
       {Key::Char('f'), Key::Char('l')},
       "",
       "CANE MA",
       "almeno 3",
       19},
      {"P cycles the most words",
       "ROMA CANE",
       {Key::Char('P')},
       "CENA RAMO",
       "",
       "parole al più: 2",
       19},
  };
  for (const auto& c : cases) {
    View h(c.phrase);
    h.Keys({keys::kF3});
    h.Keys(c.keys);
    RunWorkbench(h);
    const std::vector<std::string> shown = h.Anagrams();
    if (!c.present.empty()) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), c.present), shown.end()) << c.what;
    }
    if (!c.absent.empty()) {
      EXPECT_EQ(std::find(shown.begin(), shown.end(), c.absent), shown.end()) << c.what;
    }
    EXPECT_NE(h.Row(c.row).find(c.filterRow), std::string::npos) << c.what << ": " << h.Row(c.row);
  }
}

TEST(WholeAnagramView, ADigitTakesAnAnagramAndCompletesIt) {
  View h("ROMA CANE");
  h.Keys({keys::kF3, Key::Char('1')});
  EXPECT_EQ(RunWorkbench(h), ScreenId::ResultScreen);
  EXPECT_EQ(h.program.pending.text, "CENA_RAMO");
  EXPECT_FALSE(h.program.pending.isPartial);
}

TEST(WholeAnagramView, EnterTakesTheHighlightedOneAfterTheLineWords) {
  // MARE is typed first in swap/move mode... the take goes to the line's end.
  View h("MARE CANE");
  h.Keys({Key::Char('m'), Key::Char('a'), Key::Char('r'), Key::Char('e'), keys::kLeft, keys::kIns,
          keys::kF3});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(3), "Sulla riga: MARE");
  const std::vector<std::string> shown = h.Anagrams();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0].substr(0, 5), "MARE ");

  View take("MARE CANE");
  take.Keys({Key::Char('m'), Key::Char('a'), Key::Char('r'), Key::Char('e'), keys::kLeft,
             keys::kIns, keys::kF3, keys::kDown, keys::kEnter});
  EXPECT_EQ(RunWorkbench(take), ScreenId::ResultScreen);
  // The second of the list: its words after MARE.
  std::string second = shown[1];
  for (char& c : second) c = c == ' ' ? '_' : c;
  EXPECT_EQ(take.program.pending.text, second);
}

TEST(WholeAnagramView, ADigitBeyondTheListIsInvalid) {
  View h("CANE MA");
  h.Keys({keys::kF3, Key::Char('f'), Key::Char('l'), Key::Char('1')});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(5), "nessun anagramma");
  EXPECT_TRUE(h.NoticeShown());
}

TEST(WholeAnagramView, EscGoesBackToTheWorkbenchAsItWas) {
  View plain("ROMA CANE");
  plain.Keys({Key::Char('c'), Key::Char('a')});
  RunWorkbench(plain);
  View viewed("ROMA CANE");
  viewed.Keys({Key::Char('c'), Key::Char('a'), keys::kF3, Key::Char('p'), keys::kEsc});
  RunWorkbench(viewed);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(viewed.screen().RowText(row), plain.screen().RowText(row)) << "row " << row;
  }
  EXPECT_EQ(viewed.bench().workLine, "CA");
}

TEST(WholeAnagramView, F1ShowsItsHelpPage) {
  View h("ROMA CANE");
  h.Keys({keys::kF3, keys::kF1});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(1).substr(0, 2), "16");
}

}  // namespace
