#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two words or phrases compared: --confronta on the shell (its lines in the
# shell's charset, its exit status for scripts), and the main menu's item
# in the real terminal at 80x24.
source "$(dirname "$0")/lib.sh" "$1"

# confronta WANT_STATUS FIRST SECOND: the lines printed, the status checked.
confronta() {
  local want=$1 status=0
  shift
  PP_OUT=$(LANG=C.UTF-8 "$PP_BIN" --confronta "$@" </dev/null) || status=$?
  [[ $status == "$want" ]] || pp_fail "--confronta $*: exit status $status, want $want"
}

echo "--confronta: a line a game, the letters that differ, the status"
confronta 0 GERMANO MARENGO
[[ $PP_OUT == "anagramma: le stesse 7 lettere in un altro ordine" ]] || pp_fail "[$PP_OUT]"
confronta 0 "l'amore" "morale"
[[ $PP_OUT == "anagramma a frase: le stesse 6 lettere in un altro ordine" ]] || pp_fail "[$PP_OUT]"
confronta 0 sono suono
[[ $PP_OUT == $'zeppa: aggiunta la U (2ª lettera della seconda)\nin più: U (1)' ]] ||
  pp_fail "[$PP_OUT]"
confronta 0 "città" ATTIC
[[ $PP_OUT == *$'\nbifronte: la prima letta da destra a sinistra' ]] || pp_fail "[$PP_OUT]"
# A scarto anagrammato is a game too; the same word, no game at all: status 1.
confronta 0 BERSAGLIO GIRASOLE
[[ $PP_OUT == "scarto anagrammato: "*$'\nmancano: B (1)' ]] || pp_fail "[$PP_OUT]"
confronta 1 ROMA ROMA
confronta 1 ROMA PARIGI
[[ $PP_OUT == "nessun gioco"$'\n'"mancano: "* ]] || pp_fail "[$PP_OUT]"
# A script reads the games' names as the first field of each line.
names=$(LANG=C.UTF-8 "$PP_BIN" --confronta BALLO BOLLA | cut -d: -f1 | tr '\n' ,)
[[ $names == "anagramma,scambio,antipodo," ]] || pp_fail "names [$names]"

echo "the main menu's item, the two entries, the list, Esc"
pp_start 80 24
pp_wait_for "Confronta due parole o frasi"
pp_keys Down Down Enter
pp_wait_for "CONFRONTA DUE PAROLE O FRASI !"
pp_type "organo"
pp_keys Enter
pp_wait_for "La seconda:"
pp_type "onagro"
pp_keys Enter
pp_wait_for "Seconda: ONAGRO"
pp_expect_row 3 "Prima:   ORGANO"
pp_expect_row 6 "anagramma           le stesse 6 lettere in un altro ordine"
pp_expect_row 7 "bifronte            la prima letta da destra a sinistra"
pp_keys F1
pp_wait_for "17                   CONFRONTO DI DUE PAROLE O FRASI"
pp_keys x
pp_wait_for "Seconda: ONAGRO"
pp_keys Escape
pp_wait_for "Sposta con i cursori"
pp_expect_row 1 "$PP_BANNER"
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"
echo "compare_e2e: ok"
