#include "workbench/Workbench.h"

#include "app/Program.h"

// Placeholder: replaced by the workbench.
ScreenId EnterWorkbench(Program&) { return ScreenId::MainMenu; }
ScreenId RedrawWorkbench(Program&) { return ScreenId::MainMenu; }
