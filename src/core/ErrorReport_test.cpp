// SPDX-License-Identifier: MIT
#include "core/ErrorReport.h"

#include <gtest/gtest.h>

#include "app/Screens.h"
#include "core/Program.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"
#include "support/FixedClock.h"
#include "support/ScriptedTerminal.h"

namespace {

// A folder that cannot even be listed.
class UnreadableFolder : public Folder {
 public:
  int number = errors::kPermissionDenied;  // what List fails with
  int List(std::vector<FolderEntry>&, const NameFilter&, EntryTimes) override { return number; }
  std::string Path() override { return "/x"; }
  int Read(const std::string&, std::string&, std::size_t) override {
    return errors::kPermissionDenied;
  }
  int WriteTemp(std::string_view, std::string&) override { return errors::kPermissionDenied; }
  int RenameNoReplace(const std::string&, const std::string&) override {
    return errors::kPermissionDenied;
  }
  int RenameReplace(const std::string&, const std::string&) override {
    return errors::kPermissionDenied;
  }
  int Remove(const std::string&) override { return errors::kPermissionDenied; }
};

struct Fixture {
  ScriptedTerminal terminal;
  UnreadableFolder folder;
  FixedClock clock;
  Program p{terminal, folder, clock, {}};
};

// The notices of a missing file and a taken name: their message on row 1
// in blinking light green on red, one key awaited; 58 blanks the message
// line of the name entry (row 15) as well, 53 leaves it.
TEST(ErrorReport, RecoverableErrorsAreShownOnRowOneAndWaitForAKey) {
  const struct {
    int number;
    const char* message;
    const char* row15;
  } cases[] = {
      {errors::kFileNotFound, "File non trovato !! Premi un tasto", "old message"},
      {errors::kFileExists, "Questo file ESISTE GIA' !! Premi un tasto", ""},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.terminal.Add({Key::Char('x')});
    f.p.con.screen.Locate(1, 1);
    f.p.con.screen.Write("title");
    f.p.con.screen.Locate(15, 1);
    f.p.con.screen.Write("old message");
    ReportError(f.p, c.number, ErrorContext::NamedFile);
    EXPECT_EQ(f.terminal.Shown().RowTrimmed(1), c.message) << c.number;
    EXPECT_EQ(f.terminal.Shown().At(1, 1).fg, colors::kLightGreen + colors::kBlink) << c.number;
    EXPECT_EQ(f.terminal.Shown().RowTrimmed(15), c.row15) << c.number;
    EXPECT_EQ(f.terminal.Reads(), 1) << c.number;
  }
}

TEST(ErrorReport, OtherErrorsAtStartUpEndTheProgramWithTheirLine) {
  const struct {
    int number;
    const char* line;
  } cases[] = {
      {57, "ERRORE n. 57: errore di lettura o scrittura !!"},
      {61, "ERRORE n. 61: disco pieno !!"},
      {64, "ERRORE n. 64: nome non valido !!"},
      {67, "ERRORE n. 67: troppi file aperti !!"},
      {70, "ERRORE n. 70: permesso negato !!"},
      {75, "ERRORE n. 75: errore del sistema !!"},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.folder.number = c.number;
    f.p.con.screen.SetColor(colors::kYellow, colors::kBlack);
    RunProgram(f.p);  // the start-up count fails
    EXPECT_EQ(f.p.exitStatus, 1) << c.line;
    EXPECT_EQ(f.p.shellLine, c.line);
    EXPECT_EQ(f.p.con.screen.RowTrimmed(1), c.line);
    EXPECT_EQ(f.p.con.screen.At(1, 1).fg, colors::kYellow) << c.line;  // in the colours set before
    EXPECT_EQ(f.p.con.screen.CursorRow(), 2) << c.line;                // the line was ended
    EXPECT_EQ(f.terminal.Reads(), 0) << c.line;
  }
}

TEST(ErrorReport, ErrorLines) {
  EXPECT_EQ(ErrorLine(53), "ERRORE n. 53: file non trovato !!");
  EXPECT_EQ(ErrorLine(58), "ERRORE n. 58: il file esiste gi\x85 !!");
  EXPECT_EQ(ErrorLine(12), "ERRORE n. 12 !!");  // a number without a reason
}

// Where the program goes on after which numbers: 53 and 58 have notices
// of their own where a name is at stake, the file flows tell every other
// number and go on, and only start-up ends the program.
TEST(ErrorReport, WhereEachErrorIsRecoverable) {
  using enum ErrorTold;
  const struct {
    ErrorContext where;
    ErrorTold notFound, exists, diskFull, unnamed;  // 53, 58, 61, 12
  } cases[] = {
      {ErrorContext::StartUp, NotFound, Exists, Fatal, Fatal},
      {ErrorContext::NamedFile, NotFound, Exists, Line, Line},
      {ErrorContext::SaveAs, Line, Exists, Line, Line},
      {ErrorContext::BrowserListing, Line, Line, Line, Line},
      {ErrorContext::TextExport, Line, Line, Line, Line},
  };
  for (const auto& c : cases) {
    const int where = static_cast<int>(c.where);
    EXPECT_EQ(HowErrorIsTold(c.where, errors::kFileNotFound), c.notFound) << where;
    EXPECT_EQ(HowErrorIsTold(c.where, errors::kFileExists), c.exists) << where;
    EXPECT_EQ(HowErrorIsTold(c.where, errors::kDiskFull), c.diskFull) << where;
    EXPECT_EQ(HowErrorIsTold(c.where, 12), c.unnamed) << where;
  }
}

}  // namespace
