// SPDX-License-Identifier: MIT
#include "list/Warnings.h"

#include <string>
#include <string_view>

#include "core/ListFileFlows.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "platform/KeyCodes.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

constexpr std::string_view kSamePhraseAgain =
    "Ripartendo con l'anagramma della STESSA frase, verrà"_cp850;

void DrawUnsavedWorkWarning(Program& p) {
  TextScreen& s = p.screen();
  NewScreen(p.con);
  ShowMessage(p.con, 1, "            ATTENZIONE !!          ");
  s.SetColor(colors::kYellow, colors::kBlack);
  s.Locate(3, 1);
  s.Write(p.state.unsavedSubject == UnsavedSubject::List
              ? "Ricorda che questa lista NON è stata salvata"_cp850
              : "Ricorda che questa frase NON è stata salvata"_cp850);
  s.Locate(4, 1);
  s.Write("in un file ! Premi [INVIO] per salvarla adesso,");
  s.Locate(5, 1);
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
  ShowMessage(p.con, 18, "      ATTENZIONE !!      ");
  const std::string rest = std::string(verb) + " 100 anagrammi (numero massimo) !";
  s.Locate(20, 1);
  WriteIn(s, colors::kYellow, subject);
  WriteName(p, subject, rest);
  WriteIn(s, colors::kYellow, rest);
  s.Locate(21, 1);
  WriteIn(s, colors::kYellow, kSamePhraseAgain);
  WriteIn(s, colors::kYellow, " creata una NUOVA lista,");
  constexpr std::string_view kNotIn = "che non potrà essere salvata in "_cp850;
  constexpr std::string_view kNewFile = ", ma in un NUOVO file!";
  s.Locate(22, 1);
  WriteIn(s, colors::kYellow, kNotIn);
  WriteName(p, kNotIn, kNewFile);
  WriteIn(s, colors::kYellow, kNewFile);
}

}  // namespace

void ShowUnsavedWorkWarning(Program& p) {
  DrawUnsavedWorkWarning(p);
  for (;;) {
    const std::string key = KeyReader(p.con);
    if (key == keys::kEnter) {
      if (p.flows.saveUnsavedWork(p)) return;
      // The save failed: the work is still in hand only here, so the
      // warning asks again rather than let the action drop it.
      DrawUnsavedWorkWarning(p);
      continue;
    }
    if (key == keys::kEsc) return;
    if (p.con.f1Pressed) {
      ShowHelpPage(p.con, HelpPageId::UnsavedWork);
      DrawUnsavedWorkWarning(p);
    }
  }
}

void ShowFullListWarning(Program& p, FullListKind kind) {
  TextScreen& s = p.screen();
  switch (kind) {
    case FullListKind::UnsavedList:
      ShowMessage(p.con, 15, "      ATTENZIONE !!      ");
      s.Locate(17, 1);
      WriteIn(s, colors::kYellow, "La lista contiene 100 anagrammi (numero massimo)");
      s.Locate(18, 1);
      WriteIn(s, colors::kYellow, "ed è necessario salvarla in un file !"_cp850);
      s.Locate(19, 1);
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
