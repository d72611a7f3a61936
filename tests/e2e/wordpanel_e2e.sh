#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The word panel in the real terminal with the real Italian word list
# (Debian's witalian): F2 on a phrase shows a sensible first page beside the
# key-help box, F2 closes it again, and picks complete an anagram.
source "$(dirname "$0")/lib.sh" "$1"

[[ -r /usr/share/dict/italian ]] ||
  pp_skip "/usr/share/dict/italian is missing (apt-get install witalian)"
unset PERMUTAPAROLE_DICT  # the system's list, as a user runs the program

# Columns 46-80 of a row, trailing blanks dropped (characters, not bytes:
# the key-help box holds arrows), accents folded (the panel shows CITTÀ as
# the list writes it; the letters are those of CITTA).
pp_panel_row() {
  local line
  line=$(pp_row "$1")
  echo "${line:45}" | sed 's/[ÀÁ]/A/g; s/[ÈÉ]/E/g; s/[ÌÍ]/I/g; s/[ÒÓ]/O/g; s/[ÙÚ]/U/g'
}
# Whether word can be made of the letters (both capitals, no blanks).
pp_fits() {
  local word=$1 letters=$2 i c
  for ((i = 0; i < ${#word}; i++)); do
    c=${word:i:1}
    [[ $letters == *"$c"* ]] || return 1
    letters=${letters/"$c"/}
  done
}
# The digit of the entry showing word on the page, or nothing.
pp_digit_of() {
  local row line
  for ((row = 11; row <= 20; row++)); do
    line=$(pp_panel_row "$row")
    if [[ $line =~ ^([0-9])\ ([A-Z]+)\*?\ +[0-9]+$ && ${BASH_REMATCH[2]} == "$1" ]]; then
      echo "${BASH_REMATCH[1]}"
      return 0
    fi
  done
}

pp_start
pp_open_workbench "Roma è città" "ROMA E CITTA"
letters=ROMAECITTA

# The first page: ten words of the residue's letters, each with its letter
# count, a long one first (common words before rare forms, so not always the
# longest); the page count; the key-help box whole beside it.
pp_keys F2
pp_wait_for "PAROLE POSSIBILI" 10
[[ $(pp_panel_row 10) =~ ^PAROLE\ POSSIBILI\ ([0-9]+)$ ]] || pp_fail "title: [$(pp_panel_row 10)]"
count=${BASH_REMATCH[1]}
((count > 10)) || pp_fail "only $count words fit $letters"
first_length=0
for ((row = 11; row <= 20; row++)); do
  line=$(pp_panel_row "$row")
  [[ $line =~ ^([0-9])\ ([A-Z]+)\ +([0-9]+)$ ]] || pp_fail "row $row: [$line]"
  digit=${BASH_REMATCH[1]} word=${BASH_REMATCH[2]} length=${BASH_REMATCH[3]}
  ((digit == (row - 10) % 10)) || pp_fail "row $row is numbered $digit"
  ((length == ${#word})) || pp_fail "$word is shown with $length letters"
  pp_fits "$word" "$letters" || pp_fail "$word does not fit $letters"
  if ((row == 11)); then first_length=$length; fi
done
((first_length >= 7)) || pp_fail "the best word has only $first_length letters"
[[ $(pp_panel_row 21) =~ ^pag\.\ 1/[0-9]+\ \[TAB\]$ ]] || pp_fail "page line: [$(pp_panel_row 21)]"
pp_expect_bg 10 46 47  # the title in the INSERT/CANC box's colours
pp_expect_row 3 "ROMA E CITTA"  # nothing scrolled
[[ $(pp_row 24) == "[INS]  passa al modo SCAMBIA/SPOSTA"* ]] ||
  pp_fail "the key-help box is not whole: [$(pp_row 24)]"

# Tab shows the next page.
pp_keys Tab
pp_wait_for "pag. 2/"

# F2 closes it: the workbench as it was.
pp_keys F2
for ((row = 10; row <= 24; row++)); do
  pp_wait_until "" 5 pp_panel_row "$row"
done
pp_expect_row 10 "Tasti in modo INSERT/CANC"
pp_expect_row 25 "$PP_STATUS_LINE"

# Open again: one of the complete ways to use the residue, typed but for its
# last word, which a digit picks.
pp_keys F2
pp_wait_for "PAROLE POSSIBILI" 10
[[ $(pp_panel_row 22) =~ ^=\ ([A-Z ]+)$ ]] || pp_fail "no completion: [$(pp_panel_row 22)]"
read -ra words <<<"${BASH_REMATCH[1]}"
((${#words[@]} >= 2)) || pp_fail "a one-word completion: ${words[*]}"
last=${words[-1]}
typed=""
for word in "${words[@]:0:${#words[@]}-1}"; do
  pp_type "$word "
  typed+="${word}_"
done
pp_wait_for "$typed"
digit=""
for ((page = 0; page < 5 && ${#digit} == 0; page++)); do
  sleep 0.2
  digit=$(pp_digit_of "$last")
  [[ -n $digit ]] || pp_keys Tab
done
[[ -n $digit ]] || pp_fail "$last is not on the first pages"
pp_keys "$digit"
pp_wait_for "Anagramma completato !!"
pp_expect_row 6 "${words[*]}"
