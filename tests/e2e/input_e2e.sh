#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every way of typing in a real terminal: accented letters with LANG=C, a
# paste of several lines, Alt+letter, Ctrl+Z with and without job control;
# and the terminals that cannot draw the screen, refused at start.
source "$(dirname "$0")/lib.sh" "$1"

echo "TERM=dumb is refused with one line and status 1"
PP_TERM=dumb pp_launch 80 25
pp_wait_for "permutaparole:" 20
status=$(pp_exit_status)
[[ $status == 1 ]] || pp_fail "TERM=dumb: exit status $status, want 1"
pp_expect_row 1 "permutaparole: il terminale (TERM=dumb) non sa disegnare lo schermo."
pp_expect_row 2 "[exit 1]"
pp_stop

echo "accented letters typed with LANG=C"
PP_LANG=C pp_start
pp_keys Enter
pp_wait_for "NUOVA FRASE DA ANAGRAMMARE !"
pp_type "Roma è città"
# Without UTF-8 the screen shows the letters without their accents.
pp_expect_row 7 "? Roma e citta"
pp_keys Enter
pp_wait_for "( 10 lettere)"
pp_expect_row 12 "ROMA E CITTA"
pp_stop

echo "a paste of several lines on the phrase entry"
pp_start
# Bracketed paste asked for by the program: a paste is text, never Enter.
pp_tmux set-buffer -b lines $'Roma è\ncittà\nbella\n'
pp_tmux paste-buffer -p -b lines -t pp
sleep 0.3
pp_expect_row 7 "   Nuova frase da anagrammare"
pp_expect_style 7 4 "fg=31 bg=47"
pp_keys Enter
pp_wait_for "NUOVA FRASE DA ANAGRAMMARE !"
pp_tmux paste-buffer -p -b lines -t pp
pp_expect_row 7 "? Roma è città bella"
sleep 0.3
pp_expect_row 9 ""
pp_keys Enter
pp_wait_for "( 15 lettere)"
pp_expect_row 12 "ROMA E CITTA BELLA"

echo "Alt+letter on the workbench is an invalid key, not Esc"
pp_keys Enter  # "Anagramma la frase"
pp_wait_for "Tasti in modo INSERT/CANC"
pp_keys r M-a
pp_wait_for "Tasto non valido !!!"
pp_expect_row 6 "R"
pp_keys o
pp_expect_row 6 "RO"
pp_stop

echo "Ctrl+Z where the shell has no job control leaves the program's modes"
pp_start
pp_keys C-z
sleep 0.3
pp_keys Down
pp_expect_style 8 4 "fg=31 bg=47"
tty_flags=$(stty -a -F "$(pp_tmux display-message -p -t pp '#{pane_tty}')" |
  tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon)' | tr '\n' ' ')
[[ $tty_flags == "-icanon -echo " ]] || pp_fail "after Ctrl+Z the terminal is [$tty_flags]"
pp_keys Up Up Enter
[[ $(pp_exit_status) == 0 ]] || pp_fail "exit status after Ctrl+Z"
[[ $(pp_shell_stty) == "icanon echo" ]] || pp_fail "terminal not restored after Ctrl+Z"
pp_stop

# An interactive shell in the pane, with what the program writes kept in a file.
start_shell() {
  pp_tmux new-session -d -s pp -x "$1" -y "$2" -c "$PP_DIR" "env PS1='$ ' bash --norc --noprofile --noediting -i"
  pp_tmux pipe-pane -o -t pp "cat >> '$PP_HOME/wire'"
  pp_wait_for "$"
}
# The size of the pane's terminal as the programs in it see it: "rows cols".
pane_size() { stty -F "$(pp_tmux display-message -p -t pp '#{pane_tty}')" size; }
# How many times the program wrote the bytes (printf format).
wire_count() { grep -aoF -- "$(printf "$1")" "$PP_HOME/wire" | wc -l; }

echo "Ctrl+Z and fg: the terminal given back, then every mode sent again"
start_shell 80 25
pp_type "TERM=tmux-256color LANG=C.UTF-8 $PP_BIN"
pp_keys Enter
pp_wait_for "Nuova frase da anagrammare"
pp_keys Down
pp_expect_style 8 4 "fg=31 bg=47"
pp_keys C-z
pp_wait_for "Stopped"
pp_type 'stty -a | grep -oE -- "-?(icanon|echo) " | tr -d "\n"; echo'
pp_keys Enter
pp_wait_for "icanon echo"
pp_type "fg"
pp_keys Enter
pp_wait_for "Carica un file (*.ANA) dal disco"
pp_expect_style 8 4 "fg=31 bg=47"
# Bracketed paste is on again: a pasted line break chooses nothing.
pp_tmux set-buffer -b enter $'\n'
pp_tmux paste-buffer -p -b enter -t pp
sleep 0.3
pp_expect_style 8 4 "fg=31 bg=47"
pp_expect_row 1 "$PP_BANNER"
pp_keys Down Down Enter
pp_wait_for "Grazie da Zelmo"
sleep 0.2
# Sent at start and after fg (bracketed paste, modifyOtherKeys, the keypad's
# normal mode, the light grey cursor); taken back at Ctrl+Z and at the end.
for mode in '\033[?2004h' '\033[>4;1m' '\033[?1l\033>' '\033[?2004l' '\033[>4;0m' \
  '\033]12;rgb:aa/aa/aa\007' '\033]112\007'; do
  pp_wait_until 2 5 wire_count "$mode"
done
pp_stop

echo "xterm in a window of 80x23: asked once to grow, the message says how"
rm -f "$PP_HOME/wire"
start_shell 80 23
pp_type "TERM=xterm-256color LANG=C.UTF-8 $PP_BIN"
pp_keys Enter
pp_wait_for "Finestra troppo piccola: servono almeno 80 colonne e 24 righe."
pp_wait_for "Ora è di 80 colonne e 23 righe."
pp_wait_for "Allarga la finestra per continuare; in tmux la barra di stato occupa una riga."
pp_wait_until 1 5 wire_count '\033[8;25;80t'
pp_resize 80 25
pp_wait_for "Nuova frase da anagrammare"
pp_keys Up Enter
pp_wait_for "Grazie da Zelmo"
sleep 0.2
# The window has the size asked for: at the end it is asked for the old one.
pp_wait_until 1 5 wire_count '\033[8;23;80t'
echo "... but a window the user sized since is left alone"
pp_resize 80 23
pp_wait_until "23 80" 5 pane_size
pp_type "TERM=xterm-256color LANG=C.UTF-8 $PP_BIN"
pp_keys Enter
pp_wait_for "Finestra troppo piccola"
pp_wait_until 2 5 wire_count '\033[8;25;80t'
pp_resize 100 30
pp_wait_for "Nuova frase da anagrammare"
pp_keys Up Enter
pp_wait_for "Grazie da Zelmo"
sleep 0.3
[[ $(wire_count '\033[8;23;80t') == 1 ]] || pp_fail "asked to shrink a window the user sized"
pp_stop

echo "ok"
