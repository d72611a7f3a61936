#include "phrase/NewPhraseScreen.h"

#include "app/Program.h"

// Placeholder: replaced by the phrase entry screen.
ScreenId NewPhraseScreen(Program&) { return ScreenId::MainMenu; }
std::string FoldAccents(std::string_view text) { return std::string(text); }
std::string NormalizePhrase(std::string_view text) { return std::string(text); }
