// SPDX-License-Identifier: MIT
// At start: the work that a program which ended without saving it left in
// the folder, offered back.
#include <string>

#include "app/Screens.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "files/WorkRecovery.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// Rows are counted from 1. Those up to kKeysRow belong to the offer; the two confirm rows lie
// below it, so that the second question leaves what was found in view. TellUnreadable shares the
// title, intro and confirm rows.
constexpr int kTitleRow = 1;
constexpr int kIntroRow = 3;
constexpr int kPhraseLabelRow = 5;
constexpr int kPhraseRow = 6;  // and 7 for a phrase longer than a row
constexpr int kCountRow = 9;
constexpr int kFileRow = 10;
constexpr int kWrittenRow = 11;
constexpr int kPlaceRow = 12;
constexpr int kWaitingRow = 13;
constexpr int kKeysRow = 15;
constexpr int kConfirmRow = 18;
constexpr int kConfirmKeysRow = 20;
// The name has 6 columns of "File: " before it and 32 of text after it: with 40 for the name the
// line takes 78 of the 80 columns.
constexpr int kNameRoom = 40;

void Title(TextScreen& s) {
  s.Locate(kTitleRow, 1);
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.Write("         R E C U P E R O   D E L   L A V O R O          ");
}

// Starts at column 1 and leaves the cursor after the text, so that WriteIn calls that follow
// continue the same row. An empty text only places the cursor.
void WriteAt(TextScreen& s, int row, int fg, std::string_view text) {
  s.Locate(row, 1);
  WriteIn(s, fg, text);
}

// An empty file name in the record means that phrase and list are in no file; otherwise the name
// is shown in capitals, cut to its room.
void DrawFileLine(TextScreen& s, const RecoveryRecord& r) {
  WriteAt(s, kFileRow, colors::kYellow, "File: ");
  if (r.fileName.empty()) {
    WriteIn(s, colors::kWhite, "nessuno");
    WriteIn(s, colors::kYellow, " (la frase e la lista non sono in alcun file)"_cp850);
    return;
  }
  WriteIn(s, colors::kWhite, NameInRoom(NameInCapitals(r.fileName), kNameRoom));
  WriteIn(s, colors::kYellow, " (con lavoro non ancora salvato)");
}

// Draws the whole offer anew from the record, so it can be called again after a help page or a
// stray key. It takes nothing back: the program's phrase, list and workbench stay as they are
// until TakeBackWork.
void DrawFound(Program& p, const RecoveryRecord& r, int waiting) {
  TextScreen& s = p.con.screen;
  NewScreen(p.con);
  Title(s);
  WriteAt(s, kIntroRow, colors::kYellow,
          "Un PERMUTAPAROLE che non è finito bene ha lasciato del lavoro non salvato:"_cp850);
  WriteAt(s, kPhraseLabelRow, colors::kYellow, "La frase:");
  WriteAt(s, kPhraseRow, colors::kWhite, r.phrase);
  s.Locate(kCountRow, 1);
  WriteIn(s, colors::kYellow, "Anagrammi nella lista:");
  WriteNumberIn(s, colors::kWhite, static_cast<long long>(r.entries.size()));
  DrawFileLine(s, r);
  WriteAt(s, kWrittenRow, colors::kYellow, "Scritto l'ultima volta il ");
  WriteIn(s, colors::kWhite, r.date);
  WriteIn(s, colors::kYellow, " alle ");
  WriteIn(s, colors::kWhite, r.time);
  WriteAt(s, kPlaceRow, colors::kYellow, "Si riprende ");
  WriteIn(s, colors::kYellow,
          r.place == WorkPlace::Workbench ? "sul banco di lavoro, con la riga com'era."_cp850
                                          : "dalla schermata della frase.");
  // With no other file waiting the row stays blank. The texts around the number carry no blanks
  // because WriteNumberIn brings them: 1 gives "(ancora 1 dopo questo)".
  if (waiting > 0) {
    s.Locate(kWaitingRow, 1);
    WriteIn(s, colors::kYellow, "(ancora");
    WriteNumberIn(s, colors::kWhite, waiting);
    WriteIn(s, colors::kYellow, "dopo questo)");
  }
  WriteAt(s, kKeysRow, colors::kYellow, "");
  WriteIn(s, colors::kLightRed, "[INVIO]");
  WriteIn(s, colors::kYellow, " riprendi il lavoro    ");
  WriteIn(s, colors::kLightRed, "[ESC]");
  WriteIn(s, colors::kYellow, " lascia perdere    ");
  WriteIn(s, colors::kLightRed, "[F1]");
  WriteIn(s, colors::kYellow, " aiuto");
  s.ShowCursor(false);
}

// TakeBack can come from either question, LetGo only from the second, since it leads to the
// removal of the file.
enum class Answer { TakeBack, LetGo };

// Esc asks once more: Esc again lets the work go, Enter takes it back, any
// other key shows the screen again.
Answer AskAboutWork(Program& p, const RecoveryRecord& r, int waiting) {
  for (;;) {
    DrawFound(p, r, waiting);
    Key key = KeyReader(p.con);
    if (key == keys::kEnter) return Answer::TakeBack;
    if (key == keys::kF1) {
      ShowHelpPage(p.con, HelpPageId::Recovery);
      continue;
    }
    if (key != keys::kEsc) continue;
    // Written over the offer without clearing it. F1 has no meaning of its own here: like any
    // other key it goes round the loop and back to the first question.
    ShowMessage(p.con, kConfirmRow, "   Il lavoro recuperato andrà perso !!   "_cp850);
    TextScreen& s = p.con.screen;
    WriteAt(s, kConfirmKeysRow, colors::kLightRed, "[ESC]");
    WriteIn(s, colors::kYellow, " sì, lascialo perdere    "_cp850);
    WriteIn(s, colors::kLightRed, "[INVIO]");
    WriteIn(s, colors::kYellow, " no, riprendilo");
    s.ShowCursor(false);
    key = KeyReader(p.con);
    if (key == keys::kEsc) return Answer::LetGo;
    if (key == keys::kEnter) return Answer::TakeBack;
  }
}

// An empty aside means that the renaming failed, and the file still has its old name. Returns
// after one key, whichever it is.
void TellUnreadable(Program& p, const std::string& name, const std::string& aside) {
  TextScreen& s = p.con.screen;
  NewScreen(p.con);
  Title(s);
  WriteAt(s, kIntroRow, colors::kYellow, "Il file di recupero ");
  WriteIn(s, colors::kWhite, name);
  WriteAt(s, kIntroRow + 1, colors::kYellow,
          "non si può leggere: è rovinato, o non è di questo programma."_cp850);
  if (aside.empty()) {
    WriteAt(s, kIntroRow + 3, colors::kYellow, "Non si è potuto rinominarlo: resta com'è."_cp850);
  } else {
    WriteAt(s, kIntroRow + 3, colors::kYellow, "Non viene cancellato: ora si chiama ");
    WriteIn(s, colors::kWhite, aside);
    WriteIn(s, colors::kYellow, ".");
  }
  ShowMessage(p.con, kConfirmRow, "   Premi un tasto   ");
  KeyReader(p.con);
}

}  // namespace

// Each pass must take the file it found out of the way, by renaming, removing or taking it back,
// or FindEndedWork would give the same one again without end. That is why a failed renaming or
// removal goes to the main menu instead of round the loop.
ScreenId RecoveryScreen(Program& p) {
  // One file at a time; those left let go, the next start sees the rest.
  for (;;) {
    const std::optional<EndedWork> found = FindEndedWork(p);
    if (!found) return ScreenId::MainMenu;
    // A file found without a record is one whose content could not be read as saved work: there is
    // nothing to offer, so it is renamed and kept.
    if (!found->record) {
      const std::string aside = SetEndedWorkAside(p, *found);
      TellUnreadable(p, found->name, aside);
      if (aside.empty()) return ScreenId::MainMenu;  // it would be found again
      continue;
    }
    if (AskAboutWork(p, *found->record, found->waiting) == Answer::TakeBack) {
      // The screen to go on with is chosen by TakeBackWork; the offer is cleared before that
      // screen draws itself.
      const ScreenId next = TakeBackWork(p, *found);
      NewScreen(p.con);
      return next;
    }
    // Anything but 0 is a failure: the file is still there. After a success the loop offers the
    // next one.
    if (RemoveEndedWork(p, *found) != 0) return ScreenId::MainMenu;
  }
}
