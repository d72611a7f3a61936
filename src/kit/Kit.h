// SPDX-License-Identifier: MIT
// The screen kit every screen is drawn with: blanking rows, the status line
// on row 25, the message line, and the one place where keys are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/Console.h"

namespace colors {
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
              kGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
              kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15, kBlink = 16;
}  // namespace colors

// The rows every screen shares: rows kTopRow to TextScreen::kScrollRows
// scroll as one area, messages stand on the top one, and the status line
// holds the row below them.
constexpr int kTopRow = 1;
constexpr int kMessageRow = kTopRow;
constexpr int kStatusRow = TextScreen::kRows;

// A line of blanks of the given width.
std::string_view BlankLine(BlankWidth width);

// Blanks count rows from firstRow down with a BlankLine of the given width,
// in 15 on 0, cursor hidden, without ending the line.
void ClearRows(Console& con, int firstRow, int count, BlankWidth width);

// Clears the screen, draws the status line and leaves rows 1-24 blank in
// 15 on 0 with the cursor at row 1, column 1.
void NewScreen(Console& con);
void RedrawStatusLine(Console& con);
// Covers the status line with "Tasto non valido" until the next key.
void InvalidKeyNotice(Console& con);

// One message line in blinking light green on red, with a beep; no key wait.
void ShowMessage(Console& con, int row, std::string_view text);

// What a screen takes of a paste (a paste is text, never commands).
enum class PasteUse {
  Refuse,   // menus, warnings, messages: the whole paste is ignored, with one beep
  Text,     // line inputs: its characters, each line break and tab as a blank
  Letters,  // the workbench and the phrase editor: its letters and blanks (line
            // breaks and tabs as blanks); everything else is dropped
};

// Reads one key and brings the status line back when the invalid-key
// notice covered it. What a paste gives, as PasteUse says, comes one
// character a key (Key::FromPaste()); a screen that refuses pastes drops
// what another left unread.
Key KeyReader(Console& con, PasteUse use = PasteUse::Refuse);
// As KeyReader (pastes refused), but gives up after milliseconds on a
// terminal that can wait so long only (Terminal::WaitsWithTimeout); then
// no key.
std::optional<Key> KeyReaderWithin(Console& con, int milliseconds);
// Refuses the paste being read from the key just read on: the rest is
// dropped, and one beep says so.
void DropPaste(Console& con);

// One piece in the given foreground on black (the colour stays set).
void WriteIn(TextScreen& s, int fg, std::string_view piece);
void WriteNumberIn(TextScreen& s, int fg, long long n);

// A line of the given width: the text padded with blanks and cut.
std::string PadTo(std::string_view text, std::size_t width);
