// SPDX-License-Identifier: MIT
// For tests: file flows that change the state the way the .ANA flows do on
// success, without a name entry or a disk, and count their calls.
#pragma once

#include <optional>

#include "core/ListFileFlows.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "kit/Kit.h"

struct FakeFileFlows {
  int saves = 0;
  int unsavedSaves = 0;
  int appends = 0;
  int exports = 0;
  int rewrites = 0;
  int entryAtRewrite = -1;        // the entry the last rewrite was to leave out
  int countAtRewrite = -1;        // the list count the last rewrite saw
  bool rewriteFails = false;      // the rewrite reports a file it could not write
  bool unsavedSaveFails = false;  // the unsaved-work save reports a failure
  // What the last unsaved-work save was asked to save.
  std::optional<UnsavedSubject> unsavedSubject;

  // Puts the fakes in the program's place of the real flows.
  Program& Wire(Program& p) {
    p.flows = Flows();
    return p;
  }

  ListFileFlows Flows() {
    return {
        [this](Program& p) {
          ++saves;
          lifecycle::Saved(p);
          NewScreen(p.con);
        },
        [this](Program& p, UnsavedSubject subject) {
          ++unsavedSaves;
          unsavedSubject = subject;
          if (!unsavedSaveFails) lifecycle::Saved(p);
          NewScreen(p.con);
          return !unsavedSaveFails;
        },
        [this](Program& p) {
          ++appends;
          lifecycle::AnagramAddedToFile(p);
          AddPendingToList(p);
        },
        [this](Program&) { ++exports; },
        [this](Program& p, int k) {
          ++rewrites;
          entryAtRewrite = k;
          countAtRewrite = p.list.Count();
          return !rewriteFails;
        },
    };
  }
};
