#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program frame on the real terminal: the main menu as it starts, the
# menu keys, the goodbye line left on the shell, the terminal given back
# after a signal, and a window too small and back.
source "$(dirname "$0")/lib.sh" "$1"

# The main menu exactly as it starts in an empty folder.
expect_main_menu() {
  pp_expect_row 1 "$PP_BANNER"
  pp_expect_row 2 ""
  pp_expect_row 5 "Sposta con i cursori ↓ ↑ e scegli con INVIO"
  pp_expect_row 7 "   Nuova frase da anagrammare"
  pp_expect_row 8 "   Carica un file (*.ANA) dal disco"
  pp_expect_row 9 "   Confronta due parole o frasi"
  pp_expect_row 10 "   Fine programma !!"
  pp_expect_row 15 "          ATTENZIONE !!"
  pp_expect_row 17 "La cartella NON contiene alcun file di anagrammi (*.ANA) !"
  pp_expect_row 25 "$PP_STATUS_LINE"
}

# Which of the four items carries the selection bar (4 on 7: red on grey).
expect_selected() {
  local item=$1 row
  for row in 7 8 9 10; do
    if ((row - 6 == item)); then
      pp_expect_style "$row" 4 "fg=31 bg=47"
      pp_expect_bg "$row" 1 47
      pp_expect_bg "$row" 39 47
      pp_expect_bg "$row" 40 40
    else
      pp_expect_style "$row" 4 "fg=97 bg=40"
    fi
  done
}

echo "start-up: rows, texts and colours"
pp_start
expect_main_menu
pp_expect_style 1 9 "fg=97 bg=44 +blink"   # title: 31 on 1
pp_expect_bg 1 1 44
pp_expect_style 1 52 "fg=97 bg=44 +blink"
pp_expect_style 5 1 "fg=93 bg=40"          # hint: 14 on 0
expect_selected 1
pp_expect_style 15 11 "fg=92 bg=41 +blink" # message line: 26 on 4
pp_expect_bg 15 1 41
pp_expect_style 17 1 "fg=93 bg=40"
pp_expect_style 25 1 "fg=31 bg=47"         # status line title: 4 on 7
pp_expect_style 25 40 "fg=34 bg=47 +blink" # (F1=HELP): 17 on 7

echo "Down, Up and Enter move and choose"
pp_keys Down
expect_selected 2
pp_keys Down
expect_selected 3
pp_keys Down
expect_selected 4
pp_keys Down
expect_selected 1
pp_keys Up
expect_selected 4
pp_keys Up Up Up
expect_selected 1
# Keys the menu does not know change nothing.
pp_keys Left Escape PageDown x
sleep 0.2
expect_selected 1
# "Carica un file" with no file in the folder: the menu again, item 1.
pp_keys Down Enter
expect_main_menu
expect_selected 1

echo "a window too small, and back"
# The cells as they look: a blank by its background alone (its foreground
# does not show, and the painter leaves it as it finds it).
print_visible_cell() {  # a cell of visible_cells' walk
  [[ ${1:-} != end ]] || return 0
  if [[ $ch == " " ]]; then echo "$row $col bg=$bg"; else echo "$row $col $ch fg=$fg bg=$bg$bold$blink"; fi
}
visible_cells() { pp_each_cell print_visible_cell < <(pp_screen_colours); }
before=$(visible_cells)
pp_resize 70 20
pp_wait_for "Finestra troppo piccola: servono almeno 80 colonne e 24 righe."
# Keys typed meanwhile are dropped: the menu comes back as it was.
pp_keys Down
pp_resize 80 23
pp_wait_for "Ora è di 80 colonne e 23 righe"
pp_resize 80 25
expect_main_menu
pp_wait_until "$before" 5 visible_cells
pp_resize 100 30
# A larger window shows the screen at its top left.
expect_main_menu
pp_expect_style 1 9 "fg=97 bg=44 +blink"
pp_resize 80 25
expect_main_menu

echo "Fine programma !! leaves the goodbye line on the shell"
pp_keys Up Enter
status=$(pp_exit_status)
[[ $status == 0 ]] || pp_fail "exit status $status after Fine programma, want 0"
pp_expect_row 1 "     Grazie da Zelmo per aver usato PERMUTAPAROLE !!"
pp_expect_style 1 6 "fg=97 bg=44 +blink"
pp_expect_bg 1 1 44
[[ $(pp_shell_stty) == "icanon echo" ]] || pp_fail "terminal not restored: $(pp_shell_stty)"
pp_stop

echo "the terminal is given back after SIGTERM, SIGHUP, Ctrl+C, Ctrl+\\ and every other ending signal"
# signal:exit status[:the key that sends it; without one, kill sends it]
for case in TERM:143 HUP:129 'INT:130:C-c' 'QUIT:131:C-\' USR1:138 USR2:140 ALRM:142 PIPE:141 \
  VTALRM:154 XFSZ:153 RTMIN+1:$((128 + $(kill -l RTMIN+1))); do
  IFS=: read -r signal want key <<<"$case"
  pp_start
  pp_expect_row 7 "   Nuova frase da anagrammare"
  if [[ -n $key ]]; then pp_keys "$key"; else pp_signal "$signal"; fi
  status=$(pp_exit_status)
  [[ $status == "$want" ]] || pp_fail "SIG$signal: exit status $status, want $want"
  stty_flags=$(pp_shell_stty)
  [[ $stty_flags == "icanon echo" ]] || pp_fail "SIG$signal: terminal left as [$stty_flags]"
  pp_stop
done

echo "a program started in a small window waits for a larger one"
pp_start 80 23
pp_resize 80 25
expect_main_menu
expect_selected 1
pp_stop

echo "ok"
