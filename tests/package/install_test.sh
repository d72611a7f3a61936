#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks that exactly the
# files a distribution ships land there, that the installed program runs,
# and that the installed desktop entry is valid.
#   install_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1
build=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected="bin/permutaparole
share/applications/permutaparole.desktop
share/doc/permutaparole/CHANGELOG.md
share/doc/permutaparole/LICENSE
share/doc/permutaparole/README.md
share/man/man6/permutaparole.6
share/permutaparole/LICENSE.frequencies
share/permutaparole/frequenze.txt"
got=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [[ $got != "$expected" ]]; then
  echo "FAIL: installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$got") || true
  exit 1
fi

[[ -x $prefix/bin/permutaparole ]] || { echo "FAIL: bin/permutaparole is not executable"; exit 1; }
answer=$("$prefix/bin/permutaparole" --version </dev/null)
[[ $answer == "permutaparole $version" ]] || { echo "FAIL: installed --version says '$answer'"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/permutaparole.desktop"
  echo "desktop-file-validate: no complaint"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
echo "installed exactly:"
echo "$expected" | sed 's/^/  /'
