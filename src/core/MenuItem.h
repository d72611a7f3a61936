// SPDX-License-Identifier: MIT
// Every item a menu of the program can offer, with its label. A menu is a
// list of items; the screens switch on the item chosen, never on its place.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/Console.h"

enum class MenuItem {
  NewPhrase,          // "Nuova frase da anagrammare"
  LoadFile,           // "Carica un file (*.ANA) dal disco"
  EndProgram,         // "Fine programma !!"
  SavePhrase,         // "Salva la frase in un file"
  AnagramPhrase,      // "Anagramma la frase"
  ViewList,           // "Visualizza la lista"
  ExportList,         // "Esporta la lista in un file di testo"
  CreateList,         // "Crea lista anagrammi"
  SaveList,           // "Salva la lista in un file"
  AddToList,          // "Aggiungi alla lista"
  AddToListAndFile,   // "Aggiungi alla lista e al file"
  RestartSamePhrase,  // "Riparti con la stessa frase"
  RestartFromStart,   // "Riparti dall'inizio"
  EditPhrase,         // "Modifica la frase iniziale"
  CompareWords,       // "Confronta due parole o frasi"
};

// The labels in the order of MenuItem.
inline constexpr std::array<std::string_view, 15> kMenuLabels = {
    "Nuova frase da anagrammare",
    "Carica un file (*.ANA) dal disco",
    "Fine programma !!",
    "Salva la frase in un file",
    "Anagramma la frase",
    "Visualizza la lista",
    "Esporta la lista in un file di testo",
    "Crea lista anagrammi",
    "Salva la lista in un file",
    "Aggiungi alla lista",
    "Aggiungi alla lista e al file",
    "Riparti con la stessa frase",
    "Riparti dall'inizio",
    "Modifica la frase iniziale",
    "Confronta due parole o frasi",
};
static_assert(kMenuLabels.size() == static_cast<std::size_t>(MenuItem::CompareWords) + 1);

constexpr std::string_view MenuLabel(MenuItem item) {
  return kMenuLabels[static_cast<std::size_t>(item)];
}

// What a menu ended with: the item chosen with Enter, or F1 (the screen
// shows its help page and asks again).
struct MenuAnswer {
  std::optional<MenuItem> item;  // empty when help was asked for (or otherKey pressed)
  bool otherKey = false;         // the screen's own key, when it named one
  bool HelpAsked() const { return !item.has_value() && !otherKey; }
};

// Shows the items with the first on firstRow selected (MenuChooser) and
// returns what the user answered.
// otherKey, when given, is a key of the screen's own that ends the menu too.
MenuAnswer ChooseMenuItem(Console& con, const std::vector<MenuItem>& items, int firstRow,
                          std::optional<Key> otherKey = std::nullopt);
