// SPDX-License-Identifier: MIT
#include "kit/MenuChooser.h"

#include "kit/Kit.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// The hint stands this many rows above the first item.
constexpr int kHintRowsAbove = 2;

// Every move draws the whole menu again: the old highlight disappears because its row is rewritten
// in the plain colours. The hint goes to firstRow - 2, so firstRow must be 3 or more.
void DrawMenu(Console& con, const std::vector<std::string_view>& labels, int firstRow,
              int selection) {
  TextScreen& s = con.screen;
  s.ShowCursor(false);
  s.Locate(firstRow - kHintRowsAbove, 1);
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
    // The filled label and the three blanks before it make the highlight an even bar of 39
    // columns, however short the label.
    s.Write(PadTo(labels[i - 1], 36));
    s.NewLine();
  }
}

}  // namespace

std::optional<int> MenuChooser(Console& con, const std::vector<std::string_view>& labels,
                               int firstRow, std::optional<Key> otherKey) {
  const int n = static_cast<int>(labels.size());
  int selection = 1;
  DrawMenu(con, labels, firstRow, selection);
  for (;;) {
    const Key key = KeyReader(con);
    // Tested before the switch, so otherKey wins even over a key the menu uses itself. The 0 can't
    // be mistaken for an item, as items count from 1.
    if (otherKey && key == *otherKey) return 0;
    switch (key.name()) {
      case KeyName::Down:
        // Wraps at the end: with n = 3, Down on item 3 goes to 1.
        selection = selection == n ? 1 : selection + 1;
        DrawMenu(con, labels, firstRow, selection);
        break;
      case KeyName::Up:
        selection = selection == 1 ? n : selection - 1;
        DrawMenu(con, labels, firstRow, selection);
        break;
      case KeyName::Enter:
        return selection;
      case KeyName::F1:
        return std::nullopt;
      default:
        break;
    }
  }
}
