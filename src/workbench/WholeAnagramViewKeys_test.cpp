// SPDX-License-Identifier: MIT
// The F3 view with the fixture word list: F2 and F3 inside it, the status
// line under its invalid-key notice, the hide question on two rows, the
// rude words' filter that the word panel follows, the missing frequency
// file, the words after an elision left out as the phrase's own, and the
// panel's completion rows taken from the view's finished search.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850.h"
#include "support/ProgramHarness.h"
#include "support/WorkbenchHarness.h"
#include "words/WordHelp.h"
#include "workbench/Workbench.h"

namespace {

const std::string kFrequencies = PP_DATA_FILES_DIR "/frequenze.txt";

struct View : WorkbenchHarness {
  using WorkbenchHarness::WorkbenchHarness;
  // The anagrams of the view's page, without their digits.
  std::vector<std::string> Anagrams() {
    std::vector<std::string> out;
    for (int row = 5; row <= 14; ++row) {
      const std::string text = Row(row);
      if (text.size() > 3 && text[1] == ' ') out.push_back(text.substr(3));
    }
    return out;
  }
  std::string PanelRow(int row) {
    const std::string text = screen().RowTrimmed(row);
    return text.size() > 45 ? text.substr(45) : "";
  }
  bool PanelShows(const std::string& word) {
    for (const std::string& w : PanelWords()) {
      if (w == word) return true;
    }
    return false;
  }
  // The word help on the fixture list with other data files.
  void UseWordHelp(const std::string& frequencies, const std::string& rudeWords) {
    program.words =
        std::make_shared<WordHelp>(std::string(kFixtureDictionary), frequencies, rudeWords);
  }
};

bool Uses(const std::string& anagram, const std::string& word) {
  return (" " + anagram + " ").find(" " + word + " ") != std::string::npos;
}

TEST(WholeAnagramViewKeys, F3ClosesTheViewAndF2GoesBackWithThePanelOpen) {
  const struct {
    const char* what;
    std::vector<Key> keys;
    bool panelOpen;
  } cases[] = {
      {"F3 closes the view, the panel closed as it was", {keys::kF3, keys::kF3}, false},
      {"F3 closes the view, the panel open as it was", {keys::kF2, keys::kF3, keys::kF3}, true},
      {"F2 opens the panel", {keys::kF3, keys::kF2}, true},
      {"F2 keeps an open panel open", {keys::kF2, keys::kF3, keys::kF2}, true},
  };
  for (const auto& c : cases) {
    View h("ROMA CANE");
    h.Keys(c.keys);
    RunWorkbench(h);
    EXPECT_EQ(h.Row(1).rfind("ANAGRAMMI INTERI", 0), std::string::npos) << c.what;
    EXPECT_TRUE(h.Row(10).starts_with("Tasti in modo INSERT/CANC")) << c.what << ": " << h.Row(10);
    EXPECT_EQ(h.bench().wordPanel.open, c.panelOpen) << c.what;
    EXPECT_EQ(h.PanelRow(10).starts_with("PAROLE POSSIBILI"), c.panelOpen) << c.what;
    EXPECT_FALSE(h.screen().RowText(25).starts_with("       Tasto non valido")) << c.what;
    EXPECT_EQ(h.bench().workLine, "") << c.what;  // nothing taken
  }
}

TEST(WholeAnagramViewKeys, TheInvalidKeyNoticeCoversTheWholeStatusLine) {
  // A short phrase blanks 40 columns on the workbench, which would leave
  // "F1=HELP)" beside the notice: the view blanks the whole row.
  View h("ROMA CANE");
  h.Keys({keys::kF3, Key::Char('x')});
  RunWorkbench(h);
  EXPECT_EQ(h.Row(25), "       Tasto non valido !!!");
  View after("ROMA CANE");
  after.Keys({keys::kF3, Key::Char('x'), keys::kDown});
  RunWorkbench(after);
  EXPECT_EQ(after.screen().RowText(25).substr(39, 9), "(F1=HELP)");
  // Back on the workbench it blanks 40 columns again.
  View back("ROMA CANE");
  back.Keys({keys::kF3, keys::kEsc});
  RunWorkbench(back);
  EXPECT_EQ(back.program.con.clearWidth, BlankWidth::Cols40);
}

TEST(WholeAnagramViewKeys, TheHideQuestionShowsEveryWordWhole) {
  // Six long words (the phrase's own, let in with F): the question needs
  // two rows, and takes the place of the hiding keys.
  View h("ABBAGLIO RECITATO STRETTO QUADRO PERCHE AMARO");
  h.Keys({keys::kF3, Key::Char('f'), Key::Char('-')});
  RunWorkbench(h);
  const std::vector<std::string> shown = h.Anagrams();
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(h.Row(23).starts_with("Nascondi: premi la sua cifra  1 ")) << h.Row(23);
  EXPECT_FALSE(h.Row(24).empty());
  EXPECT_LE(h.Row(23).size(), 80u);
  const std::string asked = h.Row(23) + " " + h.Row(24) + " ";
  int digit = 1;
  std::string rest = shown.front() + " ";
  for (std::size_t at = 0; at < rest.size(); at = rest.find(' ', at) + 1) {
    const std::string word = rest.substr(at, rest.find(' ', at) - at);
    EXPECT_NE(asked.find(" " + std::to_string(digit++ % 10) + " " + word + " "), std::string::npos)
        << word << " in " << asked;
  }
  EXPECT_TRUE(h.Row(22).starts_with("[1]...[0]")) << h.Row(22);
  // A digit answers it: the hiding keys are back.
  View answered("ABBAGLIO RECITATO STRETTO QUADRO PERCHE AMARO");
  answered.Keys({keys::kF3, Key::Char('f'), Key::Char('-'), Key::Char('1')});
  RunWorkbench(answered);
  EXPECT_TRUE(answered.Row(23).starts_with("[-] nascondi")) << answered.Row(23);
  EXPECT_EQ(answered.Row(24), "");
}

TEST(WholeAnagramViewKeys, RudeWordsStayOutUnlessTheFilterLetsThemIn) {
  // CENA stands for a rude word here: a list of one.
  TempDir data;
  data.Write("parolacce.txt", "cena\n");
  const std::string rude = data.path() + "/parolacce.txt";
  const struct {
    const char* what;
    std::vector<Key> keys;
    bool inView, inPanel;
    const char* filter;
  } cases[] = {
      {"left out by default", {keys::kF3}, false, false, "[V] volgari: no"},
      {"let in with V", {keys::kF3, Key::Char('v')}, true, false, "[V] volgari: sì"},
      {"V twice: out again",
       {keys::kF3, Key::Char('v'), Key::Char('V')},
       false,
       false,
       "[V] volgari: no"},
  };
  for (const auto& c : cases) {
    View h("ROMA CANE");
    h.UseWordHelp(kFrequencies, rude);
    h.Keys(c.keys);
    RunWorkbench(h);
    bool used = false;
    for (const std::string& a : h.Anagrams()) used = used || Uses(a, "CENA");
    EXPECT_EQ(used, c.inView) << c.what;
    EXPECT_NE(h.Row(20).find(c.filter), std::string::npos) << c.what << ": " << h.Row(20);
    EXPECT_TRUE(h.Row(20).starts_with("[N] nomi propri: sì")) << h.Row(20);
    EXPECT_NE(h.Row(20).find("[F] parole della frase: escluse"), std::string::npos) << h.Row(20);
  }
  // The panel follows the view's filter.
  for (const bool letIn : {false, true}) {
    View h("ROMA CANE");
    h.UseWordHelp(kFrequencies, rude);
    h.Keys({keys::kF3});
    if (letIn) h.Keys({Key::Char('v')});
    h.Keys({keys::kF2});
    RunWorkbench(h);
    EXPECT_EQ(h.PanelShows("CENA"), letIn);
    EXPECT_TRUE(h.PanelShows("ACNE"));
  }
}

TEST(WholeAnagramViewKeys, AMissingFrequencyFileIsNamed) {
  const std::string missing = "/nonexistent/frequenze.txt";
  View panel("ROMA CANE");
  panel.UseWordHelp(missing, PP_DATA_FILES_DIR "/parolacce.txt");
  panel.Keys({keys::kF2});
  RunWorkbench(panel);
  EXPECT_EQ(panel.PanelRow(24), "Manca /nonexistent/frequenze.txt");
  View view("ROMA CANE");
  view.UseWordHelp(missing, PP_DATA_FILES_DIR "/parolacce.txt");
  view.Keys({keys::kF3});
  RunWorkbench(view);
  EXPECT_EQ(view.Row(18), "Manca il file delle frequenze /nonexistent/frequenze.txt");
  // With the file, nothing is said.
  View present("ROMA CANE");
  present.Keys({keys::kF3});
  RunWorkbench(present);
  EXPECT_EQ(present.Row(18), "");
}

TEST(WholeAnagramViewKeys, TheWordAfterAnElisionIsThePhrasesOwn) {
  // M'AMARO is the word MAMARO: AMARO is the phrase's too, left out of the
  // panel and the view as the phrase's own words are, and let in with them.
  const std::string phrase = "MAMARO ACENA";
  View panel(phrase);
  panel.Keys({keys::kF2});
  RunWorkbench(panel);
  EXPECT_FALSE(panel.PanelShows("AMARO"));
  View shown(phrase);
  shown.Keys({keys::kF2, Key::Ctrl('F')});
  RunWorkbench(shown);
  EXPECT_TRUE(shown.PanelShows("AMARO"));

  View view(phrase);
  view.Keys({keys::kF3});
  RunWorkbench(view);
  // AMARO CENA MA was its only anagram.
  for (const std::string& a : view.Anagrams()) EXPECT_FALSE(Uses(a, "AMARO")) << a;
  View admitted(phrase);
  admitted.Keys({keys::kF3, Key::Char('f')});
  RunWorkbench(admitted);
  bool used = false;
  for (const std::string& a : admitted.Anagrams()) used = used || Uses(a, "AMARO");
  EXPECT_TRUE(used);
}

TEST(WholeAnagramViewKeys, TheCompletionRowsAreTheViewsBestTwo) {
  const struct {
    const char* what;
    std::vector<Key> viewKeys;
  } cases[] = {
      {"the view as it opens", {}},
      {"words of three letters at least", {Key::Char('l')}},
      {"two words at most", {Key::Char('p')}},
  };
  for (const auto& c : cases) {
    View h("ROMA CANE");
    h.Keys({keys::kF3});
    h.Keys(c.viewKeys);
    RunWorkbench(h);
    const std::vector<std::string> best = h.Anagrams();
    ASSERT_GE(best.size(), 2u) << c.what;
    View after("ROMA CANE");
    after.Keys({keys::kF3});
    after.Keys(c.viewKeys);
    after.Keys({keys::kEsc, keys::kF2});
    RunWorkbench(after);
    EXPECT_EQ(after.PanelRow(22), "= " + best[0]) << c.what;
    EXPECT_EQ(after.PanelRow(23), "= " + best[1]) << c.what;
  }
  // A word hidden on the panel afterwards leaves its rows too.
  View panel("ROMA CANE");
  panel.Keys({keys::kF3, keys::kEsc, keys::kF2});
  RunWorkbench(panel);
  const std::vector<std::string> words = panel.PanelWords();
  const auto cena = std::find(words.begin(), words.end(), "CENA");
  ASSERT_NE(cena, words.end());
  ASSERT_NE(panel.PanelRow(22).find("CENA"), std::string::npos) << panel.PanelRow(22);
  const char digit = static_cast<char>('0' + (cena - words.begin() + 1) % 10);
  View hidden("ROMA CANE");
  hidden.Keys({keys::kF3, keys::kEsc, keys::kF2, Key::Char('-'), Key::Char(digit)});
  RunWorkbench(hidden);
  EXPECT_FALSE(hidden.PanelShows("CENA"));
  for (const int row : {22, 23}) {
    EXPECT_EQ(hidden.PanelRow(row).find("CENA"), std::string::npos) << hidden.PanelRow(row);
  }
}

}  // namespace
