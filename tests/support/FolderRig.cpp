/*
 * Builds a program on a working folder and turns KeysExhausted into a result: false from Call,
 * where the flow was cut short, true from RunFrom, where running dry is the expected end.
 */
#include "support/FolderRig.h"

#include <filesystem>

#include "screen/Cp850.h"

bool RecordingTerminal::EverShowed(int row, const std::string& text) const {
  for (const TextScreen& s : shown) {
    if (cp850::ToUtf8(s.RowTrimmed(row)) == text) return true;
  }
  return false;
}

// The comma expression creates the folder before disk is built on it; path is declared earlier, so
// it is already set.
FolderRig::FolderRig(const std::string& subfolder)
    : path(subfolder.empty() ? dir.path() : dir.path() + "/" + subfolder),
      disk((std::filesystem::create_directories(path), path)),
      folder(disk),
      program(terminal, folder, clock),
      subfolder_(subfolder) {}

std::string FolderRig::Sub(const std::string& name) const {
  return subfolder_.empty() ? name : subfolder_ + "/" + name;
}

bool FolderRig::Call(const std::function<void(Program&)>& flow) {
  try {
    flow(program);
  } catch (const KeysExhausted&) {
    return false;
  }
  return true;
}

bool FolderRig::RunFrom(ScreenId first) {
  try {
    RunScreens(program, first);
  } catch (const KeysExhausted&) {
    return true;
  }
  return false;
}

std::string FolderRig::Row(int r) const {
  return cp850::ToUtf8(program.con.screen.RowTrimmed(r));
}
