// SPDX-License-Identifier: MIT
#include "core/MenuItem.h"

#include "kit/MenuChooser.h"

MenuAnswer ChooseMenuItem(Console& con, const std::vector<MenuItem>& items, int firstRow,
                          std::optional<Key> otherKey) {
  std::vector<std::string_view> labels;
  labels.reserve(items.size());
  for (const MenuItem item : items) labels.push_back(MenuLabel(item));
  const std::optional<int> selection = MenuChooser(con, labels, firstRow, otherKey);
  // No selection becomes the empty answer, which HelpAsked reads as F1.
  if (!selection) return {};
  if (*selection == 0) return {std::nullopt, true};
  // Selections count from 1, as 0 stands for otherKey: selection 1 is items[0].
  return {items[static_cast<std::size_t>(*selection - 1)]};
}
