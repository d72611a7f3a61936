// SPDX-License-Identifier: MIT
// What the result menus offer and what their items do, apart from drawing
// the result screen.
#pragma once

#include <optional>
#include <vector>

#include "core/MenuItem.h"
#include "core/ProgramState.h"
#include "core/ScreenId.h"
#include "list/Warnings.h"

struct Program;

struct ResultMenu {
  std::vector<MenuItem> items;
  std::optional<FullListKind> warning;  // drawn before the menu
};

// The menu for the list and file state. A full list is never offered an
// add: without a file the menu is cut to save, view and export; with one,
// only viewing, export and the restarts stay.
ResultMenu BuildResultMenu(ListState listState, FileState fileState, bool listFull);

// Carries out the chosen item and names the next screen. menuFileState is
// the fileState the menu was built for: the routing goes by it, not by what
// the item made of it.
// A partial taken back in the list viewer goes with the route.
Route CarryOutResultItem(Program& p, MenuItem item, FileState menuFileState);

// What an item that stays with the phrase came to.
enum class ItemEnd {
  Stay,               // the result screen again
  RestartSamePhrase,  // "Riparti con la stessa frase", or a full list closed by its save
  ResumePartial,      // a partial taken back in the list viewer
};

// The routing after every item but the two that leave for the main menu and
// the phrase editor.
ScreenId RouteAfterResultItem(ItemEnd end, FileState menuFileState);
