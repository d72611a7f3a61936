#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Undo and redo in the real terminal: Ctrl+U and Ctrl+R arrive as control
# bytes; a drag, a paste and Enter's restart are each taken back by one key.
# The phrase LA VITA È BELLA keeps its capital È as an E.
source "$(dirname "$0")/lib.sh" "$1"

pp_start
pp_open_workbench "LA VITA È BELLA" "( 12 lettere)"
pp_expect_row 3 "LA VITA E BELLA"

pp_type "vita"
pp_wait_for "VITA"
# A drag in swap/move mode, then taken back and done again.
pp_keys IC
pp_wait_for "Tasti in modo SCAMBIA/SPOSTA"
pp_keys C-Left
pp_wait_for "VIAT"
pp_keys C-u
pp_wait_until "VITA" 5 pp_row 6
pp_keys C-r
pp_wait_until "VIAT" 5 pp_row 6
pp_keys C-u
pp_wait_until "VITA" 5 pp_row 6
# The mode switch too: back in insert/delete mode.
pp_keys C-u
pp_wait_for "Tasti in modo INSERT/CANC"

# A paste is one action.
pp_tmux set-buffer -- " bella"
pp_tmux paste-buffer -p -t pp
pp_wait_for "VITA_BELLA"
pp_keys C-u
pp_wait_until "VITA" 5 pp_row 6

# Enter restarts on the same phrase (through the phrase screen, the phrase
# being in no file); Ctrl+U on the fresh workbench brings the work back.
pp_keys Enter
pp_wait_for "Anagramma la frase"
pp_keys Enter
pp_wait_for "Tasti in modo INSERT/CANC"
pp_expect_row 6 ""
pp_keys C-u
pp_wait_until "VITA" 5 pp_row 6
pp_expect_row 3 "L     A E BELLA"  # the first A of the phrase went first

echo "undo_e2e: ok"
