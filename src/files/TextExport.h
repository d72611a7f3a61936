// The list exported as a plain text file named after the time of day.
#pragma once

struct Program;

void ExportListAsText(Program& p);
