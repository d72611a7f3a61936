#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a clean copy of the committed tree (git
# archive of HEAD, so nothing of the worktree's builds goes in), runs its
# tests inside the build (dh_auto_test), then lintian --pedantic on the
# result. The .deb, the build log and lintian's report land in the folder
# given (default: a new one under /tmp), which is printed.
#   build_deb.sh [OUTPUT_FOLDER]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/packages.sh"

# The packaging tools, then debian/control's Build-Depends.
pp_need_packages devscripts debhelper lintian fakeroot dpkg-dev build-essential \
  cmake ninja-build libncurses-dev libgtest-dev tmux witalian groff desktop-file-utils appstream

out=${1:-$(mktemp -d /tmp/permutaparole-deb.XXXXXX)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/permutaparole"
mkdir "$out/permutaparole"
git -C "$repo" archive HEAD | tar -x -C "$out/permutaparole"
(cd "$out/permutaparole" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 ||
  { tail -n 60 "$out/build.log" >&2; echo "dpkg-buildpackage non riuscito: $out/build.log" >&2; exit 1; }
lintian --pedantic --info "$out"/permutaparole_*.changes >"$out/lintian.txt" 2>&1 || true
ls "$out"/*.deb
echo "lintian --pedantic ($out/lintian.txt):"
cat "$out/lintian.txt"
