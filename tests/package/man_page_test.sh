#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The man page (as CMake writes it, with the install folders) renders with
# every groff warning turned on and none given, carries the program's
# version, names the documents' folder, and speaks of what the program has.
# Skipped (77) where groff is not installed.
#   man_page_test.sh MAN_PAGE VERSION DOCDIR
set -euo pipefail
page=$1
version=$2
docdir=$3
command -v groff >/dev/null || { echo "SKIP: groff is not installed (apt-get install groff)"; exit 77; }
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
  "PAROLE.TXT" "ESCDELAY" "escape-time" "extended-keys" "Ctrl+J" "($docdir)"; do
  grep -qF -- "$part" <<<"$text" || { echo "FAIL: the page does not mention '$part'"; exit 1; }
done
for part in "--frase" "--anagrammi" "--numero" "--parole-max" "--lunghezza-min" "--senza-nomi" \
  "--con-parole-della-frase" "--parole" "FILE.ANA" "NO_COLOR" "permutaparole:" "kdch1" "OSC 12"; do
  grep -qF -- "$part" <<<"$text" || { echo "FAIL: the page does not mention '$part'"; exit 1; }
done

# As man shows it: each file of FILE is a paragraph of its own, its name
# alone on its tag line.
if command -v man >/dev/null; then
  shown=$(MANWIDTH=80 MAN_KEEP_FORMATTING=0 man -l "$page" 2>/dev/null | sed 's/.\x08//g')
  files=$(sed -n '/^FILE$/,/^STATO DI USCITA$/p' <<<"$shown")
  for name in "~recupero-danneggiato.PID" "/usr/share/permutaparole/frequenze.txt"; do
    grep -qxF -- "       $name" <<<"$files" ||
      { echo "FAIL: man -l: '$name' is not a tag of its own in FILE"; exit 1; }
  done
fi
echo "man page: renders without warnings, version $version"
