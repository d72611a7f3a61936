#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unsaved work survives the program's end by a signal, a closed window and
# kill -9: started again in the same folder, the program offers it back, and
# it comes back as it was at the signal (after kill -9: the list as the screen
# last reported it, the workbench's line of the last pause).
#
# usage: recovery_e2e.sh PROGRAM [ENDING]: one ending (HUP TERM INT QUIT C-c
# window kill-bench kill-list), or all of them.
source "$(dirname "$0")/lib.sh" "$1"
endings=${2:-HUP TERM INT QUIT C-c window kill-bench kill-list}

# Main menu -> a workbench on "roma citta" with C typed, a pause for the
# recovery file to take it, then IT typed: the line shows CIT.
work_on_the_bench() {
  pp_open_workbench "roma citta" "( 9 lettere)"
  pp_type "c"
  pp_wait_for "ROMA  ITTA"
  sleep 1.5
  pp_type "it"
  pp_wait_for "ROMA    TA"
}

# Started again in the same folder: the recovery screen, then Enter takes
# the work back to the workbench; its line must be $1.
expect_bench_back() {
  pp_start
  pp_wait_for "R E C U P E R O   D E L   L A V O R O"
  pp_expect_row 6 "ROMA CITTA"
  pp_expect_row 12 "Si riprende sul banco di lavoro, con la riga com'era."
  pp_keys Enter
  pp_wait_for "Tasti in modo INSERT/CANC"
  pp_expect_row 6 "$1"
  pp_stop
  # A recovery file taken back is gone; the restarted program's own went with pp_stop.
  [[ -z $(ls -A "$PP_DIR") ]] || pp_fail "left in the folder: $(ls -A "$PP_DIR")"
}

# Ends the program on the workbench by a signal (or Ctrl+C typed) and
# checks its exit status.
end_by_signal() {
  local signal=$1 want=$2 status
  echo "SIG$signal on the workbench: the line comes back as at the signal"
  pp_start
  work_on_the_bench
  if [[ $signal == C-c ]]; then pp_keys C-c; else pp_signal "$signal"; fi
  status=$(pp_exit_status)
  [[ $status == "$want" ]] || pp_fail "$signal: exit status $status, want $want"
  pp_stop_keeping_work
  expect_bench_back "CIT"
}

closed_window() {
  echo "a closed window: the line comes back as at the hang-up"
  pp_start
  work_on_the_bench
  pp_stop_keeping_work
  expect_bench_back "CIT"
}

killed_on_the_bench() {
  echo "kill -9 on the workbench: the line of the last pause"
  pp_start
  work_on_the_bench
  kill -9 "$(pp_program_pid)"
  pp_stop_keeping_work
  expect_bench_back "C"
}

killed_after_the_list() {
  echo "kill -9 after the list was updated: the anagram is there"
  pp_start
  pp_make_anagram "roma" "amor"
  pp_keys Enter
  pp_wait_for "Lista aggiornata ! Premi un tasto"
  kill -9 "$(pp_program_pid)"
  pp_stop_keeping_work
  pp_start
  pp_wait_for "R E C U P E R O   D E L   L A V O R O"
  pp_expect_row 9 "Anagrammi nella lista: 1"
  pp_expect_row 12 "Si riprende dalla schermata della frase."
  # Esc asks once more; Esc again lets the work go, and its file with it.
  pp_keys Escape
  pp_wait_for "Il lavoro recuperato andrà perso !!"
  pp_keys Escape
  pp_wait_for "Nuova frase da anagrammare"
  [[ -z $(ls -A "$PP_DIR") ]] || pp_fail "left in the folder: $(ls -A "$PP_DIR")"
  # "Fine programma !!": a program with nothing unsaved leaves nothing.
  pp_keys Up Enter
  pp_wait_for "Grazie da Zelmo"
  [[ $(pp_exit_status) == 0 ]] || pp_fail "exit status after the goodbye"
  [[ -z $(ls -A "$PP_DIR") ]] || pp_fail "left in the folder: $(ls -A "$PP_DIR")"
  pp_stop
}

for ending in $endings; do
  case $ending in
    HUP) end_by_signal HUP 129 ;;
    TERM) end_by_signal TERM 143 ;;
    INT) end_by_signal INT 130 ;;
    QUIT) end_by_signal QUIT 131 ;;
    C-c) end_by_signal C-c 130 ;;
    window) closed_window ;;
    kill-bench) killed_on_the_bench ;;
    kill-list) killed_after_the_list ;;
    *) pp_fail "no such ending: $ending" ;;
  esac
done

echo "ok"
