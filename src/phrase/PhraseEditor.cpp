#include "phrase/PhraseEditor.h"

#include "app/Program.h"

// Placeholder: replaced by the phrase editor.
ScreenId PhraseEditor(Program&) { return ScreenId::MainMenu; }
