#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds PERMUTAPAROLE (release) and starts it in the folder you are in:
# that is where its .ANA files and HHMMSS.txt exports go. Arguments go to
# the program (scripts/run.sh --help).
#
# The build goes to build/release in the sources; when the sources cannot
# be written (a shared or read-only copy), to a folder of your own under
# ${XDG_CACHE_HOME:-$HOME/.cache}/permutaparole. An up-to-date build is
# not configured again.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/packages.sh"

pp_need_packages cmake ninja-build g++ libncurses-dev witalian

build=$repo/build/release
if ! mkdir -p "$build" 2>/dev/null || [[ ! -w $build ]]; then
  # One folder per copy of the sources, so that two copies never share one.
  id=$(printf '%s' "$repo" | cksum | cut -d' ' -f1)
  build=${XDG_CACHE_HOME:-$HOME/.cache}/permutaparole/release-$id
  mkdir -p "$build"
fi
echo "Compilo PERMUTAPAROLE in $build ..." >&2
pp_build "$repo" release "$build"
# Not installed: the ranking's frequency and morphology files are the ones
# of the sources.
export PERMUTAPAROLE_FREQ=${PERMUTAPAROLE_FREQ:-$repo/data/frequenze.txt}
export PERMUTAPAROLE_MORFO=${PERMUTAPAROLE_MORFO:-$repo/data/morfologia.txt}
exec "$build/permutaparole" "$@"
