#include "files/FileNameEntry.h"

#include "app/Program.h"
#include "screen/Kit.h"

void FileNameEntry(Program& p) { p.state.fileName.clear(); }

NameCheck CheckFileName(std::string_view) { return NameCheck::Ok; }

void FolderFullWarning(Program& p) {
  TextScreen& s = p.con.screen;
  ShowMessage(p.con, 15, "          ATTENZIONE !!          ");
  s.Locate(17, 1);
  s.ShowCursor(false);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("La cartella contiene attualmente 90 files di anagrammi");
  s.WriteLine("(massimo numero consentito). E' necessario cancellarne");
  s.WriteLine("qualcuno, o spostarlo in altra cartella, per poter salvare ");
  s.WriteLine("nuovi files !!!");
}

void NoFilesWarning(Program& p) {
  TextScreen& s = p.con.screen;
  ShowMessage(p.con, 15, "          ATTENZIONE !!          ");
  s.Locate(17, 1);
  s.ShowCursor(false);
  s.SetColor(colors::kYellow, colors::kBlack);
  s.WriteLine("La cartella NON contiene alcun file di anagrammi (*.ANA) !");
}
