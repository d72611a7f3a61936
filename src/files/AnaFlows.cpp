#include "files/AnaFlows.h"

#include "app/Program.h"
#include "screen/Kit.h"

// Placeholders: replaced by the file flows.
ScreenId LoadAnaFile(Program&) { return ScreenId::MainMenu; }
void SavePhraseToFile(Program& p) { NewScreen(p.con); }
void SaveListToFile(Program& p) { NewScreen(p.con); }
void SaveUnsavedWork(Program& p) { NewScreen(p.con); }
void AppendToListAndFile(Program&) {}
void RewriteAnaFile(Program&) {}
