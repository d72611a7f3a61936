// SPDX-License-Identifier: MIT
// A vertical menu moved with Up and Down and chosen with Enter (or left
// with F1, to show the help page of the screen).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kit/Console.h"
#include "platform/Key.h"

// Shows the labels with item 1 on firstRow, highlighted, and the hint two
// rows above; returns the item (1-based) chosen with Enter, or nothing when
// F1 asked for help; 0 for otherKey, when one is given.
std::optional<int> MenuChooser(Console& con, const std::vector<std::string_view>& labels,
                               int firstRow, std::optional<Key> otherKey = std::nullopt);
