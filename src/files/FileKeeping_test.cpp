// SPDX-License-Identifier: MIT
// A list's file written again keeps what it was, and a write the program
// refuses leaves the file, the list and the list's tie to its file as they
// were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "files/AnaFlows.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "support/ProvaList.h"

namespace {

const std::string& kPhrase = kProvaPhrase;
const std::string& kFile = kProvaFile;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The append and the Del of the viewer, on the loaded list.
void AppendOrRewrite(Program& p, bool rewrite) {
  if (rewrite) {
    EXPECT_FALSE(RewriteAnaFile(p, 1));
  } else {
    AppendToListAndFile(p);
  }
}

// Each refusal is told by its own reason; the file is as it was, the list
// too, and it still belongs to its file (the next try goes to it again).
TEST(FileKeeping, ARefusedRewriteIsToldAndTheListStaysWithItsFile) {
  const struct {
    const char* what;
    std::function<void(ProgramHarness&)> arrange;
    const char* message;
  } cases[] = {
      {"a read-only file",
       [](ProgramHarness& h) { ::chmod((h.path + "/PROVA.ANA").c_str(), 0444); },
       "ERRORE n. 70: permesso negato !! Premi un tasto"},
      {"a file with another name",
       [](ProgramHarness& h) {
         ASSERT_EQ(::link((h.path + "/PROVA.ANA").c_str(), (h.path + "/COPIA.ANA").c_str()), 0);
       },
       "ERRORE n. 74: il file ha altri nomi (collegamenti) !! Premi un tasto"},
      {"a file that cannot be read",
       [](ProgramHarness& h) { h.folder.readError = errors::kDeviceIo; },
       "ERRORE n. 57: errore di lettura o scrittura !! Premi un tasto"},
      {"a file another copy keeps locked", [](ProgramHarness& h) { h.folder.lockBusy = true; },
       "ERRORE n. 55: file in uso da un altro programma !! Premi un tasto"},
  };
  for (const auto& c : cases) {
    for (const bool rewrite : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (rewrite ? ", rewrite" : ", append"));
      ProgramHarness h;
      LoadProvaWithAnAnagramWaiting(h);
      c.arrange(h);
      h.Keys({Key::Char('x')});
      ASSERT_TRUE(h.Call([&](Program& p) { AppendOrRewrite(p, rewrite); }));
      EXPECT_TRUE(h.terminal.EverShowed(1, c.message));
      EXPECT_EQ(h.Read("PROVA.ANA"), kFile);
      EXPECT_EQ(h.program.list.Slots(), (std::vector<std::string>{kPhrase, "AMICA TORTE"}));
      EXPECT_EQ(h.state().fileName, "prova.ana");
      EXPECT_EQ(h.state().fileState, FileState::PhraseSaved);
      EXPECT_EQ(h.state().listState, ListState::ListUnchanged);
      for (const std::string& name : h.dir.Names()) EXPECT_NE(name.rfind("~tmp", 0), 0u) << name;
    }
  }
}

// A private list stays private, a shared one shared, after an append and
// after a Del in the viewer.
TEST(FileKeeping, AnAppendAndARewriteKeepTheFilesMode) {
  for (const mode_t mode : {0600, 0660, 0644}) {
    SCOPED_TRACE(mode);
    ProgramHarness h;
    LoadProvaWithAnAnagramWaiting(h);
    ::chmod((h.path + "/PROVA.ANA").c_str(), mode);
    h.Keys({Key::Char('x')});
    ASSERT_TRUE(h.Call(AppendToListAndFile));
    EXPECT_EQ(h.Read("PROVA.ANA"), kFile + "\"TERMA ACITO\"\r\n");
    EXPECT_EQ(ModeOf(h.path + "/PROVA.ANA"), mode);
    ASSERT_TRUE(h.Call([](Program& p) { EXPECT_TRUE(RewriteAnaFile(p, 1)); }));
    EXPECT_EQ(h.Read("PROVA.ANA"), "\"ROMA E CITTA\"\r\n\"TERMA ACITO\"\r\n");
    EXPECT_EQ(ModeOf(h.path + "/PROVA.ANA"), mode);
  }
}

}  // namespace
