// The program over a folder the test chooses (a faulty one, a folder with
// a long path), with a terminal that keeps the screen of every key wait.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/FaultyFolder.h"
#include "support/ProgramHarness.h"

// Keeps a copy of the screen as it was shown at each key wait.
class RecordingTerminal : public ScriptedTerminal {
 public:
  std::string ReadKey(const TextScreen& screen) override {
    shown.push_back(screen);
    return ScriptedTerminal::ReadKey(screen);
  }
  // Whether any key wait showed row r exactly as text (UTF-8, trailing
  // blanks ignored).
  bool EverShowed(int row, const std::string& text) const;
  std::vector<TextScreen> shown;
};

class FolderRig {
 public:
  // subfolder: a folder inside the temporary one to work in ("" = itself).
  explicit FolderRig(const std::string& subfolder = "");

  TempDir dir;
  std::string path;
  DiskFolder disk;
  FaultyFolder folder;
  FixedClock clock;
  RecordingTerminal terminal;
  Program program;

  FolderRig& Keys(std::vector<std::string> keys) {
    terminal.Add(std::move(keys));
    return *this;
  }
  FolderRig& Type(const std::string& text) {
    terminal.Type(text);
    return *this;
  }
  // Runs a flow until it returns (true) or the keys run out (false).
  bool Call(const std::function<void(Program&)>& flow);
  // Runs the screens from first on until the keys run out (true) or the
  // program ends (false).
  bool RunFrom(ScreenId first);

  ProgramState& state() { return program.state; }
  std::string Row(int r) const;
  int Fg(int row, int col) const { return program.con.screen.At(row, col).fg; }
  int Bg(int row, int col) const { return program.con.screen.At(row, col).bg; }
  std::string Read(const std::string& name) const { return dir.Read(Sub(name)); }
  void Write(const std::string& name, const std::string& bytes) const {
    dir.Write(Sub(name), bytes);
  }
  bool Exists(const std::string& name) const { return dir.Exists(Sub(name)); }

 private:
  std::string Sub(const std::string& name) const;
  std::string subfolder_;
};
