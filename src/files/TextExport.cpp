#include "files/TextExport.h"

#include "app/Program.h"

// Placeholder: replaced by the text export.
void ExportListAsText(Program&) {}
