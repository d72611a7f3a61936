// SPDX-License-Identifier: MIT
// The comparison of two words or phrases in Italian, a line for each game
// that holds and for the letters that differ: what the comparison screen
// shows and what --confronta prints.
#pragma once

#include <string>
#include <vector>

#include "core/WordGames.h"

// A line in two parts: the game's name (or "mancano", "in più", ...) and
// what shows it on these two. Code page 850.
struct ComparisonLine {
  std::string head;
  std::string text;

  friend bool operator==(const ComparisonLine&, const ComparisonLine&) = default;
};

// The Italian name of a game, as the puzzle pages write it.
std::string GameName(WordGame game);

// The games in the order of WordGame, then "nessun gioco" when none
// holds, the letters lacking and in more, and the near anagram.
std::vector<ComparisonLine> ComparisonLines(const WordComparison& comparison);

// "head: text", or the head alone when there is no text.
std::string JoinedLine(const ComparisonLine& line);
