#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The view of whole anagrams (F3) in the real terminal with the real Italian
# word list (Debian's witalian): on a real residue it shows ranked anagrams
# of exactly its letters while the search runs and when it ends, a filter
# key searches again, Esc gives the workbench back, and a take completes the
# anagram. Skipped (77) without the word list.
source "$(dirname "$0")/lib.sh" "$1"

if [[ ! -r /usr/share/dict/italian ]]; then
  echo "SKIP: /usr/share/dict/italian is missing: apt-get install witalian" >&2
  exit 77
fi
unset PERMUTAPAROLE_DICT PERMUTAPAROLE_FREQ  # as a user runs the program

# A row with its accents folded (the view shows CITTÀ as the list writes it).
pp_folded_row() { pp_row "$1" | sed 's/[ÀÁ]/A/g; s/[ÈÉ]/E/g; s/[ÌÍ]/I/g; s/[ÒÓ]/O/g; s/[ÙÚ]/U/g'; }
# The letters of a text in alphabetical order (capitals, no blanks).
pp_sorted() { echo "$1" | tr -cd 'A-Z' | fold -w1 | sort | tr -d '\n'; }

pp_start
pp_open_workbench "stretto crampo brillante" "STRETTO CRAMPO BRILLANTE"
letters=$(pp_sorted STRETTOCRAMPOBRILLANTE)

pp_keys F3
pp_wait_for "ANAGRAMMI INTERI DEL RESIDUO" 10
pp_wait_for "anagrammi - trovate tutte" 30
# Every row of the first page: its digit, then words of exactly the residue's
# letters, none of them a word of the phrase (left out at first).
for ((row = 5; row <= 14; row++)); do
  line=$(pp_folded_row "$row")
  [[ $line =~ ^([0-9])\ \ ([A-Z ]+)$ ]] || pp_fail "row $row: [$line]"
  ((BASH_REMATCH[1] == (row - 4) % 10)) || pp_fail "row $row is numbered ${BASH_REMATCH[1]}"
  words=${BASH_REMATCH[2]}
  [[ $(pp_sorted "$words") == "$letters" ]] || pp_fail "row $row does not use up $letters: $words"
  for w in STRETTO CRAMPO BRILLANTE; do
    [[ " $words " != *" $w "* ]] || pp_fail "row $row holds the phrase's word $w"
  done
done
[[ $(pp_row 16) =~ ^pag\.\ 1/[0-9]+$ ]] || pp_fail "page row: [$(pp_row 16)]"

# At most three words: fewer anagrams, all found again.
all=$(pp_row 17)
pp_keys p p
pp_wait_for "parole al più: 3" 5
pp_wait_for "anagrammi - trovate tutte" 30
[[ $(pp_row 17) != "$all" ]] || pp_fail "the count did not change with at most 3 words"

# Esc: the workbench as it was.
pp_keys Escape
pp_wait_for "Tasti in modo INSERT/CANC" 5
pp_expect_row 3 "STRETTO CRAMPO BRILLANTE"

# F3 again and the first one taken: the anagram is complete.
pp_keys F3
pp_wait_for "anagrammi - trovate tutte" 30
first=$(pp_folded_row 5)
first=${first:3}
pp_keys 1
pp_wait_for "Anagramma completato !!" 10
pp_wait_for "$first" 5
pp_stop
