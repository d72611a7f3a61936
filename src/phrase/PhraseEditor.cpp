// SPDX-License-Identifier: MIT
#include "phrase/PhraseEditor.h"

#include <algorithm>
#include <string>

#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "platform/Key.h"

namespace {

constexpr int kPhraseRow = 6;
constexpr int kPhraseRows = 2;  // rows 6 and 7
constexpr int kKeyHelpRow = 15;
// Every cursor position, up to the length plus one, must stand on rows 6
// and 7: so the working copy grows to one character less than they hold.
constexpr int kMaxLength = kPhraseRows * TextScreen::kCols - 1;

// The working copy of the phrase and the cursor on it. The position runs
// from 1 to the length plus one; text is inserted before the cursor.
struct EditLine {
  std::string text;
  int pos = 1;

  int Length() const { return static_cast<int>(text.size()); }
};

void DrawFrame(Console& con) {
  TextScreen& s = con.screen;
  con.clearWidth = BlankWidth::Cols80;
  NewScreen(con);
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.WriteLine("      MODIFICA LA FRASE !     ");
  s.ShowCursor(false);
  s.Locate(kKeyHelpRow, 1);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("---- Usa i tasti-cursore per spostarti lungo la frase");
  s.WriteLine("---- [HOME] --> inizio frase; [END] --> fine frase");
  s.WriteLine("---- [BACKSPACE] cancella PRIMA del cursore");
  s.WriteLine("---- [CANC] cancella SOTTO il cursore");
  s.WriteLine("---- Inserisci solo LETTERE o SPAZI (PRIMA del cursore)");
  s.NewLine();
  s.WriteLine("Infine: premi [INVIO] per confermare la modifica,");
  s.WriteLine("o [ESC] per annullarla e tornare al menu precedente");
}

void DrawPhrase(Console& con, const EditLine& line) {
  TextScreen& s = con.screen;
  // A phrase from a file this program did not write may be longer than the
  // two rows; blank whatever rows it takes so that no leftovers stay.
  const int rows =
      std::max(kPhraseRows, (line.Length() + TextScreen::kCols - 1) / TextScreen::kCols);
  ClearRows(con, kPhraseRow, std::min(rows, kKeyHelpRow - kPhraseRow), BlankWidth::Cols80);
  s.ShowCursor(false);
  s.Locate(kPhraseRow, 1);
  s.SetColor(colors::kWhite, colors::kBlack);
  s.WriteLine(line.text);
  const int index = line.pos - 1;
  s.Locate(kPhraseRow + index / TextScreen::kCols, index % TextScreen::kCols + 1);
  s.SetCursorShape(CursorShape::LowerHalf);
  s.ShowCursor(true);
}

// Applies one editing key. Returns whether the phrase must be drawn again.
bool ApplyKey(Console& con, EditLine& line, const Key& key) {
  switch (key.name()) {
    case KeyName::Left:
      line.pos = std::max(1, line.pos - 1);
      return true;
    case KeyName::Right:
      line.pos = std::min(line.Length() + 1, line.pos + 1);
      return true;
    case KeyName::Home:
      line.pos = 1;
      return true;
    case KeyName::End:
      line.pos = std::max(1, line.Length());
      return true;
    case KeyName::Backspace:
      if (line.pos <= 1) return false;
      line.text.erase(static_cast<std::size_t>(line.pos - 2), 1);
      --line.pos;
      return true;
    case KeyName::Del: {
      // Del does not work at the start of the line, nor after its end.
      if (line.pos <= 1 || line.pos > line.Length()) return false;
      const bool wasLast = line.pos == line.Length();
      line.text.erase(static_cast<std::size_t>(line.pos - 1), 1);
      if (wasLast) --line.pos;
      return true;
    }
    case KeyName::Char: {
      if (!key.IsLetter() && !key.IsChar(' ')) return false;
      const char c = ToUpperAscii(std::string(1, key.ch()))[0];
      if (line.Length() >= kMaxLength) {
        con.screen.Beep();
        return false;
      }
      line.text.insert(static_cast<std::size_t>(line.pos - 1), 1, c);
      ++line.pos;
      return true;
    }
    default:
      return false;
  }
}

ScreenId Confirm(Program& p, const EditLine& line) {
  ProgramState& st = p.state;
  lifecycle::ListDropped(p);
  st.sourcePhrase = CollapseRuns(line.text, ' ');
  NewScreen(p.con);
  const std::string trimmed = TrimSpaces(st.sourcePhrase);
  if (trimmed.empty()) return ScreenId::MainMenu;
  st.sourcePhrase = CollapseRuns(trimmed, ' ');
  return ScreenId::PhraseScreen;
}

Route Cancel(Program& p, ScreenId back, std::optional<PartialParts> waiting) {
  NewScreen(p.con);
  return {back, std::move(waiting)};
}

}  // namespace

Route PhraseEditor(Program& p, ScreenId back, std::optional<PartialParts> waiting) {
  Console& con = p.con;
  EditLine line{p.state.sourcePhrase, 1};
  DrawFrame(con);
  DrawPhrase(con, line);
  for (;;) {
    const Key key = KeyReader(con, PasteUse::Letters);
    switch (key.name()) {
      case KeyName::F1:
        ShowHelpPage(con, HelpPageId::PhraseEditor);
        DrawFrame(con);
        DrawPhrase(con, line);
        break;
      case KeyName::Enter:
        return Confirm(p, line);
      case KeyName::Esc:
        return Cancel(p, back, std::move(waiting));
      default:
        if (ApplyKey(con, line, key)) DrawPhrase(con, line);
        break;
    }
  }
}
