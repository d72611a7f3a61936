#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The progressive keyboard protocol in a real terminal: the program asks
# whether the terminal speaks it, pushes it only after an answer (here
# typed into the pane as a terminal would send it), reads Ctrl+Enter, Esc
# and Ctrl+C from its reports, and pops it at Ctrl+Z and at the end. Where
# no answer comes and the type has no modifyOtherKeys, the workbench names
# Ctrl+J. rxvt-unicode, which cannot give the cursor's colour back by
# itself, is asked for it.
source "$(dirname "$0")/lib.sh" "$1"

start_shell() {
  pp_tmux new-session -d -s pp -x 80 -y 25 -c "$PP_DIR" "env PS1='$ ' bash --norc --noprofile --noediting -i"
  pp_tmux pipe-pane -o -t pp "cat >> '$PP_HOME/wire'"
  pp_wait_for "$"
}
# How many times the program wrote the bytes (printf format).
wire_count() { grep -aoF -- "$(printf "$1")" "$PP_HOME/wire" | wc -l; }
# Bytes typed into the pane as the terminal would send them.
terminal_sends() { pp_tmux send-keys -t pp -H $(printf '%s' "$1" | od -An -tx1); }
run_program() {
  pp_type "TERM=$1 LANG=C.UTF-8 $PP_BIN; echo \"[exit \$?]\""
  pp_keys Enter
  pp_wait_for "Nuova frase da anagrammare"
}
to_workbench() {
  pp_take_phrase "Roma è città" "ROMA E CITTA"
  pp_keys Enter
  pp_wait_for "Tasti in modo INSERT/CANC"
}

echo "vt220, no answer: asked once, never pushed, Ctrl+J named"
start_shell
run_program vt220
pp_wait_until 1 5 wire_count '\033[?u'
to_workbench
pp_expect_row 20 "[CTRL+J] modifica la frase"
[[ $(wire_count '\033[>1u') == 0 ]] || pp_fail "pushed without an answer"
pp_keys C-c
pp_wait_for "[exit 130]"
[[ $(wire_count '\033[<u') == 0 ]] || pp_fail "popped what was never pushed"
pp_stop

echo "vt220 that answers: pushed, its reports read, popped at Ctrl+Z and at the end"
rm -f "$PP_HOME/wire"
start_shell
run_program vt220
pp_wait_until 1 5 wire_count '\033[?u'
terminal_sends $'\e[?0u'
pp_wait_until 1 5 wire_count '\033[>1u'
to_workbench
pp_expect_row 20 "[CTRL+INVIO] modifica la frase"
pp_type "r"
pp_wait_for "R"
# Ctrl+Enter as its report: the editor (after the phrase's warning).
terminal_sends $'\e[13;5u'
pp_wait_for "ATTENZIONE"
# Esc as its report, at once: the warning goes on without saving.
terminal_sends $'\e[27u'
pp_wait_for "MODIFICA LA FRASE !"
terminal_sends $'\e[27u'
pp_wait_for "Tasti in modo"
# Ctrl+Z as its report stops the program as the key would.
terminal_sends $'\e[122;5u'
pp_wait_for "Stopped"
pp_wait_until 1 5 wire_count '\033[<u'
pp_type "fg"
pp_keys Enter
pp_wait_for "Tasti in modo"
pp_wait_until 2 5 wire_count '\033[>1u'
# Ctrl+C as its report ends it with the status of SIGINT (after fg the
# shell asks for it: the stopped command line was left behind).
terminal_sends $'\e[99;5u'
sleep 0.5
pp_type 'echo "[exit $?]"'
pp_keys Enter
pp_wait_for "[exit 130]"
pp_wait_until 2 5 wire_count '\033[<u'
pp_stop

echo "rxvt-unicode: its cursor's colour asked for, light grey, the told one back at the end"
rm -f "$PP_HOME/wire"
start_shell
run_program rxvt-unicode-256color
pp_wait_until 1 5 wire_count '\033]12;?\007'
terminal_sends $'\e]12;rgb:0000/0000/0000\a'
pp_wait_until 1 5 wire_count '\033]12;rgb:aa/aa/aa\007'
pp_keys Up Enter
pp_wait_for "[exit 0]"
pp_wait_until 1 5 wire_count '\033]12;rgb:0000/0000/0000\007'
pp_stop

# tmux answers the device attributes itself, as every terminal does, after
# the questions before them.
echo "rxvt-unicode that leaves the question unanswered: light grey all the same, OSC 112 at the end"
rm -f "$PP_HOME/wire"
start_shell
run_program rxvt-unicode-256color
pp_wait_until 1 5 wire_count '\033]12;rgb:aa/aa/aa\007'
pp_keys Up Enter
pp_wait_for "[exit 0]"
pp_wait_until 1 5 wire_count '\033]112\007'
pp_stop

echo "xterm without the progressive protocol: modifyOtherKeys once the answers are in, off at the end"
rm -f "$PP_HOME/wire"
start_shell
run_program xterm-256color
pp_wait_until 1 5 wire_count '\033[>4;1m'
pp_keys Up Enter
pp_wait_for "[exit 0]"
pp_wait_until 1 5 wire_count '\033[>4;0m'
pp_stop
echo "ok"
