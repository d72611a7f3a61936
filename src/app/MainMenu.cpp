// SPDX-License-Identifier: MIT
#include "app/Screens.h"
#include "core/Constants.h"
#include "core/ListLifecycle.h"
#include "core/MenuItem.h"
#include "core/Program.h"
#include "files/FileNameEntry.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "kit/Version.h"

namespace {

// Draws the start menu and returns the screen that the chosen item leads to. Each pass of the loop
// clears the screen, drops the current list, works out both folder flags from the file count and
// shows their warnings before it waits for an answer. Help and a refused load start another pass,
// so the menu is redrawn.
constexpr int kMenuRow = 7;

}  // namespace

ScreenId MainMenu(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  for (;;) {
    NewScreen(con);
    lifecycle::ListDropped(p);
    con.screen.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
    // 52 columns, whatever the length of the version.
    con.screen.WriteLine(
        PadTo(std::string("        P E R M U T A P A R O L E  V ") + kProgramVersion, 52));
    st.noFiles = st.fileCount == 0;
    st.folderFull = IsFolderFull(st.fileCount);
    if (st.folderFull) FolderFullWarning(p);
    if (st.noFiles) NoFilesWarning(p);
    const MenuAnswer answer = ChooseMenuItem(
        con,
        {MenuItem::NewPhrase, MenuItem::LoadFile, MenuItem::CompareWords, MenuItem::EndProgram},
        kMenuRow);
    // Handled before answer.item is dereferenced below.
    if (answer.HelpAsked()) {
      ShowHelpPage(con, HelpPageId::MainMenu);
      continue;
    }
    switch (*answer.item) {
      case MenuItem::NewPhrase:
        return ScreenId::NewPhrase;
      case MenuItem::LoadFile:
        // Zero files leave nothing to load; this continues the for loop, not the switch.
        if (st.noFiles) continue;
        return ScreenId::LoadAnaFile;
      case MenuItem::CompareWords:
        return ScreenId::Compare;
      case MenuItem::EndProgram:
        return ScreenId::Goodbye;
      default:  // not on this menu
        break;
    }
  }
}
