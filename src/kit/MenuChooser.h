// SPDX-License-Identifier: MIT
// A vertical menu moved with Up and Down and chosen with Enter (or left
// with F1, which the caller tests in f1Pressed).
#pragma once

#include <string_view>
#include <vector>

#include "kit/Console.h"

// Shows the labels with item 1 on firstRow and the hint two rows above;
// returns when Enter or F1 is pressed, with selection (1-based) holding the
// highlighted item.
void MenuChooser(Console& con, const std::vector<std::string_view>& labels, int firstRow,
                 int& selection);
