/*
 * Checks how errors are told and when they end the run, with a scripted terminal in place of a
 * user. The recoverable numbers go straight to ErrorHandler, with one key scripted to answer its
 * wait. The fatal case runs the whole program on a folder that refuses to be listed, so the error
 * comes up through the start-up count.
 */
#include "core/ErrorHandler.h"

#include <gtest/gtest.h>

#include "app/Screens.h"
#include "core/Program.h"
#include "platform/ErrorNumbers.h"
#include "support/FixedClock.h"
#include "support/ScriptedTerminal.h"

namespace {

// A folder that cannot even be listed.
class UnreadableFolder : public Folder {
 public:
  // Leaves the entries untouched and reports only the error number, which is what makes the count
  // in StartUp fail.
  int List(std::vector<FolderEntry>&) override { return errors::kPermissionDenied; }
  std::string Path() override { return "/x"; }
  int Read(const std::string&, std::string&, std::size_t) override {
    return errors::kPermissionDenied;
  }
  int WriteSynced(const std::string&, std::string_view) override {
    return errors::kPermissionDenied;
  }
  int AppendSynced(const std::string&, std::string_view) override {
    return errors::kPermissionDenied;
  }
  int RenameNoReplace(const std::string&, const std::string&) override {
    return errors::kPermissionDenied;
  }
  int RenameReplace(const std::string&, const std::string&) override {
    return errors::kPermissionDenied;
  }
  int Remove(const std::string&) override { return errors::kPermissionDenied; }
};

// Members are built in the order they are declared, so the terminal, folder and clock must stay
// above p, which is constructed from them.
struct Fixture {
  ScriptedTerminal terminal;
  UnreadableFolder folder;
  FixedClock clock;
  Program p{terminal, folder, clock, {}};
};

TEST(ErrorHandler, FileNotFoundIsShownOnRowOneAndWaitsForAKey) {
  Fixture f;
  f.terminal.Add({"x"});
  f.p.con.screen.Locate(1, 1);
  f.p.con.screen.Write("title");
  ErrorHandler(f.p, errors::kFileNotFound);
  EXPECT_EQ(f.p.state.lastError, 53);
  // Shown() is the screen as it stood while the key was awaited, so this proves the message was up
  // before the wait and not only after it.
  EXPECT_EQ(f.terminal.Shown().RowTrimmed(1), "File non trovato !! Premi un tasto");
  EXPECT_EQ(f.terminal.Shown().At(1, 1).fg, 26);
  EXPECT_EQ(f.terminal.Reads(), 1);
}

TEST(ErrorHandler, FileExistsBlanksRow15Too) {
  Fixture f;
  f.terminal.Add({"x"});
  f.p.con.screen.Locate(15, 1);
  // Puts a text on row 15 for the handler to remove; the check on Shown() below then proves that
  // the row was already blank during the wait.
  f.p.con.screen.Write("old message");
  ErrorHandler(f.p, errors::kFileExists);
  EXPECT_EQ(f.p.state.lastError, 58);
  EXPECT_EQ(f.terminal.Shown().RowTrimmed(1), "Questo file ESISTE GIA' !! Premi un tasto");
  EXPECT_EQ(f.terminal.Shown().RowTrimmed(15), "");
}

TEST(ErrorHandler, OtherErrorsEndTheProgramWithTheirLine) {
  Fixture f;
  RunProgram(f.p);  // the start-up count fails
  EXPECT_EQ(f.p.exitStatus, 1);
  EXPECT_EQ(f.p.shellLine, "ERRORE n. 70  !!");
  EXPECT_EQ(f.p.con.screen.RowTrimmed(1), "ERRORE n. 70  !!");
  // No key is scripted here: a fatal error must end the run without waiting for one.
  EXPECT_EQ(f.terminal.Reads(), 0);
}

}  // namespace
