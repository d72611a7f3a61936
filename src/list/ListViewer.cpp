#include "list/ListViewer.h"

#include "app/Program.h"

// Placeholder: replaced by the list viewer.
void ShowListViewer(Program&) {}
