// SPDX-License-Identifier: MIT
// A list whose file another program changed under a delete in the viewer:
// the loaded-file screen it comes back to offers to save the list, and
// says the list was saved.
#include <gtest/gtest.h>

#include "app/Screens.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"

namespace {

TEST(ChangedListFile, AfterModifiedInTheViewerTheListIsOfferedAndSavedAsAList) {
  ProgramHarness rig;
  rig.Write("c.ana", "\"ROMA\"\r\n\"AMOR\"\r\n\"RAMO\"\r\n");
  // Load c; another program writes its own list there.
  rig.Keys({keys::kDown, keys::kEnter}).Type("c").Keys({keys::kEnter});
  ASSERT_TRUE(rig.Run());
  ASSERT_EQ(rig.Row(1), "E' stato caricato il file C.ANA");
  rig.Write("c.ana", "\"CASA\"\r\n\"SACA\"\r\n");

  // "Visualizza la lista" (item 4), Del, a key for the message, Esc.
  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  rig.Keys({keys::kDel, Key::Char('x'), keys::kEsc});
  ASSERT_TRUE(rig.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_TRUE(rig.terminal.EverShowed(
      1, "Il file è stato modificato da un altro programma !! Premi un tasto"));
  EXPECT_EQ(rig.Row(17), "   Salva la lista in un file");
  EXPECT_EQ(rig.Row(1), "E' stato caricato il file C.ANA");

  rig.Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter})
      .Type("nuovo")
      .Keys({keys::kEnter, Key::Char('x')});
  ASSERT_TRUE(rig.RunFrom(ScreenId::LoadedFileScreen));
  EXPECT_TRUE(rig.terminal.EverShowed(13, "  La lista è salvata in NUOVO.ANA. Premi un tasto"));
  EXPECT_EQ(rig.Read("nuovo.ana"), "\"ROMA\"\r\n\"AMOR\"\r\n\"RAMO\"\r\n");
}

}  // namespace
