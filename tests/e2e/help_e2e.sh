#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# F1 on the main menu shows help page 1 over the whole screen, footer included,
# in the real terminal; Esc closes it and the menu comes back whole.
source "$(dirname "$0")/lib.sh" "$1"

pp_start
pp_wait_for "Nuova frase da anagrammare"
pp_keys F1
pp_wait_for "Premi un tasto per tornare al programma !"
pp_expect_row 1 "1                              MENU' INIZIALE"
pp_expect_row 7 "   - le vocali accentate (àèéìòù ÀÈÉÌÒÙ) diventano vocali semplici;"
pp_expect_row 25 "                   Premi un tasto per tornare al programma !"
# The footer blinks red on cyan (its blanks show only the cyan); the page
# around it is light grey.
pp_expect_style 25 21 "fg=31 bg=46 +blink"
pp_expect_style 25 61 "fg=31 bg=46 +blink"
pp_expect_bg 25 2 46
pp_expect_bg 25 79 46
pp_expect_bg 25 1 47
[[ "$(pp_screen_colours | sed -n 1p)" == $'\e[34m\e[47m1 '* ]] || pp_fail "title not blue on grey"

pp_keys Escape
pp_wait_for "Sposta con i cursori"
pp_expect_row 1 "$PP_BANNER"
pp_expect_row 7 "   Nuova frase da anagrammare"
pp_expect_row 25 "$PP_STATUS_LINE"

# Esc was only the key that closed the page: the menu still works.
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"
echo "help_e2e: ok"
