// SPDX-License-Identifier: MIT
// The view of whole anagrams (F3) with the fixture word list: what it lists
// and in which order, its filter keys, a take that types the words, words
// hidden with "-" and a digit and shown again with "+", and Esc back to the
// workbench as it was.
#include "workbench/WholeAnagramView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"
#include "workbench/Workbench.h"

namespace {

// Queues keys on a workbench built from a phrase, runs it through once, and then reads what is
// left on the screen, in the hidden words or in the pending take. Helpers turn the rows of the
// view and of the word panel into words, so that the tests compare lists rather than screen
// columns. A before and an after are two harnesses on the same phrase, the second with the extra
// keys, because the screen read is the one its script ended on. The last test queues no keys and
// calls DrawWholeAnagrams with a snapshot made by hand.
struct View : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  std::string Row(int row) {
    std::string text = cp850::ToUtf8(screen().RowText(row));
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    // The cut comes after the conversion, so sizes count UTF-8 bytes: an accented letter counts
    // for more than one.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The anagrams of the page, without their digits.
  std::vector<std::string> Anagrams() {
    std::vector<std::string> out;
    for (int row = 5; row <= 14; ++row) {
      const std::string text = Row(row);
      // An anagram's row has one digit and then a blank. "nessun anagramma" has "e" in that place
      // and is passed over, so a view without results gives an empty list. The size is tested
      // first, which keeps text[1] and substr(3) within the row.
      if (text.size() > 3 && text[1] == ' ') out.push_back(text.substr(3));
    }
    return out;
  }
  bool NoticeShown() { return screen().RowText(25).starts_with("       Tasto non valido !!!"); }
  // A word on the page of the word panel (its words from column 48).
  bool PanelShows(const std::string& word) {
    for (int row = 11; row <= 20; ++row) {
      // The blank after the word makes the match a whole one: CENA does not match CENARE. The
      // untrimmed row is needed both for that blank and for substr(47), which throws on a shorter
      // string.
      if (screen().RowText(row).substr(47).starts_with(word + " ")) return true;
    }
    return false;
  }
  // With the panel closed the trimmed row may end before column 46, and substr would throw: call
  // this only on a run that ends with the panel open.
  std::string PanelTitle() { return screen().RowTrimmed(10).substr(45); }
  // Hidden words are looked up by the source phrase, so this reads what was recorded for this
  // harness's phrase.
  std::vector<std::string> Hidden() { return program.leftOut.HiddenFor(state().sourcePhrase); }
};

const Key kHide = Key::Char('-');
const Key kShowHidden = Key::Char('+');
const std::string kWhichToHide = "Nascondi: premi la sua cifra";

bool Uses(const std::string& anagram, const std::string& word) {
  // Blanks around both sides match whole words, the first and the last included: MA is found in
  // "CANE MA" but not in "CENA MARE".
  return (" " + anagram + " ").find(" " + word + " ") != std::string::npos;
}

// n letters that make no word of the fixture list, as the residue shows them.
std::string Letters(std::size_t n) {
  std::string letters;
  // The five letters repeat, so 7 gives JKWXYJK. A shorter run is the beginning of a longer one,
  // which lets a test type Letters(75) out of the phrase Letters(100).
  for (std::size_t i = 0; i < n; ++i) letters += "JKWXY"[i % 5];
  return letters;
}
// The view shows the residue in alphabetical order, so expected rows are sorted the same way. The
// string is taken by value and the caller's stays as it was.
std::string Sorted(std::string letters) {
  std::sort(letters.begin(), letters.end());
  return letters;
}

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
  // The size is that of the page, so this equality also needs the whole list to fit on the ten
  // rows.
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
  // The word is looked for at run time instead of being written here: the first one on the panel's
  // page that some anagram of the view uses.
  std::string digit, word;
  for (int row = 11; row <= 20 && word.empty(); ++row) {
    const std::string entry = panel.Row(row).size() > 47 ? panel.Row(row).substr(47) : "";
    const std::string candidate = entry.substr(0, entry.find(' '));
    for (const std::string& a : before) {
      if (!candidate.empty() && (" " + a + " ").find(" " + candidate + " ") != std::string::npos) {
        word = candidate;
        // The key follows from the row: row 11 is digit 1, and row 20 gives 10 % 10, the digit 0
        // for the tenth word.
        digit = std::to_string((row - 10) % 10);
      }
    }
  }
  // Without a word there is no digit to press and the run below would prove nothing, so the test
  // stops here.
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

TEST(WholeAnagramView, RowsTooLongForTheScreenEndInTheCutMark) {
  // The limits come from the 80 columns. "Residuo: " takes 9 and " (58 lettere)" 13, which leaves
  // 58 letters, or 57 and the mark. "Sulla riga: " takes 12, which leaves 67 letters and the mark.
  const struct {
    const char* what;
    std::size_t letters, typed;
    int row;
    std::string shown;
  } cases[] = {
      {"a residue that just fits", 58, 0, 2, "Residuo: " + Sorted(Letters(58)) + " (58 lettere)"},
      {"one letter more: cut, the count kept", 59, 0, 2,
       "Residuo: " + Sorted(Letters(59)).substr(0, 57) + "~ (59 lettere)"},
      {"a long residue", 95, 0, 2,
       "Residuo: " + Sorted(Letters(95)).substr(0, 57) + "~ (95 lettere)"},
      {"a long line", 100, 75, 3, "Sulla riga: " + Letters(75).substr(0, 67) + "~"},
      {"the residue beside the long line", 100, 75, 2,
       "Residuo: " + Sorted(Letters(100).substr(75)) + " (25 lettere)"},
  };
  for (const auto& c : cases) {
    View h(Letters(c.letters));
    // With 0 typed this is an empty string, so the whole phrase stays in the residue.
    h.Type(Letters(c.typed));
    h.Keys({keys::kF3});
    RunWorkbench(h);
    EXPECT_EQ(h.Row(c.row), c.shown) << c.what;
    // Checks the table itself: these rows are plain ASCII, so bytes and columns are the same
    // number.
    EXPECT_LE(c.shown.size(), 80u) << c.what;
  }
}

TEST(WholeAnagramView, MinusAndADigitHideAWordOfTheHighlightedAnagram) {
  View asking("ROMA CANE");
  asking.Keys({keys::kF3, kHide});
  RunWorkbench(asking);
  EXPECT_EQ(asking.Anagrams().front(), "CENA RAMO");
  EXPECT_EQ(asking.Row(23),
            "[-] nascondi una parola della riga evidenziata  [+] rimostra le parole nascoste");
  EXPECT_EQ(asking.Row(24), kWhichToHide + "  1 CENA  2 RAMO");
  EXPECT_EQ(asking.Fg(24, 1), colors::kYellow);

  // The search goes on without it, and so does the word panel afterwards.
  View hidden("ROMA CANE");
  hidden.Keys({keys::kF3, kHide, Key::Char('1')});
  RunWorkbench(hidden);
  // One word is recorded, not the whole anagram: RAMO can still appear with other words.
  EXPECT_EQ(hidden.Hidden(), std::vector<std::string>{"CENA"});
  EXPECT_EQ(hidden.Row(24), "");
  EXPECT_EQ(hidden.bench().workLine, "");  // no take
  const std::vector<std::string> shown = hidden.Anagrams();
  ASSERT_FALSE(shown.empty());
  for (const std::string& a : shown) EXPECT_FALSE(Uses(a, "CENA")) << a;
  EXPECT_EQ(hidden.Row(17), std::to_string(shown.size()) + " anagrammi - trovate tutte");

  View panel("ROMA CANE");
  panel.Keys({keys::kF2});
  RunWorkbench(panel);
  View panelAfter("ROMA CANE");
  panelAfter.Keys({keys::kF3, kHide, Key::Char('1'), keys::kEsc, keys::kF2});
  RunWorkbench(panelAfter);
  ASSERT_TRUE(panel.PanelShows("CENA"));
  EXPECT_EQ(panel.PanelTitle(), "PAROLE POSSIBILI 12");
  EXPECT_FALSE(panelAfter.PanelShows("CENA"));
  // The count drops from 12 to 11: the hidden word leaves the panel's total as well as its page,
  // and no other word goes with it.
  EXPECT_EQ(panelAfter.PanelTitle(), "PAROLE POSSIBILI 11");

  // "+" brings it back at once.
  View back("ROMA CANE");
  back.Keys({keys::kF3, kHide, Key::Char('1'), kShowHidden});
  RunWorkbench(back);
  EXPECT_EQ(back.Anagrams().front(), "CENA RAMO");
  // "+" empties the record kept for the phrase, not just the list on the view.
  EXPECT_TRUE(back.Hidden().empty());
  EXPECT_FALSE(back.NoticeShown());
}

TEST(WholeAnagramView, MinusOffersOnlyTheFoundWordsAsTheyAreShown) {
  const struct {
    const char* what;
    const char* phrase;
    std::vector<Key> before;
    std::string asked, hidden;
  } cases[] = {
      // MARE, on the line already, is the user's own.
      {"the line's words are not offered",
       "MARE CANE",
       {Key::Char('m'), Key::Char('a'), Key::Char('r'), Key::Char('e'), keys::kLeft, keys::kIns},
       kWhichToHide + "  1 CENA",
       "CENA"},
      // Shown with its accent, hidden as the word help holds it.
      {"an accented word", "TIC TA", {}, kWhichToHide + "  1 CITTÀ", "CITTA"},
  };
  // The first run ends while the question is still on the screen, the second answers it with 1.
  // With MARE on the line digit 1 is CENA, although the anagram shown begins with MARE.
  for (const auto& c : cases) {
    View asking(c.phrase);
    asking.Keys(c.before);
    asking.Keys({keys::kF3, kHide});
    RunWorkbench(asking);
    EXPECT_EQ(asking.Row(24), c.asked) << c.what;

    View hidden(c.phrase);
    hidden.Keys(c.before);
    hidden.Keys({keys::kF3, kHide, Key::Char('1')});
    RunWorkbench(hidden);
    // The question shows CITTÀ but the word is recorded without its accent, as CITTA.
    EXPECT_EQ(hidden.Hidden(), std::vector<std::string>{c.hidden}) << c.what;
    for (const std::string& a : hidden.Anagrams()) EXPECT_FALSE(Uses(a, c.hidden)) << a;
  }
}

TEST(WholeAnagramView, AnyOtherKeyTakesTheQuestionBackAndDoesNothingElse) {
  // The view with no question asked, to which each case must return.
  View plain("ROMA CANE");
  plain.Keys({keys::kF3});
  RunWorkbench(plain);
  const struct {
    const char* what;
    Key key;
    bool notice;
  } cases[] = {
      {"Esc stays in the view", keys::kEsc, false},   {"a letter", Key::Char('x'), false},
      {"a filter key", Key::Char('p'), false},        {"an arrow", keys::kDown, false},
      {"a digit with no word", Key::Char('3'), true},
  };
  for (const auto& c : cases) {
    View h("ROMA CANE");
    // Outside the question these keys would act: Esc would leave the view, "p" change the filter
    // on row 19, the arrow move the highlight. The checks below show each effect missing. The
    // anagram has two words, so 3 answers nothing and is the one case with the notice.
    h.Keys({keys::kF3, kHide, c.key});
    RunWorkbench(h);
    EXPECT_EQ(h.Row(1), "ANAGRAMMI INTERI DEL RESIDUO") << c.what;
    EXPECT_EQ(h.Row(24), "") << c.what;
    EXPECT_EQ(h.Anagrams(), plain.Anagrams()) << c.what;
    EXPECT_EQ(h.Row(19), plain.Row(19)) << c.what;
    EXPECT_EQ(h.Fg(5, 1), colors::kBlack) << c.what;  // the first row still highlighted
    EXPECT_TRUE(h.Hidden().empty()) << c.what;
    EXPECT_EQ(h.NoticeShown(), c.notice) << c.what;
  }
}

TEST(WholeAnagramView, MinusWithNoAnagramAndPlusWithNothingHiddenAreInvalid) {
  View none("CANE MA");
  // F lets CANE in, but L then asks for three letters at least and the remaining MA has two. The
  // list is empty and "-" has no highlighted row to ask about.
  none.Keys({keys::kF3, Key::Char('f'), Key::Char('l'), kHide});
  RunWorkbench(none);
  EXPECT_EQ(none.Row(5), "nessun anagramma");
  EXPECT_TRUE(none.NoticeShown());
  EXPECT_EQ(none.Row(24), "");

  View nothingHidden("ROMA CANE");
  nothingHidden.Keys({keys::kF3, kShowHidden});
  RunWorkbench(nothingHidden);
  EXPECT_TRUE(nothingHidden.NoticeShown());
  EXPECT_EQ(nothingHidden.Anagrams().front(), "CENA RAMO");
}

TEST(WholeAnagramView, FilterKeysSearchAgain) {
  // An empty present or absent skips that check. N comes after F because ROMA, a phrase word, must
  // first be let in before the names' filter can be seen to remove it; CANE RAMO stays.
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
    // Rows 19 and 20 hold more than one filter each, so the text is searched for within the row.
    EXPECT_NE(h.Row(c.row).find(c.filterRow), std::string::npos) << c.what << ": " << h.Row(c.row);
  }
}

TEST(WholeAnagramView, ADigitTakesAnAnagramAndCompletesIt) {
  View h("ROMA CANE");
  h.Keys({keys::kF3, Key::Char('1')});
  EXPECT_EQ(RunWorkbench(h), ScreenId::ResultScreen);
  // The take joins the words with underscores where the view shows blanks. It uses up the residue,
  // so it is not partial and the run ends on the result screen.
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
  // The view puts the line's words before the found ones, so a row reads as the complete anagram.
  EXPECT_EQ(shown[0].substr(0, 5), "MARE ");

  View take("MARE CANE");
  // The same keys again on a new harness, with Down to reach the second row, shown[1] of the run
  // above.
  take.Keys({Key::Char('m'), Key::Char('a'), Key::Char('r'), Key::Char('e'), keys::kLeft,
             keys::kIns, keys::kF3, keys::kDown, keys::kEnter});
  EXPECT_EQ(RunWorkbench(take), ScreenId::ResultScreen);
  // The second of the list: its words after MARE.
  std::string second = shown[1];
  // The row already begins with MARE, so changing its blanks to underscores gives the whole
  // pending text.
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
  // "p" changes a filter inside the view, so the comparison also shows that this leaves no trace
  // on the workbench rows.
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
  // Two characters are compared, so the rest of the title can be reworded without touching this
  // test.
  EXPECT_EQ(h.Row(1).substr(0, 2), "16");
}

}  // namespace

namespace {

// The count row says, beside the count, whether the first page can still
// change; the longest of them fits the 80 columns whole.
TEST(WholeAnagramView, TheCountRowSaysWhetherTheFirstPageIsFinal) {
  struct Case {
    SearchState state;
    long long count;
    bool final;
    const char* row;
  };
  // Running has a wording for both values of final. Capped and Beyond add the final page when it
  // is true and say nothing otherwise, while Finished needs no addition, having found them all.
  const Case cases[] = {
      {SearchState::Running, 12, false, "12 anagrammi - ricerca in corso - migliori in arrivo"},
      {SearchState::Running, 20'000'000, true,
       "20000000 anagrammi - ricerca in corso - prima pagina definitiva"},
      {SearchState::Finished, 7, true, "7 anagrammi - trovate tutte"},
      {SearchState::Capped, 345, false, "ricerca fermata a 345"},
      {SearchState::Capped, 345, true, "ricerca fermata a 345 - prima pagina definitiva"},
      {SearchState::Beyond, 1'000'000, true, "oltre 1000000 anagrammi - prima pagina definitiva"},
      {SearchState::Beyond, 1'000'000, false, "oltre 1000000 anagrammi"},
  };
  for (const Case& c : cases) {
    AnagramSnapshot found;
    found.state = c.state;
    found.count = c.count;
    found.firstPageFinal = c.final;
    TextScreen s;
    // An empty screen state is enough, because the count row is drawn from the snapshot's state,
    // count and final flag.
    DrawWholeAnagrams(s, WholeAnagramScreen{}, found);
    EXPECT_EQ(s.RowTrimmed(17), c.row);
  }
}

}  // namespace
