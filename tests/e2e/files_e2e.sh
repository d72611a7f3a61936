#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A list saved to a file, the program ended and started again, the file
# loaded through the folder browser ("$"), an anagram appended to it: the
# file's bytes are checked after each step.
source "$(dirname "$0")/lib.sh" "$1"

expect_file() {
  local want=$1 got
  got=$(od -An -c "$PP_DIR/prova.ana" | tr -s ' \n' ' ')
  [[ "$got" == "$want" ]] || pp_fail "prova.ana: want [$want] got [$got]"
  local names
  names=$(cd "$PP_DIR" && ls -A | grep -v '^\.tmux\.conf$' | tr '\n' ' ')
  [[ "$names" == "prova.ana " ]] || pp_fail "folder holds: $names"
}

# First run: the phrase ROMA, the anagram AMOR, the list saved as prova.
pp_start
pp_make_anagram roma amor
pp_keys Enter
pp_wait_for "Lista aggiornata ! Premi un tasto"
pp_keys Space
pp_wait_for "   Salva la lista in un file"
pp_keys Enter
pp_wait_for "SALVA LA FRASE O LA LISTA IN UN FILE"
pp_expect_row 6 "(attualmente sono 0 ) inserisci :"
pp_type "prova"
pp_keys Enter
pp_wait_for "La lista è salvata in PROVA.ANA. Premi un tasto"
expect_file ' " R O M A " \r \n " A M O R " \r \n '
pp_keys Space
pp_wait_for "   Visualizza la lista"
# "Riparti dall'inizio", then "Fine programma !!".
pp_keys Down Down Down Enter
pp_expect_row 1 "$PP_BANNER"
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"

# Second run: the file is found, loaded from the browser and appended to.
pp_tmux kill-session -t pp
pp_start
pp_keys Down Enter
pp_wait_for "CARICA LA FRASE O LA LISTA DA UN FILE"
pp_expect_row 6 "(attualmente sono 1 ) inserisci :"
pp_type '$'
pp_keys Enter
pp_wait_for "---> Premi [INVIO] per caricare il file"
pp_expect_row 1 "$(realpath "$PP_DIR" | cut -c1-80)"
pp_expect_row 2 "PROVA.ANA"
pp_keys Enter
pp_wait_for "E' stato caricato il file PROVA.ANA"
pp_expect_row 5 "ROMA"
pp_expect_row 8 " Il file contiene 1 anagrammi"
pp_keys Enter
pp_wait_for "[INS]  passa al modo"
pp_type "ramo"
pp_wait_for "Anagramma completato !!"
pp_expect_row 12 "   Aggiungi alla lista e al file"
pp_keys Enter
pp_wait_for "Lista e file PROVA.ANA aggiornati ! Premi un tasto."
expect_file ' " R O M A " \r \n " A M O R " \r \n " R A M O " \r \n '
pp_keys Space
pp_wait_for "La lista contiene  2  anagrammi"
echo "files_e2e: ok"
