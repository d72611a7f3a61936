// SPDX-License-Identifier: MIT
// The whole program on a scripted terminal, a temporary folder and a fixed
// clock: type keys, run, then read rows, colours, cursor and files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Screens.h"
#include "core/Program.h"
#include "platform/DiskFolder.h"
#include "support/FaultyFolder.h"
#include "support/FixedClock.h"
#include "support/ScriptedTerminal.h"

// The word list every harness gives the word panel: a few hundred Italian
// words, chosen so that the letters of CANE make exactly six of them.
inline constexpr const char* kFixtureDictionary = PP_FIXTURES_DIR "/italian-small.txt";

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

// The program is given the real file flows; the folder is the temporary one
// (or a folder inside it) behind a FaultyFolder that injects nothing until a
// test sets its fault.
class ProgramHarness {
 public:
  // subfolder: a folder inside the temporary one to work in ("" = itself).
  explicit ProgramHarness(const std::string& subfolder = "");

  TempDir dir;
  std::string path;  // the folder the program works in
  DiskFolder disk;
  FaultyFolder folder;
  FixedClock clock;
  ScriptedTerminal terminal;  // records the screen of every key wait
  Program program;

  // Queues keys, built by name (keys::kF1, Key::Char('a') ...).
  ProgramHarness& Keys(std::vector<Key> keys) {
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
  // Runs from the given screen with the state as the test set it, as if
  // the screen `from` had named it (the phrase editor goes back to the
  // screen it was opened from).
  bool RunFrom(ScreenId first, ScreenId from = ScreenId::StartUp);
  // Runs a flow until it returns (true) or the keys run out (false).
  bool Call(const std::function<void(Program&)>& flow);

  ProgramState& state() { return program.state; }
  AnagramList& list() { return program.list; }
  TextScreen& screen() { return program.con.screen; }
  // Row r of the screen as UTF-8 without trailing blanks.
  std::string Row(int r) const;
  // The foreground and background of a cell.
  int Fg(int row, int col) const { return program.con.screen.At(row, col).fg; }
  int Bg(int row, int col) const { return program.con.screen.At(row, col).bg; }

  // Files of the working folder (names in UTF-8).
  std::string Read(const std::string& name) const { return dir.Read(Sub(name)); }
  void Write(const std::string& name, const std::string& bytes) const {
    dir.Write(Sub(name), bytes);
  }
  bool Exists(const std::string& name) const { return dir.Exists(Sub(name)); }

 private:
  std::string Sub(const std::string& name) const;
  std::string subfolder_;
};
