#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a test file that may start threads is not among the threaded
# tests (CMakeLists.txt, PP_THREADED_TESTS: the threaded_tests binary, CTest
# label "threads", the ones the thread sanitizer runs). A file may start
# threads when it starts one itself, reaches the whole-anagram search or
# its engine, or opens the F3 view through a harness.
set -euo pipefail
src=${1:?usage: check_threaded_tests.sh SRC_DIR [LISTED_TEST_FILE...]}
shift
declare -A listed
for file in "$@"; do listed[$file]=1; done

threads='<thread>|<future>|std::j?thread|std::async'
search='#include "(words/(AnagramSearch|AnagramEngine|PartsEngine|WordHelp)|workbench/(WholeAnagramView|WordPanel))\.h"'
status=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  if [[ -z ${listed[$rel]+x} ]]; then
    echo "$rel: may start threads but is not in PP_THREADED_TESTS (CMakeLists.txt)"
    status=1
  fi
done < <({
  grep -lE "$threads|$search" -r "$src" --include='*_test.cpp' || true
  grep -lE 'keys::kF3' -r "$src" --include='*_test.cpp' | xargs -r grep -lE 'Harness' || true
} | sort -u)
if (( status == 0 )); then echo "every test file that may start threads runs under the thread sanitizer"; fi
exit $status
