#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR and checks that exactly the
# files a distribution ships land there, in the folders the build was
# configured with (GNUInstallDirs: Debian's -DCMAKE_INSTALL_BINDIR=games
# too), that the installed program runs, that the installed man page names
# the installed documents, and that the installed desktop entry is valid.
#   install_test.sh CMAKE BUILD_DIR VERSION BINDIR MANDIR DOCDIR DATAROOTDIR
# (the four folders as full paths: CMake's CMAKE_INSTALL_FULL_*).
set -euo pipefail
cmake=$1
build=$2
version=$3
bindir=$4
mandir=$5
docdir=$6
datadir=$7
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR=$destdir "$cmake" --install "$build" >/dev/null

expected=$(LC_ALL=C sort <<FILES
${bindir#/}/permutaparole
${datadir#/}/applications/permutaparole.desktop
${datadir#/}/icons/hicolor/scalable/apps/permutaparole.svg
${datadir#/}/metainfo/io.github.permutaparole.permutaparole.metainfo.xml
${datadir#/}/permutaparole/LICENSE.frequencies
${datadir#/}/permutaparole/LICENSE.morphology
${datadir#/}/permutaparole/LICENSE.parolacce
${datadir#/}/permutaparole/frequenze.txt
${datadir#/}/permutaparole/morfologia.txt
${datadir#/}/permutaparole/parolacce.txt
${docdir#/}/CHANGELOG.md
${docdir#/}/README.md
${mandir#/}/man6/permutaparole.6
FILES
)
got=$(cd "$destdir" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [[ $got != "$expected" ]]; then
  echo "FAIL: installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$expected") <(echo "$got") || true
  exit 1
fi

program=$destdir$bindir/permutaparole
[[ -x $program ]] || { echo "FAIL: $bindir/permutaparole is not executable"; exit 1; }
answer=$("$program" --version </dev/null | head -n 1)
[[ $answer == "permutaparole $version" ]] || { echo "FAIL: installed --version says '$answer'"; exit 1; }

page=$destdir$mandir/man6/permutaparole.6
grep -qF ".RI ( $docdir )." "$page" || { echo "FAIL: the installed man page does not name $docdir"; exit 1; }
! grep -n '@[A-Z_]*@' "$page" || { echo "FAIL: the installed man page keeps a name to fill in"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$destdir$datadir/applications/permutaparole.desktop"
  echo "desktop-file-validate: no complaint"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
echo "installed exactly:"
echo "$expected" | sed 's/^/  /'
