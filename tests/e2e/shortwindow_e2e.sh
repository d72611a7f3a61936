#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window of 80x24 (xterm's default, a tmux pane under its status bar):
# every screen is shown on rows 1-24 without the status line; the
# invalid-key notice stands over row 24, with its beep, until the next key.
source "$(dirname "$0")/lib.sh" "$1"

pp_start 80 24
pp_expect_row 7 "   Nuova frase da anagrammare"
pp_expect_style 7 4 "fg=31 bg=47"
if pp_screen | grep -qF "PERMUTAPAROLE V"; then pp_fail "the status line is shown at 24 rows"; fi

pp_open_workbench "Roma è città" "ROMA E CITTA"
pp_expect_row 3 "ROMA E CITTA"
pp_expect_row 24 "[INS]  passa al modo SCAMBIA/SPOSTA"

# A letter not in the residue: row 25 over row 24, as the notice leaves it
# (on a short phrase's workbench it blanks 40 columns: the end of the
# status line stays beside it); the key box's last row comes back at the
# next key, which is handled as usual.
pp_type "z"
pp_expect_row 24 "       Tasto non valido !!!             F1=HELP)"
pp_expect_style 24 8 "fg=92 bg=41 +blink"
[[ $(pp_tmux display-message -p -t pp '#{window_bell_flag}') == 1 ]] ||
  pp_fail "the notice did not beep"
pp_type "r"
pp_wait_for "R"
pp_expect_row 24 "[INS]  passa al modo SCAMBIA/SPOSTA"
pp_expect_row 6 "R"

# A help page with row 24 free shows its footer there; the workbench's
# page fills it and leaves the footer out.
pp_keys F1
pp_wait_for "ANAGRAMMA LA FRASE"
pp_expect_row 24 "   [BACKSPACE]/[CANC]  cancellano il carattere prima / dopo il cursore."
pp_keys x
pp_expect_row 24 "[INS]  passa al modo SCAMBIA/SPOSTA"

# Growing to 25 rows brings the status line back; shrinking leaves it out.
pp_resize 80 25
pp_wait_for "PERMUTAPAROLE V"
pp_resize 80 24
pp_wait_until "" 5 bash -c "tmux -L '$PP_SOCK' -f '$PP_CONF' capture-pane -p -t pp | grep -F 'PERMUTAPAROLE V' || true"
pp_expect_row 24 "[INS]  passa al modo SCAMBIA/SPOSTA"
pp_stop

# Away from the workbench: the main menu's help page with its footer on row 24.
pp_start 80 24
pp_expect_row 7 "   Nuova frase da anagrammare"
pp_keys F1
pp_wait_for "Premi un tasto per tornare al programma !"
pp_expect_style 24 20 "fg=31 bg=46 +blink"
pp_keys x
pp_expect_row 7 "   Nuova frase da anagrammare"
pp_stop
echo "ok"
