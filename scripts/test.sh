#!/usr/bin/env bash
# Builds PERMUTAPAROLE with the address and undefined-behaviour sanitizers
# and runs every test with ctest: unit, screen and end-to-end (in tmux).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/packages.sh"

pp_need_packages cmake ninja-build g++ libncurses-dev libgtest-dev tmux
cd "$repo"
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan
