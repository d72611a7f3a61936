#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A phrase typed with real UTF-8 accents is folded, counted and shown; then the
# phrase editor changes it with Home, End, Backspace and Del and confirms it.
source "$(dirname "$0")/lib.sh" "$1"

pp_start
pp_keys Enter
pp_wait_for "NUOVA FRASE DA ANAGRAMMARE !"
pp_type "L'università è bella"
pp_wait_for "? L'università è bella"
pp_keys Enter
pp_wait_for "LUNIVERSITA E BELLA"
pp_expect_row 7 "? L'università è bella"
pp_expect_row 9 "La frase da anagrammare ( 17 lettere) è:"
pp_expect_row 12 "LUNIVERSITA E BELLA"
pp_expect_row 19 "   Modifica la frase iniziale"

pp_keys Down Down Enter
pp_wait_for "MODIFICA LA FRASE !"
pp_expect_row 6 "LUNIVERSITA E BELLA"
pp_keys End BSpace
pp_wait_for "LUNIVERSITA E BELA"
pp_keys Home Right DC
pp_wait_for "LNIVERSITA E BELA"
pp_keys Enter
pp_wait_for "( 15 lettere)"
pp_expect_row 2 "La frase da anagrammare ( 15 lettere) è:"
pp_expect_row 12 "LNIVERSITA E BELA"

# Back to the main menu and out through the goodbye screen.
pp_keys Down Enter
pp_wait_for "Nuova frase da anagrammare"
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"
echo "phrase_e2e: ok"
