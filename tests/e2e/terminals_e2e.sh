#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main menu under each terminal type the program is used with, and in a
# locale without UTF-8: the screen is painted and the keys work.
source "$(dirname "$0")/lib.sh" "$1"

check_menu_and_leave() {
  local what=$1 hint=$2 status
  pp_expect_row 1 "$PP_BANNER"
  pp_expect_row 5 "$hint"
  pp_expect_row 7 "   Nuova frase da anagrammare"
  pp_expect_row 10 "   Fine programma !!"
  pp_expect_row 25 "$PP_STATUS_LINE"
  pp_expect_style 1 9 "$3"
  pp_expect_bg 1 1 44
  pp_expect_style 7 4 "fg=31 bg=47"
  pp_keys Down
  pp_expect_style 8 4 "fg=31 bg=47"
  pp_expect_bg 7 4 40
  pp_keys Up
  pp_expect_style 7 4 "fg=31 bg=47"
  pp_keys Up Enter
  status=$(pp_exit_status)
  [[ $status == 0 ]] || pp_fail "$what: exit status $status"
  pp_expect_row 1 "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!"
  [[ $(pp_shell_stty) == "icanon echo" ]] || pp_fail "$what: terminal not restored"
  pp_stop
}

utf8_hint="Sposta con i cursori ↓ ↑ e scegli con INVIO"
for PP_TERM in xterm-256color screen-256color; do
  echo "TERM=$PP_TERM"
  pp_start
  check_menu_and_leave "$PP_TERM" "$utf8_hint" "fg=97 bg=44 +blink"
done
# Eight colours: bright foregrounds are bold.
for PP_TERM in screen linux; do
  echo "TERM=$PP_TERM"
  pp_start
  check_menu_and_leave "$PP_TERM" "$utf8_hint" "fg=37 bg=44 +bold +blink"
done

echo "a locale without UTF-8 gets ASCII"
PP_TERM=tmux-256color PP_LANG=C
pp_start
check_menu_and_leave "LANG=C" "Sposta con i cursori v ^ e scegli con INVIO" "fg=97 bg=44 +blink"

echo "ok"
