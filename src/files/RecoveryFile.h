// SPDX-License-Identifier: MIT
// The recovery file: the work of a running program that is in no file yet
// (the phrase, the list and the file it belongs to, the workbench), so that
// the next start can give it back after a kill, a closed window or a crash.
//
// The format is the program's own, in code page 850:
//   PERMUTAPAROLE RECUPERO 1 LF
//   the payload's length in bytes, a blank, its FNV-1a 64 checksum in 16
//   lower-case hex digits, LF
//   the payload: its fields in a fixed order, each as its length in
//   decimal, ':', its bytes and LF.
// A file that is cut short, changed or not this program's is refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgramState.h"
#include "core/UndoHistory.h"
#include "core/WorkKeeping.h"
#include "core/WorkbenchState.h"
#include "platform/ProcessStamp.h"

// Larger files are not ours: a full list of long entries fits well within.
constexpr std::size_t kMaxRecoveryBytes = 128 * 1024;

struct RecoveryRecord {
  ProcessStamp owner;  // the program that wrote it
  std::string date;    // when: "mm-dd-yyyy" and "hh:mm:ss"
  std::string time;
  WorkPlace place = WorkPlace::PhraseScreen;  // never None
  std::string phrase;
  std::vector<std::string> entries;  // the list's entries, 1 to n
  std::string fileName;              // the .ANA file the list belongs to, or empty
  FileState fileState = FileState::NotSaved;
  ListState listState = ListState::NoList;
  std::uint64_t fileSum = 0;  // checksum of the bytes last read or written there
  // The workbench, when place is Workbench (empty otherwise): what the
  // user saw of the work (a fresh sort's green is not kept), and whether
  // the phrase stood above the residue.
  WorkbenchWork bench;
  bool showSourcePhrase = false;

  bool operator==(const RecoveryRecord&) const = default;
};

std::uint64_t Fnv1a64(std::string_view bytes);

// The whole file for a record.
std::string RecoveryBytes(const RecoveryRecord& record);
// Reads and checks a file; false, with record untouched, when it is not a
// whole recovery file of this version whose every field fits: a phrase as
// the program keeps one, at most 100 entries of it, a .ANA name, states in
// range, a workbench line and residue that hold the phrase's letters.
bool ParseRecovery(std::string_view bytes, RecoveryRecord& record);
