// SPDX-License-Identifier: MIT
// Where the terminal may send Ctrl+Enter as Enter, the workbench's key box
// and help pages name Ctrl+J, which always works; elsewhere Ctrl+Enter.
#include <gtest/gtest.h>

#include <string>

#include "help/HelpPages.h"
#include "kit/Console.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/WorkbenchHarness.h"

namespace {

// Each test sets ctrlEnterApart on a scripted terminal before the screen runs, then checks what
// was drawn or which screen comes next. The flag picks the key's name in the key box and on the
// help pages, while Ctrl+J has to open the editor under both values.
constexpr int kCtrlEnterRow = 20;

TEST(CtrlEnterName, TheKeyBoxNamesTheKeyThatArrives) {
  const struct {
    bool apart;
    const char* row;
  } cases[] = {{true, "[CTRL+INVIO] modifica la frase"}, {false, "[CTRL+J] modifica la frase"}};
  for (const auto& c : cases) {
    for (const bool swapMove : {false, true}) {
      SCOPED_TRACE(std::string(c.row) + (swapMove ? ", SCAMBIA/SPOSTA" : ", INSERT/CANC"));
      WorkbenchHarness h("ROMA E CITTA");
      h.terminal.ctrlEnterApart = c.apart;
      // These two keys switch the box to its other mode, which changes the row's colour but must
      // leave its text alone.
      if (swapMove) h.Keys({Key::Char('r'), keys::kIns});
      RunWorkbench(h);
      EXPECT_EQ(h.Row(kCtrlEnterRow), c.row);
      EXPECT_EQ(h.Fg(kCtrlEnterRow, 1), swapMove ? colors::kLightRed : colors::kLightCyan);
    }
  }
}

TEST(CtrlEnterName, CtrlJOpensTheEditorEitherWay) {
  for (const bool apart : {true, false}) {
    WorkbenchHarness h("ROMA E CITTA");
    h.terminal.ctrlEnterApart = apart;
    h.state().fileState = FileState::PhraseSaved;  // no warning first
    h.Type("\n");                                  // the line feed of Ctrl+J
    EXPECT_EQ(RunWorkbench(h), ScreenId::PhraseEditor) << apart;
  }
}

// The workbench pages 8 and 9 say the same, in their red key run.
TEST(CtrlEnterName, TheWorkbenchHelpPagesNameIt) {
  for (const HelpPageId page : {HelpPageId::SwapMoveMode, HelpPageId::InsertDeleteMode}) {
    for (const bool apart : {true, false}) {
      ScriptedTerminal terminal({Key::Char('x')});
      terminal.ctrlEnterApart = apart;
      Console con(terminal);
      ShowHelpPage(con, page);
      const TextScreen& s = terminal.Shown();
      const std::string named = apart ? "  [CTRL+INVIO]  " : "  [CTRL+J]  ";
      // Without the blanks that pad the expected name, so the wrong name is found whatever
      // surrounds it.
      const std::string other = apart ? "[CTRL+J]" : "[CTRL+INVIO]";
      int found = 0;
      for (int row = 2; row <= 24; ++row) {
        const std::string text = s.RowText(row);
        EXPECT_EQ(text.find(other), std::string::npos) << "row " << row;
        const std::size_t at = text.find(named);
        if (at == std::string::npos) continue;
        ++found;
        // The padding must be red too. Offsets count from 0 and columns from 1: with "  [CTRL+J]
        // " (12 characters) found at offset 4, columns 5 to 16 are checked.
        for (std::size_t i = 0; i < named.size(); ++i)
          EXPECT_EQ(s.At(row, static_cast<int>(at + i) + 1).fg, colors::kRed);
        EXPECT_NE(text.find("modifica la frase", at), std::string::npos);
      }
      // Rows without the name skip the checks above, so a page that never shows it fails only
      // here.
      EXPECT_EQ(found, 1) << "page " << static_cast<int>(page) << (apart ? " apart" : " as Enter");
    }
  }
}

}  // namespace
