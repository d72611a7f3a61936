// SPDX-License-Identifier: MIT
// The panel of Italian words that fit the residue: rows 10-24, columns
// 46-80 of the workbench, beside the key-help box (columns 1-43). F2 opens
// and closes it; while it is open the digits pick an entry of the page and
// Tab and Shift+Tab turn the pages. The words themselves come from the word
// help; the panel only asks for its lines and hands picks back as letters.
#pragma once

#include <string>

#include "core/WorkbenchState.h"
#include "platform/Key.h"
#include "screen/TextScreen.h"
#include "words/WordHelp.h"

struct Program;

// What a key does to the open panel.
struct WordPanelAction {
  enum Kind {
    NotMine,  // not a panel key: the workbench handles it as always
    Handled,  // a page turned (or there was only one page)
    Invalid,  // a digit that picks nothing here: the invalid-key notice
    Pick,     // type `letters`, then a space where one may stand
  };
  Kind kind = NotMine;
  std::string letters;
};

// F2: opens the panel on page 1 and draws it, or closes it and blanks its
// cells.
void ToggleWordPanel(Program& p);
// The panel keys while it is open (digits, Tab, Shift+Tab; "-" and a digit
// hide that entry's word for the rest of the phrase, "+" shows the hidden
// words again, Ctrl+F shows or leaves out the phrase's own words); NotMine
// for every other key and whenever the panel is closed.
WordPanelAction WordPanelKey(Program& p, const Key& key);
// Works out what the open panel shows for the workbench as it stands (the
// word help may read PAROLE.TXT, rank the words and search): the key
// handling calls it before anything draws the panel. A change of the
// residue's letters or of the prefix since the last time goes back to
// page 1.
void UpdateWordPanel(Program& p);
// Draws the open panel as UpdateWordPanel last worked it out. Called after
// every step that blanks rows 10-24.
void DrawWordPanel(Program& p);
// The drawing alone: the content for the query, the title in the colours of
// the mode's key-help box title. Each of the 15 rows is written whole, 35 cells from column
// 46, so nothing needs blanking first and row 24 never scrolls.
// The bottom row holds the residue's signal, or what became of PAROLE.TXT
// when there is none or fileNoticeFirst says so.
void DrawWordPanelContent(TextScreen& s, WorkbenchMode mode, const WordPanelQuery& q,
                          const WordPanelContent& c, bool fileNoticeFirst = false);
// After a key: works out and draws the open panel again only when the
// residue's letters or the prefix changed.
void RefreshWordPanel(Program& p);
