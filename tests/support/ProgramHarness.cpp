// SPDX-License-Identifier: MIT
#include "support/ProgramHarness.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/ProgramFileFlows.h"
#include "screen/Cp850.h"
#include "support/WholeFile.h"
#include "words/WordHelp.h"

// Runs the program on a scripted terminal over a throwaway folder. The harness's file helpers go
// through TempDir straight to the disk, past the FaultyFolder the program uses, so an injected
// fault does not touch them. A script normally ends with KeysExhausted, which Call and RunFrom
// catch and report with opposite results.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pp-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken rights from the folder, and removal needs them back. Errors go to ec
  // because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  WriteWhole(path_ + "/" + name, bytes);
}

std::string TempDir::Read(const std::string& name) const {
  return ReadWhole(path_ + "/" + name);
}

bool TempDir::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ + "/" + name);
}

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path_))
    names.push_back(e.path().filename().string());
  // The directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

// Members initialise in declaration order: dir must exist before path, and the comma expression
// creates the folder before disk receives it.
ProgramHarness::ProgramHarness(const std::string& subfolder)
    : path(subfolder.empty() ? dir.path() : dir.path() + "/" + subfolder),
      disk((std::filesystem::create_directories(path), path)),
      folder(disk),
      program(terminal, folder, clock, ProgramFileFlows()),
      subfolder_(subfolder) {
  terminal.record = true;
  // The word panel reads the small fixture list, never the system's.
  program.words = std::make_shared<WordHelp>(std::string(kFixtureDictionary),
                                             std::string(PP_DATA_FILES_DIR "/frequenze.txt"),
                                             std::string(PP_DATA_FILES_DIR "/parolacce.txt"));
}

std::string ProgramHarness::Sub(const std::string& name) const {
  return subfolder_.empty() ? name : subfolder_ + "/" + name;
}

bool ProgramHarness::Call(const std::function<void(Program&)>& flow) {
  try {
    flow(program);
  } catch (const KeysExhausted&) {
    return false;
  }
  return true;
}

bool ProgramHarness::RunFrom(ScreenId first, ScreenId from) {
  try {
    RunScreens(program, first, from);
  } catch (const KeysExhausted&) {
    // True means the program was still waiting for a key; Call returns false in that case.
    return true;
  }
  return false;
}

std::string ProgramHarness::Row(int r) const {
  return cp850::ToUtf8(program.con.screen.RowTrimmed(r));
}
