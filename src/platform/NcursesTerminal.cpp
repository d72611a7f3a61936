#include "platform/NcursesTerminal.h"

#include "screen/TextScreen.h"

// Placeholder: replaced by the ncurses backend.
NcursesTerminal::NcursesTerminal() = default;
NcursesTerminal::~NcursesTerminal() = default;
std::string NcursesTerminal::ReadKey(const TextScreen&) { throw TerminalInterrupted{15}; }
void NcursesTerminal::Close(const TextScreen&) {}
