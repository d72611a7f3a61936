#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a fixture of rungs (tests/fixtures/climbing-link) with the
# program's own ladder functions, in a fresh folder: CTest reads the
# linker's complaint from the output.
set -euo pipefail
cmake=${1:?usage: link_fixture.sh CMAKE CXX SOURCE_DIR FIXTURE WORK_DIR}
cxx=$2 source=$3 fixture=$4 work=$5
rm -rf "$work"
"$cmake" -S "$fixture" -B "$work" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DPP_LADDER="$source/cmake/Ladder.cmake" -DPP_PROBE="$source/tests/layers/rung_probe.cpp" >/dev/null
# The upper rung links: calls going down are fine.
"$cmake" --build "$work" --target pp_high_links
# The lower one must not.
"$cmake" --build "$work" --target pp_low_links
