// SPDX-License-Identifier: MIT
#include "kit/MenuChooser.h"

#include "kit/Kit.h"
#include "platform/KeyCodes.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

void DrawMenu(Console& con, const std::vector<std::string_view>& labels, int firstRow,
              int selection) {
  TextScreen& s = con.screen;
  s.ShowCursor(false);
  s.Locate(firstRow - 2, 1);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("Sposta con i cursori ↓ ↑ e scegli con INVIO"_cp850);
  s.ShowCursor(false);
  s.Locate(firstRow, 1);
  for (int i = 1; i <= static_cast<int>(labels.size()); ++i) {
    if (i == selection) {
      s.SetColor(colors::kRed, colors::kGrey);
    } else {
      s.SetColor(colors::kWhite, colors::kBlack);
    }
    s.Write("   ");
    s.Write(PadTo(labels[i - 1], 36));
    s.NewLine();
  }
}

}  // namespace

void MenuChooser(Console& con, const std::vector<std::string_view>& labels, int firstRow,
                 int& selection) {
  const int n = static_cast<int>(labels.size());
  DrawMenu(con, labels, firstRow, selection);
  for (;;) {
    const std::string& key = KeyReader(con);
    if (key == keys::kDown) {
      selection = selection == n ? 1 : selection + 1;
      DrawMenu(con, labels, firstRow, selection);
    } else if (key == keys::kUp) {
      selection = selection == 1 ? n : selection - 1;
      DrawMenu(con, labels, firstRow, selection);
    } else if (con.f1Pressed || key == keys::kEnter) {
      return;
    }
  }
}
