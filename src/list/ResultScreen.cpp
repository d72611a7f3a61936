#include "list/ResultScreen.h"

#include "app/Program.h"

// Placeholder: replaced by the result screen.
ScreenId ResultScreen(Program&) { return ScreenId::MainMenu; }
ScreenId StartOverSamePhrase(Program& p) {
  p.state.sourcePhrase = p.list.Phrase();
  return ScreenId::EnterWorkbench;
}
