// SPDX-License-Identifier: MIT
#include "help/HelpPages.h"

#include <string>

#include "help/HelpPageTable.h"
#include "kit/Console.h"
#include "kit/Kit.h"

namespace {

constexpr std::string_view kFooterText = "Premi un tasto per tornare al programma !";
constexpr int kFooterCol = 2;  // the footer leaves column 1 grey

// Writes the runs of a page by the writing rule. A line is ended only when
// more text follows, so the last line of a page that fills row 24 never
// scrolls the screen.
class PageWriter {
 public:
  // ctrlJ: Ctrl+Enter is named as Ctrl+J, the key that always works.
  PageWriter(TextScreen& screen, bool ctrlJ) : s_(screen), ctrlJ_(ctrlJ) {}

  void Write(const HelpRun& run) {
    std::string_view text = ctrlJ_ && run.text == kCtrlEnterRun ? kCtrlJRun : run.text;
    if (lineEndPending_) {
      s_.NewLine();
      lineEndPending_ = false;
    }
    if (text.ends_with('\n')) {
      text.remove_suffix(1);
      lineEndPending_ = true;
    }
    s_.SetColor(run.color, colors::kGrey);
    if (!text.empty()) s_.Write(text);
  }
  void Write(HelpBlock block) {
    for (const HelpRun& run : block) Write(run);
  }
  void EndLine() { lineEndPending_ = true; }

 private:
  TextScreen& s_;
  bool ctrlJ_;
  bool lineEndPending_ = false;
};

// Row 25, columns 2 to 79, blinking red on cyan; columns 1 and 80 stay grey.
// A window of 24 rows shows it over row 24 where the page leaves that row
// blank, and leaves it out on the pages that fill it.
void WriteFooter(TextScreen& s) {
  s.ShowCursor(false);
  s.Locate(kStatusRow, kFooterCol);
  s.SetColor(colors::kRed + colors::kBlink, colors::kCyan);
  s.Write(std::string(18, ' ') + std::string(kFooterText) + std::string(19, ' '));
  s.SetBottomNotice(s.RowTrimmed(TextScreen::kScrollRows).empty());
}

}  // namespace

void ShowHelpPage(Console& con, HelpPageId page) {
  TextScreen& s = con.screen;
  const HelpPage& help = HelpPageAt(static_cast<int>(page));

  s.ShowCursor(false);
  s.SetColor(colors::kBlack, colors::kGrey);
  s.Clear();
  PageWriter writer(s, !con.terminal.CtrlEnterApart());
  writer.Write(help.title);
  writer.EndLine();
  for (const HelpBlock block : help.body) writer.Write(block);
  WriteFooter(s);

  // The page covers row 25: the status line is not to be brought back by the
  // key read below (the caller redraws everything). Any key leaves the page.
  con.statusLineCovered = false;
  KeyReader(con);

  s.SetBottomNotice(false);  // the footer goes with the page
  s.SetColor(colors::kWhite, colors::kBlack);
}
