// SPDX-License-Identifier: MIT
// The file flows the program runs: the .ANA save, append and rewrite, and
// the text export.
#pragma once

#include "core/ListFileFlows.h"

ListFileFlows ProgramFileFlows();
