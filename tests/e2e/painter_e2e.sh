#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The painter's diff is right: after every batch of a long random key
# sequence (workbench keys, help pages, type-ahead of many keys at once),
# the screen tmux shows is the program's own virtual screen, cell by cell:
# character, foreground, background and blinking. The program writes its
# screen after each paint to the file PERMUTAPAROLE_SCREEN_DUMP names.
source "$(dirname "$0")/lib.sh" "$1"

export PERMUTAPAROLE_SCREEN_DUMP="$PP_HOME/screen.dump"
# Only a build with the tests writes it (PP_SCREEN_DUMP_HOOK).
grep -q PERMUTAPAROLE_SCREEN_DUMP "$PP_BIN" || pp_fail "$PP_BIN has no screen dump: a build without the tests"
ANSI=(0 4 2 6 1 5 3 7)

# The program's screen as "row col fg bg blink glyph" lines, in SGR numbers.
expected_cells() {
  local row col fg bg glyph base sgr
  while IFS=' ' read -r row col fg bg glyph; do
    base=$((fg & 15))
    if ((base & 8)); then sgr=$((90 + ANSI[base & 7])); else sgr=$((30 + ANSI[base])); fi
    echo "$row $col $sgr $((40 + ANSI[bg])) $((fg >> 4 & 1)) ${glyph:- }"
  done <"$PERMUTAPAROLE_SCREEN_DUMP"
}

# What tmux shows, in the same form (capture-pane -e writes a colour only
# where it changes, even across line ends; -N keeps the trailing blanks).
shown_cells() {
  pp_each_cell print_shown_cell < <(pp_tmux capture-pane -p -e -N -t pp) || true
}
print_shown_cell() {  # a cell of shown_cells' walk
  local c blinking=0
  ((row <= 25)) || return 1
  if [[ ${1:-} == end ]]; then
    # Cells erased to the end of the line are not in the capture: blanks,
    # in colours it does not tell.
    for ((c = col + 1; c <= 80; c++)); do echo "$row $c erased erased erased  "; done
  elif ((col <= 80)); then
    [[ -z $blink ]] || blinking=1
    echo "$row $col $fg $bg $blinking $ch"
  fi
  return 0
}

# The cells that differ, at most 20. A blank shows only its background, so
# blanks are compared by it alone, and a blank erased to the end of the line
# matches any blank.
differences() {
  paste -d '|' <(expected_cells) <(shown_cells) | awk -F'|' '
    $1 == $2 { next }
    {
      split($1, e, " "); split($2, s, " ")
      blanks = substr($1, length($1)) == " " && substr($2, length($2)) == " "
      if (blanks && e[1] == s[1] && e[2] == s[2] && (s[4] == "erased" || s[4] == e[4])) next
      print "want " $1 "  shown " $2
      if (++n == 20) exit
    }'
}

# Waits until the two agree (the program may still be painting); fails
# with the first cells that differ.
expect_same_screen() {
  local what=$1 i
  for ((i = 0; i < 50; i++)); do
    if [[ -f $PERMUTAPAROLE_SCREEN_DUMP && -z $(differences) ]]; then return 0; fi
    sleep 0.1
  done
  differences >&2
  pp_fail "$what: the terminal does not show the program's screen"
}

KEYS=(BSpace Left Right Home End Up Down PPage NPage IC DC C-Left C-Right F1 Space)
random_keys() {  # $1 keys, letters half of the time
  local n=$1 k out=()
  for ((k = 0; k < n; k++)); do
    if ((RANDOM % 2)); then
      out+=("$(printf "\\x$(printf %x $((97 + RANDOM % 26)))")")
    else
      out+=("${KEYS[RANDOM % ${#KEYS[@]}]}")
    fi
  done
  printf '%s\n' "${out[@]}"
}

# tmux's own type erases in the default colours (no bce): blank row ends
# are written out; xterm's erases in the background colour: they are erased.
# One terminal type when the second argument names it, else both.
for PP_TERM in ${2:-tmux-256color xterm-256color}; do
  RANDOM=14  # the same sequence for each
  rm -f "$PERMUTAPAROLE_SCREEN_DUMP"
  pp_start
  expect_same_screen "the main menu"
  pp_open_workbench "Nel mezzo del cammin di nostra vita mi ritrovai per una selva oscura che la diritta via era smarrita ahi quanto a dir" \
    "Anagramma la frase"
  expect_same_screen "a fresh workbench"

  for batch in $(seq 1 12); do
    mapfile -t keys < <(random_keys 25)
    if ((batch % 3 == 0)); then
      pp_keys "${keys[@]}"  # all at once: frames merge
    else
      for key in "${keys[@]}"; do pp_keys "$key"; done
    fi
    expect_same_screen "$PP_TERM, after batch $batch"
  done

  pp_resize 70 20
  pp_wait_for "Finestra troppo piccola"
  pp_resize 80 25
  expect_same_screen "after the window was too small"
  pp_stop
done
