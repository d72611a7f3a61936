#include "list/Warnings.h"

#include "app/Program.h"

// Placeholder: replaced by the warnings.
void ShowUnsavedWorkWarning(Program&) {}
void ShowFullListWarning(Program&, FullListKind) {}
