// SPDX-License-Identifier: MIT
// Undo (Ctrl+U, "annulla") and redo (Ctrl+R, "ripeti") on the workbench:
// each user action is recorded once, by the key dispatch, as the state it
// started from; an undo or a redo puts a state back and draws what the
// user would see had the keys led there.
#pragma once

#include "core/UndoHistory.h"
#include "platform/Key.h"

struct Program;

inline const Key kUndoKey = Key::Ctrl('U');
inline const Key kRedoKey = Key::Ctrl('R');

// Ctrl+U or Ctrl+R: the step back or forward, drawn; silent when there is
// none. False for every other key.
bool UndoRedoKey(Program& p, const Key& key);
// An action that started from before is over: one step, unless it changed
// nothing of the work (a cursor move alone is none). A pasted character
// joins the step its paste opened.
void RecordAction(Program& p, const WorkbenchWork& before, bool pasted = false);
