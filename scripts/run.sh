#!/usr/bin/env bash
# Builds PERMUTAPAROLE (release) and starts it in the folder you are in:
# that is where its .ANA files and HHMMSS.txt exports go.
set -euo pipefail

here=$PWD
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/packages.sh"

pp_need_packages cmake ninja-build g++ libncurses-dev
cd "$repo"
echo "Compilo PERMUTAPAROLE..." >&2
pp_build release
cd "$here"
exec "$repo/build/release/permutaparole"
