// SPDX-License-Identifier: MIT
// What the word panel and the view of whole anagrams (F3) have in common:
// rows written whole in one colour, the mark of a cut word, the keys that
// hide a word and show the hidden ones again, and the digits that name an
// entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Key.h"
#include "screen/TextScreen.h"

namespace word_rows {

constexpr char kCutMark = '~';  // ends a text too long for its cells
constexpr std::string_view kWhichToHide = "Nascondi: premi la sua cifra";
// In place of the words when there is no dictionary.
constexpr std::string_view kNoDictionary = "Installa: apt-get install witalian";

// "-" asks for the digit of a word to hide, "+" shows the hidden words again.
inline const Key kHideKey = Key::Char('-');
inline const Key kShowHiddenKey = Key::Char('+');

// The entry a digit names: 1 to 9 the first nine, 0 the tenth (0 first).
int EntryOfDigit(char digit);

// One row, its width cells from column col in one colour: a row written
// whole needs no blanking first, and one that ends in column 80 of row 24
// does not scroll.
void WriteRow(TextScreen& s, int row, int col, std::size_t width, int fg, int bg,
              std::string_view text);

// The text cut to room cells, its last one the cut mark.
std::string Fitted(std::string text, std::size_t room);

}  // namespace word_rows
