// SPDX-License-Identifier: MIT
// The warnings the result menus and the workbench share.
#pragma once

#include "core/ProgramState.h"

struct Program;

enum class FullListKind { UnsavedList, ListAndFile, LoadedFile };

// "ATTENZIONE !!": the phrase or the list (subject) is in no file; Enter
// saves it now, Esc goes on without saving, F1 shows help page 12 and the
// warning again; other keys are ignored. Returns once the user answered:
// after a save that failed the warning is shown again, so the caller's
// action never drops work that could not be saved.
void ShowUnsavedWorkWarning(Program& p, UnsavedSubject subject);
// The list holds 100 anagrams; draws only, no key wait.
void ShowFullListWarning(Program& p, FullListKind kind);
