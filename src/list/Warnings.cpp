// SPDX-License-Identifier: MIT
#include "list/Warnings.h"

#include <string>
#include <string_view>

#include "core/ListFileFlows.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

constexpr std::string_view kSamePhraseAgain =
    "Ripartendo con l'anagramma della STESSA frase, verrà"_cp850;

// Each warning's "ATTENZIONE !!" and the first row of its text.
constexpr int kUnsavedTextRow = 3;  // under the message line
constexpr int kUnsavedListFullRow = 15;
constexpr int kUnsavedListFullTextRow = 17;
constexpr int kFileFullRow = 18;
constexpr int kFileFullTextRow = 20;

void DrawUnsavedWorkWarning(Program& p, UnsavedSubject subject) {
  TextScreen& s = p.screen();
  NewScreen(p.con);
  ShowMessage(p.con, kMessageRow, "            ATTENZIONE !!          ");
  s.SetColor(colors::kYellow, colors::kBlack);
  s.Locate(kUnsavedTextRow, 1);
  s.Write(subject == UnsavedSubject::List ? "Ricorda che questa lista NON è stata salvata"_cp850
                                          : "Ricorda che questa frase NON è stata salvata"_cp850);
  s.Locate(kUnsavedTextRow + 1, 1);
  s.Write("in un file ! Premi [INVIO] per salvarla adesso,");
  s.Locate(kUnsavedTextRow + 2, 1);
  s.Write("oppure premi [ESC] per NON salvarla e proseguire");
  s.SetColor(colors::kWhite, colors::kBlack);
}

// The file's name in the room that the rest of its row leaves.
void WriteName(Program& p, std::string_view before, std::string_view after) {
  const std::size_t room = TextScreen::kCols - before.size() - after.size();
  WriteIn(p.screen(), colors::kWhite, NameInRoom(p.state.fileName, room));
}

// The warning about a full list that belongs to a file, from row 18: row 20
// reads subject, the file's name, then verb (one list and its file, or the
// file alone).
void ShowFileFullWarning(Program& p, std::string_view subject, std::string_view verb) {
  TextScreen& s = p.screen();
  ShowMessage(p.con, kFileFullRow, "      ATTENZIONE !!      ");
  const std::string rest = std::string(verb) + " 100 anagrammi (numero massimo) !";
  s.Locate(kFileFullTextRow, 1);
  WriteIn(s, colors::kYellow, subject);
  WriteName(p, subject, rest);
  WriteIn(s, colors::kYellow, rest);
  s.Locate(kFileFullTextRow + 1, 1);
  WriteIn(s, colors::kYellow, kSamePhraseAgain);
  WriteIn(s, colors::kYellow, " creata una NUOVA lista,");
  constexpr std::string_view kNotIn = "che non potrà essere salvata in "_cp850;
  constexpr std::string_view kNewFile = ", ma in un NUOVO file!";
  s.Locate(kFileFullTextRow + 2, 1);
  WriteIn(s, colors::kYellow, kNotIn);
  WriteName(p, kNotIn, kNewFile);
  WriteIn(s, colors::kYellow, kNewFile);
}

}  // namespace

void ShowUnsavedWorkWarning(Program& p, UnsavedSubject subject) {
  DrawUnsavedWorkWarning(p, subject);
  for (;;) {
    const Key key = KeyReader(p.con);
    if (key == keys::kEnter) {
      if (p.flows.saveUnsavedWork(p, subject)) return;
      // The save failed: the work is still in hand only here, so the
      // warning asks again rather than let the action drop it.
      DrawUnsavedWorkWarning(p, subject);
      continue;
    }
    if (key == keys::kEsc) {
      // The user's own choice to drop the work: its recovery file goes too.
      LetWorkGo(p);
      return;
    }
    if (key == keys::kF1) {
      ShowHelpPage(p.con, HelpPageId::UnsavedWork);
      DrawUnsavedWorkWarning(p, subject);
    }
  }
}

void ShowFullListWarning(Program& p, FullListKind kind) {
  TextScreen& s = p.screen();
  switch (kind) {
    case FullListKind::UnsavedList:
      ShowMessage(p.con, kUnsavedListFullRow, "      ATTENZIONE !!      ");
      s.Locate(kUnsavedListFullTextRow, 1);
      WriteIn(s, colors::kYellow, "La lista contiene 100 anagrammi (numero massimo)");
      s.Locate(kUnsavedListFullTextRow + 1, 1);
      WriteIn(s, colors::kYellow, "ed è necessario salvarla in un file !"_cp850);
      s.Locate(kUnsavedListFullTextRow + 2, 1);
      WriteIn(s, colors::kYellow, kSamePhraseAgain);
      WriteIn(s, colors::kYellow, " ");
      WriteIn(s, colors::kYellow, "creata una NUOVA lista.");
      break;
    case FullListKind::ListAndFile:
      ShowFileFullWarning(p, "La lista e il file ", " contengono");
      break;
    case FullListKind::LoadedFile:
      ShowFileFullWarning(p, "Il file ", " contiene");
      break;
  }
  s.ShowCursor(false);
  s.SetColor(colors::kWhite, colors::kBlack);
}
