// SPDX-License-Identifier: MIT
// The file flows the program runs: the .ANA save, append and rewrite, and
// the text export.
#pragma once

#include "core/ListFileFlows.h"
#include "core/WorkKeeping.h"

ListFileFlows ProgramFileFlows();
// The keeping of the unsaved work in the folder's recovery file, for the
// process it runs in.
WorkKeeping ProgramWorkKeeping();
