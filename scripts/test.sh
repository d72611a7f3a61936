#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds PERMUTAPAROLE with the address and undefined-behaviour sanitizers
# and runs every test with ctest: unit, screen, end-to-end (in tmux) and
# packaging (install, man page, desktop entry, AppStream), the kill test;
# the tests of the threaded searches again under the thread sanitizer;
# then the fuzz targets for a short while each. Then checks quickly that a
# build without tests needs no GoogleTest and has no test hook.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/scripts/packages.sh"

# clang and libclang-rt-14-dev (libFuzzer) for the fuzz targets.
# dpkg-dev for dpkg-buildflags (the fortified build).
pp_need_packages cmake ninja-build g++ libncurses-dev libgtest-dev tmux groff desktop-file-utils appstream witalian \
  clang libclang-rt-14-dev dpkg-dev
cd "$repo"
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan

# The searches that walk side by side, under the thread sanitizer.
cmake --preset tsan
cmake --build --preset tsan -j "$(nproc)" --target unit_tests
ctest --preset tsan

# The fuzz targets (fuzz/): built with clang, each run for a short bounded
# time (20 s) on its seed corpus. Skipped only where clang is not to be had.
if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz
  cmake --build --preset fuzz -j "$(nproc)"
  ctest --preset fuzz
else
  echo "clang++ non trovato: i test di fuzzing sono saltati." >&2
fi

# Built as Debian builds it, with the flags of dpkg-buildflags
# (-D_FORTIFY_SOURCE=2 -O2 and the hardening ones), the tests too, and
# warnings as errors: fortified glibc warns of results left unread
# (fchownat, link) that no other build sees.
# The hardening as debian/rules asks for it.
echo "Compilazione con le opzioni di Debian (dpkg-buildflags)..." >&2
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$repo" -B "$repo/build/debian-flags" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DPP_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  --no-warn-unused-cli >/dev/null
unset DEB_BUILD_MAINT_OPTIONS
cmake --build "$repo/build/debian-flags" -j "$(nproc)" >/dev/null

# BUILD_TESTING=OFF must neither look for GoogleTest nor need it: with the
# package hidden from CMake, the configure and the build still succeed. It is
# built as the release preset is (-O3), with warnings as errors: the release
# build is as free of warnings as the dev build.
echo "Compilazione senza test (BUILD_TESTING=OFF, senza GoogleTest)..." >&2
cmake -S "$repo" -B "$repo/build/no-testing" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPP_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  --no-warn-unused-cli >/dev/null
cmake --build "$repo/build/no-testing" -j "$(nproc)" >/dev/null
"$repo/build/no-testing/permutaparole" --version
# ... and installs as Debian lays out a game: the program in /usr/games.
bash "$repo/tests/package/install_test.sh" cmake "$repo/build/no-testing" \
  "$("$repo/build/no-testing/permutaparole" --version | head -n 1 | cut -d" " -f2)" \
  /usr/games /usr/share/man /usr/share/doc/permutaparole /usr/share >/dev/null
# The screen dump of the end-to-end tests is a test hook: a build without
# the tests does not have it.
if grep -q PERMUTAPAROLE_SCREEN_DUMP "$repo/build/no-testing/permutaparole"; then
  echo "La compilazione senza test contiene PERMUTAPAROLE_SCREEN_DUMP, un aggancio dei test." >&2
  exit 1
fi
