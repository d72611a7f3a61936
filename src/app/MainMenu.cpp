#include "app/Screens.h"
#include "core/Constants.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "files/FileNameEntry.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "kit/MenuChooser.h"

ScreenId MainMenu(Program& p) {
  Console& con = p.con;
  ProgramState& st = p.state;
  for (;;) {
    NewScreen(con);
    lifecycle::ListDropped(p);
    st.resumePartial = false;
    con.screen.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
    con.screen.WriteLine("        P E R M U T A P A R O L E  V 1.3.5          ");
    st.noFiles = st.fileCount == 0;
    st.folderFull = st.fileCount == kMaxFiles;
    if (st.folderFull) FolderFullWarning(p);
    const std::vector<std::string_view> items = {kMenuLabels[1], kMenuLabels[2], kMenuLabels[3]};
    if (st.noFiles) NoFilesWarning(p);
    int selection = 1;
    MenuChooser(con, items, 7, selection);
    if (con.f1Pressed) {
      ShowHelpPage(con, 1);
      continue;
    }
    switch (selection) {
      case 1:
        return ScreenId::NewPhrase;
      case 2:
        if (st.noFiles) continue;
        return ScreenId::LoadAnaFile;
      default:
        return ScreenId::Goodbye;
    }
  }
}
