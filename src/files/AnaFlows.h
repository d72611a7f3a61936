// SPDX-License-Identifier: MIT
// Saving and loading .ANA files: the flows the menus call.
#pragma once

#include "core/ProgramState.h"
#include "core/ScreenId.h"

struct Program;

// "Carica un file": the name entry (or the browser), then the loaded-file
// screen, or the main menu when cancelled.
ScreenId LoadAnaFile(Program& p);
void SavePhraseToFile(Program& p);
void SaveListToFile(Program& p);
// The save of the unsaved-work warning: the list or the phrase, as subject
// says. False when the save failed (the failure was shown and the work is
// still in no file); true when it was saved or the user cancelled.
bool SaveUnsavedWork(Program& p, UnsavedSubject subject);
// "Aggiungi alla lista e al file".
void AppendToListAndFile(Program& p);
// Del on entry k in the list viewer: the file is written again with slot 0
// and the other entries, in one step. False when it could not be (the error
// was shown and the file is as it was; a file another program changed is
// let go, and the list is then in no file).
bool RewriteAnaFile(Program& p, int k);
