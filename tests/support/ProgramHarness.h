// The whole program on a scripted terminal, a temporary folder and a fixed
// clock: type keys, run, then read rows, colours, cursor and files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/Screens.h"
#include "platform/DiskFolder.h"
#include "platform/ScriptedTerminal.h"

// A fresh temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file (name in UTF-8) with the given bytes.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The names in the folder, sorted (UTF-8).
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

class ProgramHarness {
 public:
  ProgramHarness() : folder(dir.path()), program(terminal, folder, clock) {}

  TempDir dir;
  DiskFolder folder;
  FixedClock clock;
  ScriptedTerminal terminal;
  Program program;

  // Queues keys: each string is one key in the KeyCodes form.
  ProgramHarness& Keys(std::vector<std::string> keys) {
    terminal.Add(std::move(keys));
    return *this;
  }
  // Queues each character of text as one key (code page 850 text).
  ProgramHarness& Type(const std::string& text) {
    terminal.Type(text);
    return *this;
  }
  // Runs the program from start-up until the keys run out. Returns false
  // when the program ended by itself before that.
  bool Run() { return RunFrom(ScreenId::StartUp); }
  // Runs from the given screen with the state as the test set it.
  bool RunFrom(ScreenId first);

  ProgramState& state() { return program.state; }
  AnagramList& list() { return program.list; }
  TextScreen& screen() { return program.con.screen; }
  // Row r of the screen as UTF-8 without trailing blanks.
  std::string Row(int r) const;
  // The foreground and background of a cell.
  int Fg(int row, int col) const { return program.con.screen.At(row, col).fg; }
  int Bg(int row, int col) const { return program.con.screen.At(row, col).bg; }
};
