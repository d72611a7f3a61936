#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The engine's whole anagrams side by side with the Debian packages `an`
# and `wordplay` on the same phrases and the same word list (the system
# list folded as the program folds it: accents off, acronyms out, the
# one-letter words A E I O added), words of 2 letters or more, any number
# of words. For each phrase: each program's time and line count (a peer is
# stopped after $PP_PEER_TIMEOUT seconds, 60 by default), and whether the
# sorted lines are the same where both finish. Installs the peers the
# project's way when they are missing (scripts/packages.sh); the engine's
# lines come from build/bench/anagram_dump (cmake --preset bench).
# Then the whole runs from the shell: the program's own command line
# (permutaparole --anagrammi PHRASE -n 0, with the same filters: words of 2
# letters or more, the phrase's own words allowed; $PP_PROGRAM, by default
# build/release/permutaparole) beside `an`, each run $PP_RUNS times (5),
# the best time, load included; and the program's first ten (its default),
# which is what a user of the shell asks for.
# Usage: bench/peers_anagrams.sh [build/bench/anagram_dump] [phrase ...]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
# shellcheck source=../scripts/packages.sh
source "$repo/scripts/packages.sh"
pp_need_packages an wordplay witalian python3

dump=${1:-$repo/build/bench/anagram_dump}
shift || true
[[ -x $dump ]] || { echo "no $dump: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
timeout_s=${PP_PEER_TIMEOUT:-60}
phrases=("$@")
if ((${#phrases[@]} == 0)); then
  phrases=("roma cane" "tabella viale" "dante alighieri" "alessandro manzoni"
           "giuseppe garibaldi" "stretto crampo brillante"
           "nel mezzo del cammin di nostra vita"
           "e che la diritta via era smarrita ahi quanto a dir")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/words" <<'PY'
import sys, unicodedata
out = set()
for line in open("/usr/share/dict/italian", encoding="utf-8"):
    w = line.strip()
    if not w or sum(c.isupper() for c in w) >= 2:
        continue
    f = "".join(c for c in unicodedata.normalize("NFD", w) if not unicodedata.combining(c))
    if not f.isascii() or not f.isalpha() or not any(v in f.lower() for v in "aeiou"):
        continue
    out.add(f.lower())
out |= {"a", "e", "i", "o"}
open(sys.argv[1], "w").write("\n".join(sorted(out)) + "\n")
PY
# Each line's words in lower case without accents (the command line shows
# them: CITTÀ), alphabetical; the lines sorted, once each.
normalise() { python3 -c '
import sys, unicodedata
def fold(x):
    return "".join(c for c in unicodedata.normalize("NFD", x) if not unicodedata.combining(c)).lower()
for line in sys.stdin:
    w = line.split()
    if w: print(" ".join(sorted(fold(x) for x in w)))' | LC_ALL=C sort -u; }
# Runs "$@" with the time limit; prints "seconds status" (status 124: stopped).
timed() {
  local out=$1 start end status
  shift
  start=$(date +%s.%N)
  timeout "$timeout_s" "$@" >"$out.raw" 2>/dev/null
  status=$?
  end=$(date +%s.%N)
  normalise <"$out.raw" >"$out"
  rm -f "$out.raw"
  printf '%.2f %d' "$(echo "$end - $start" | bc)" "$status"
}

printf '%-40s %7s %8s %9s %8s %9s %8s %9s  %s\n' phrase letters ours_s lines an_s lines wp_s lines "same sorted lines"
for phrase in "${phrases[@]}"; do
  letters=$(echo "$phrase" | tr -cd 'a-zA-Z')
  # Ours with the same limit (the time includes loading the list, ~0.1 s;
  # bench/AnagramBench.cpp times the search alone).
  read -r ours_s ours_status <<<"$(PERMUTAPAROLE_DICT=/usr/share/dict/italian timed "$work/ours" "$dump" "$phrase")"
  read -r an_s an_status <<<"$(timed "$work/an" /usr/games/an -d "$work/words" -m 2 "$letters")"
  read -r wp_s wp_status <<<"$(timed "$work/wp" /usr/games/wordplay "$letters" -s -n2 -a -f "$work/words")"
  same=""
  for peer in an wp; do
    status=$an_status
    [[ $peer == wp ]] && status=$wp_status
    if ((status == 124 || ours_status == 124)); then
      same+=" $peer:timeout"
    elif cmp -s "$work/ours" "$work/$peer"; then
      same+=" $peer:same"
    else
      same+=" $peer:DIFFERENT"
    fi
  done
  printf '%-40s %7d %8s %9d %8s %9d %8s %9d %s\n' "$phrase" "${#letters}" "$ours_s" \
    "$(wc -l <"$work/ours")" "$an_s" "$(wc -l <"$work/an")" "$wp_s" "$(wc -l <"$work/wp")" "$same"
done

# The whole runs from the shell, load included: the best of $PP_RUNS.
program=${PP_PROGRAM:-$repo/build/release/permutaparole}
if [[ ! -x $program ]]; then
  echo "no $program: cmake --preset release && cmake --build --preset release (or set PP_PROGRAM)" >&2
  exit 0
fi
runs=${PP_RUNS:-5}
mkdir -p "$work/folder"  # no PAROLE.TXT: the system list alone
best_of() {  # out command...: the best wall time of $runs runs, in ms
  local out=$1 best="" start end ms
  shift
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s%N)
    (cd "$work/folder" && timeout "$timeout_s" "$@" >"$out" 2>/dev/null)
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    [[ -z $best || $ms -lt $best ]] && best=$ms
  done
  echo "$best"
}
echo
printf '%-40s %7s %10s %9s %8s %9s %9s %s\n' phrase letters "ours_all" lines an_ms lines ours_10 "same sorted lines"
for phrase in "${phrases[@]}"; do
  letters=$(echo "$phrase" | tr -cd 'a-zA-Z')
  ours_ms=$(PERMUTAPAROLE_DICT=/usr/share/dict/italian best_of "$work/cl.raw" "$program" \
    --anagrammi "$phrase" -n 0 --con-parole-della-frase)
  normalise <"$work/cl.raw" >"$work/cl"
  an_ms=$(best_of "$work/an.raw" /usr/games/an -d "$work/words" -m 2 "$letters")
  normalise <"$work/an.raw" >"$work/an"
  ten_ms=$(PERMUTAPAROLE_DICT=/usr/share/dict/italian best_of "$work/ten" "$program" --anagrammi "$phrase")
  same="an:DIFFERENT"
  if ((an_ms >= timeout_s * 1000)); then
    same="an:timeout"
  elif cmp -s "$work/cl" "$work/an"; then
    same="an:same"
  fi
  printf '%-40s %7d %10s %9d %8s %9d %9s %s\n' "$phrase" "${#letters}" "$ours_ms" "$(wc -l <"$work/cl")" \
    "$an_ms" "$(wc -l <"$work/an")" "$ten_ms" "$same"
done
