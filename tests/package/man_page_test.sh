#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The man page renders with every groff warning turned on and none given,
# carries the program's version, and speaks of what the program has.
#   man_page_test.sh MAN_PAGE VERSION
set -euo pipefail
page=$1
version=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

groff -ww -man -Tutf8 "$page" >"$out" 2>"$err"
if [[ -s $err ]]; then
  echo "FAIL: groff warned:"
  cat "$err"
  exit 1
fi
grep -q "^\.TH PERMUTAPAROLE 6 .*\"permutaparole $version\"" "$page" ||
  { echo "FAIL: the .TH line does not name version $version"; exit 1; }

# Plain text of the rendering (no overstrike), for the checks below.
text=$(sed 's/.\x08//g' "$out")
for part in "permutaparole - componi a mano" "SINTASSI" "TASTI" "FILE" "STATO DI USCITA" \
  "AMBIENTE" "NOTE" "--help" "--version" ".ANA" "HHMMSS.txt" "/usr/share/dict/italian" \
  "PAROLE.TXT" "ESCDELAY" "escape-time" "extended-keys" "Ctrl+J"; do
  grep -qF -- "$part" <<<"$text" || { echo "FAIL: the page does not mention '$part'"; exit 1; }
done
echo "man page: renders without warnings, version $version"
