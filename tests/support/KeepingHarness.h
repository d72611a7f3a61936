// SPDX-License-Identifier: MIT
// The program with the work keeping it runs with, and the work an ended
// program left, for the recovery's screen tests.
#pragma once

#include <unistd.h>

#include <optional>
#include <string>

#include "app/ProgramFileFlows.h"
#include "files/RecoveryFile.h"
#include "files/WorkRecovery.h"
#include "support/ProgramHarness.h"

// A process number no running process has (above the kernel's limit).
constexpr long kEndedPid = 2147480000;
inline const std::string kEndedFile = "~recupero.2147480000";

struct KeepingHarness : ProgramHarness {
  KeepingHarness() { program.keeping = ProgramWorkKeeping(); }

  std::string Own() const { return RecoveryFileName(static_cast<long>(getpid())); }
  std::optional<RecoveryRecord> Kept() const {
    if (!Exists(Own())) return std::nullopt;
    RecoveryRecord r;
    if (!ParseRecovery(Read(Own()), r)) return std::nullopt;
    return r;
  }
  void Phrase(const std::string& phrase) {
    state().sourcePhrase = phrase;
    list().SetPhrase(phrase);
  }
};

// Work on the workbench of ROMA, one anagram in the list, in no file.
inline RecoveryRecord EndedWorkRecord() {
  RecoveryRecord r;
  r.owner = {kEndedPid, 1, ThisProcess().boot};
  r.date = "12-23-2026";
  r.time = "22:10:00";
  r.place = WorkPlace::Workbench;
  r.phrase = "ROMA";
  r.entries = {"AMOR"};
  r.listState = ListState::ListChanged;
  r.bench.workLine = "RO";
  r.bench.residue = "  MA";
  r.bench.cursorIndex = 2;
  return r;
}
