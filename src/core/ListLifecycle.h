// SPDX-License-Identifier: MIT
// How the list and the two states (listState, fileState) change, in one
// place: every screen that moves them calls the event it stands for.
//
// clang-format off
// | event                           | list    | listState                 | fileState                          |
// |---------------------------------|---------|---------------------------|------------------------------------|
// | main menu shown, edit confirmed | emptied | NoList                    | NotSaved                           |
// | file loaded                     | as read | NoList if empty, else     | PhraseSaved                        |
// |                                 |         | ListUnchanged             |                                    |
// | workbench entered               | -       | NoList if empty, else     | PhraseAndListSaved -> PhraseSaved  |
// |                                 |         | ListUnchanged             |                                    |
// | anagram added to the list       | +1      | ListChanged               | -                                  |
// |   (refused on a full list: nothing changes)                                                              |
// | anagram added to list and file  | +1      | ListChanged               | PhraseAndListSaved                 |
// | saved, under 100 entries        | -       | -                         | PhraseAndListSaved if ListChanged, |
// |                                 |         |                           | else PhraseSaved                   |
// | saved with 100 entries          | emptied | NoList                    | NotSaved (work goes on anew)       |
// | restart same phrase, with file  | -       | -                         | PhraseSaved                        |
// | start over on a full list       | emptied | -                         | NotSaved                           |
// | partial taken back              | -       | -                         | PhraseAndListSaved -> PhraseSaved  |
// | entry deleted in the viewer     | -1      | -                         | - (after the file was written)     |
// | file changed by another program | -       | -                         | NotSaved (save it under a new name)|
// clang-format on
#pragma once

#include <string>

struct Program;

namespace lifecycle {

// Main menu shown, or an edited phrase confirmed; the workbench's undo
// history goes with the phrase.
void ListDropped(Program& p);
void FileLoaded(Program& p);  // the list was read from fileName
void WorkbenchEntered(Program& p);
// The pending anagram's text joins the list as its last entry. Returns
// false, and changes nothing, when the list is full.
bool AnagramAdded(Program& p);
void AnagramAddedToFile(Program& p);   // ... and the file: call before adding
void Saved(Program& p);                // phrase or list written to a new file
void RestartedWithFile(Program& p);    // "Riparti con la stessa frase" with a file
void FullListStartedOver(Program& p);  // a full list dropped before new work
void PartialTakenBack(Program& p);
// Entry k leaves the list; the later entries move one number down. The
// states stay: a list that lost the anagram just added is still ListChanged.
void EntryDeleted(Program& p, int k);
// fileName no longer holds what the program last read or wrote there: the
// list stays in memory but belongs to no file, so that the menus offer to
// save it under a new name and nothing writes over the other program's file.
void FileChangedElsewhere(Program& p);

}  // namespace lifecycle

// The row under the result screen's menu where an update of the list is told.
constexpr int kListUpdatedRow = 20;

// "Crea lista anagrammi" and "Aggiungi alla lista", and the list half of
// "Aggiungi alla lista e al file": the PendingAnagram's text becomes the last
// entry and listState is ListChanged. Then, unless fileState is
// PhraseAndListSaved (the append shows its own message), "Lista aggiornata !"
// on row 20 and a wait for one key. On a full list nothing happens.
void AddPendingToList(Program& p);
