// SPDX-License-Identifier: MIT
#include "kit/Kit.h"

#include "kit/Version.h"

namespace {
// Kept for the whole run because BlankLine returns views into these strings.
const std::string kBlanks40(40, ' ');
const std::string kBlanks80(80, ' ');
const std::string kBlanks78(78, ' ');
}  // namespace

std::string_view BlankLine(BlankWidth width) {
  switch (width) {
    case BlankWidth::Cols40:
      return kBlanks40;
    case BlankWidth::Cols80:
      return kBlanks80;
    case BlankWidth::ShortOfRowEnd:
      return kBlanks78;
  }
  // Reached just by a value outside the enumeration; the full width is then used.
  return kBlanks80;
}

void ClearRows(Console& con, int firstRow, int count, BlankWidth width) {
  TextScreen& s = con.screen;
  s.SetColor(colors::kWhite, colors::kBlack);
  // Each row is located anew, so the result doesn't depend on where the cursor goes after column
  // 80. A count of 0 draws nothing but still sets the colours.
  for (int row = firstRow; row < firstRow + count; ++row) {
    s.ShowCursor(false);
    s.Locate(row, 1);
    s.Write(BlankLine(width));
  }
}

void NewScreen(Console& con) {
  con.screen.Clear();
  RedrawStatusLine(con);
  // Clear fills with the colours in force, which may be grey after a help page; this paints the
  // rows white on black.
  ClearRows(con, kTopRow, TextScreen::kScrollRows, BlankWidth::Cols80);
  con.screen.Locate(kTopRow, 1);
}

void RedrawStatusLine(Console& con) {
  TextScreen& s = con.screen;
  s.SetColor(colors::kWhite, colors::kBlack);
  s.ShowCursor(false);
  s.Locate(kStatusRow, 1);
  // With Cols40 the columns from 49 on keep what they show, as the text below takes 39 + 9 = 48.
  s.Write(BlankLine(con.clearWidth));
  s.Locate(kStatusRow, 1);
  s.SetColor(colors::kRed, colors::kGrey);
  // Padded to 39 so that the help hint begins at column 40. The name takes 16 of them, and a
  // version longer than 23 characters is cut.
  s.Write(PadTo(std::string("PERMUTAPAROLE V ") + kProgramVersion, 39));
  s.SetColor(colors::kBlue + colors::kBlink, colors::kGrey);
  s.Write("(F1=HELP)");
  s.SetColor(colors::kWhite, colors::kBlack);
}

void InvalidKeyNotice(Console& con) {
  ShowMessage(con, kStatusRow, "       Tasto non valido !!!      ");
  // Tells the next KeyReader or KeyReaderWithin to redraw the status line.
  con.statusLineCovered = true;
}

void ShowMessage(Console& con, int row, std::string_view text) {
  TextScreen& s = con.screen;
  ClearRows(con, row, 1, con.clearWidth);
  s.ShowCursor(false);
  s.Locate(row, 1);
  s.SetColor(colors::kLightGreen + colors::kBlink, colors::kRed);
  s.Write(text);
  s.SetColor(colors::kWhite, colors::kBlack);
  s.Beep();
}

namespace {

// The characters of a paste that a screen takes, as keys of one character.
std::string PastedKeys(std::string_view text, PasteUse use) {
  std::string out;
  for (char c : text) {
    // Each character is replaced by itself, so a "\r\n" gives two blanks.
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned copy matters where char is signed: an accented letter such as 0x85 would be
    // negative and be dropped as a control character.
    if (byte < 32 || byte == 127) continue;  // no control key ever comes from a paste
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ';
    // With Letters, "a\tb1" gives "a b"; with Text the digit stays.
    if (use == PasteUse::Text || letter) out += c;
  }
  return out;
}

}  // namespace

void DropPaste(Console& con) {
  con.paste.clear();
  con.pasteNext = 0;
  con.screen.Beep();
}

namespace {

// The next key: a character of the paste being typed, or a key from the
// terminal (a paste there is refused or taken as PasteUse says).
Key NextKey(Console& con, PasteUse use) {
  for (;;) {
    // Characters left from a paste come before anything typed since.
    if (con.pasteNext < con.paste.size()) return Key::Pasted(con.paste[con.pasteNext++]);
    Key key = con.terminal.ReadKey(con.screen);
    if (!key.IsPaste()) return key;
    if (use == PasteUse::Refuse) {
      con.screen.Beep();
    } else {
      // If nothing of the paste is usable, the loop simply waits for the next key.
      con.paste = PastedKeys(key.PastedText(), use);
      con.pasteNext = 0;
    }
  }
}

}  // namespace

Key KeyReader(Console& con, PasteUse use) {
  if (use == PasteUse::Refuse) {
    con.paste.clear();
    con.pasteNext = 0;
  }
  Key key = NextKey(con, use);
  // Checked after the key has arrived, so the notice stays visible during the wait.
  if (con.statusLineCovered) {
    con.statusLineCovered = false;
    RedrawStatusLine(con);
  }
  return key;
}

std::optional<Key> KeyReaderWithin(Console& con, int milliseconds) {
  con.paste.clear();
  con.pasteNext = 0;
  for (;;) {
    std::optional<Key> key = con.terminal.ReadKeyWithin(con.screen, milliseconds);
    // On a timeout the notice, if there is one, stays up with its flag set.
    if (!key) return key;
    if (key->IsPaste()) {
      con.screen.Beep();
      // A refused paste starts the full wait again, so the call can last longer than milliseconds.
      continue;
    }
    if (con.statusLineCovered) {
      con.statusLineCovered = false;
      RedrawStatusLine(con);
    }
    return key;
  }
}

void WriteIn(TextScreen& s, int fg, std::string_view piece) {
  s.SetColor(fg, colors::kBlack);
  s.Write(piece);
}

void WriteNumberIn(TextScreen& s, int fg, long long n) {
  s.SetColor(fg, colors::kBlack);
  s.WriteNumber(n);
}

std::string PadTo(std::string_view text, std::size_t width) {
  // "abc" at width 5 becomes "abc" and two blanks; "abcdef" becomes "abcde".
  std::string line(text.substr(0, width));
  line.resize(width, ' ');
  return line;
}
