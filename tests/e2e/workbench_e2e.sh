#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A whole anagram built on the workbench in the real terminal: letters typed
# in insert/delete mode, a sort, a space, a shuffle, then in swap/move mode a
# drag and two swaps, and back to insert/delete mode for the last letters,
# which complete it.
source "$(dirname "$0")/lib.sh" "$1"

# The cursor as "column row", both from 1.
pp_cursor() { pp_tmux display-message -p -t pp '#{e|+:#{cursor_x},1} #{e|+:#{cursor_y},1}'; }
# Waits up to two seconds for the cursor to stand there.
pp_expect_cursor() {
  local i
  for ((i = 0; i < 40; i++)); do
    [[ $(pp_cursor) == "$1" ]] && return 0
    sleep 0.05
  done
  pp_fail "cursor: want [$1] got [$(pp_cursor)]"
}
# Row 3 (the residue) with its letters sorted, blanks dropped.
pp_residue_letters() { pp_row 3 | tr -d ' ' | fold -w1 | sort | tr -d '\n'; }

pp_start
pp_open_workbench "Roma è città" "ROMA E CITTA"

# A fresh workbench: the phrase as residue, an empty line, the insert box.
pp_expect_row 3 "ROMA E CITTA"
pp_expect_row 6 ""
pp_expect_row 24 "[INS]  passa al modo SCAMBIA/SPOSTA"
pp_expect_cursor "1 6"

pp_type "amor"
pp_wait_for "AMOR"
pp_expect_row 3 "     E CITTA"
pp_expect_cursor "5 6"

# Up sorts the residue and shows it in light green.
pp_keys Up
pp_wait_for "ACEITT"
pp_expect_row 3 "ACEITT"
pp_screen_colours | sed -n 3p | grep -qE $'\e\\[(92|38;5;10)m(\e\\[4[0-7]m)?ACEITT' ||
  pp_fail "the sorted residue is not light green: $(pp_screen_colours | sed -n 3p | cat -v)"

pp_keys Space
pp_type "e"
pp_wait_for "AMOR_E"
pp_expect_row 3 "AC ITT"

# Down shuffles what is left: the same letters, without blanks.
pp_keys Down
for ((i = 0; i < 40; i++)); do
  [[ $(pp_row 3) == *" "* ]] || break
  sleep 0.05
done
[[ $(pp_row 3) =~ ^[A-Z]{5}$ ]] || pp_fail "the shuffled residue has blanks: [$(pp_row 3)]"
[[ $(pp_residue_letters) == "ACITT" ]] || pp_fail "the shuffle changed the letters: [$(pp_row 3)]"

# Ins: swap/move mode, the block cursor on the E.
pp_keys IC
pp_wait_for "Tasti in modo SCAMBIA/SPOSTA"
pp_expect_row 24 "[INS]  passa al modo INSERT/CANC"
pp_expect_cursor "6 6"

# Ctrl+Left drags the E in front of the space.
pp_keys C-Left
pp_wait_for "AMORE_"
pp_expect_cursor "5 6"

# A swap and back: C takes the E's place, the E goes to the residue.
pp_type "c"
pp_wait_for "AMORC_"
[[ $(pp_residue_letters) == "AEITT" ]] || pp_fail "after the swap: [$(pp_row 3)]"
pp_type "e"
pp_wait_for "AMORE_"
[[ $(pp_residue_letters) == "ACITT" ]] || pp_fail "after the swap back: [$(pp_row 3)]"
pp_expect_cursor "5 6"

# Back to insert/delete mode, to the end of the line, and the last letters.
pp_keys IC
pp_wait_for "Tasti in modo INSERT/CANC"
pp_expect_cursor "6 6"
pp_keys End
pp_expect_cursor "7 6"
pp_type "citta"
pp_wait_for "Anagramma completato !!"
pp_expect_row 3 "ROMA E CITTA"
pp_expect_row 6 "AMORE CITTA"

# "Riparti dall'inizio" (the phrase is in no file: go on without saving),
# then "Fine programma !!".
pp_keys Down Down Enter
pp_wait_for "ATTENZIONE !!"
pp_keys Escape
pp_wait_for "Nuova frase da anagrammare"
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"
echo "workbench_e2e: ok"
