#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One phrase, its list and its file through the result menus and the list
# viewer: a complete anagram starts the list, the viewer shows it, the list is
# saved; a partial anagram is added to list and file, taken back from the
# viewer and finished; an entry is deleted in the viewer and the file follows.
source "$(dirname "$0")/lib.sh" "$1"

ana_file() { find "$PP_DIR" -maxdepth 1 -iname 'prova.ana' | head -1; }
expect_file() {
  local want=$1 file got
  file=$(ana_file)
  [[ -n "$file" ]] || pp_fail "no PROVA.ANA in the folder"
  got=$(cat "$file")
  [[ "$got" == "$want" ]] || pp_fail "file: want [$want] got [$got]"
}

pp_start
pp_make_anagram roma amor

# The result screen of a complete anagram, with no list yet.
pp_expect_row 3 "ROMA"
pp_expect_row 6 "AMOR"
pp_expect_row 9 "La lista contiene  0  anagrammi"
pp_expect_row 12 "   Crea lista anagrammi"
pp_keys Enter
pp_wait_for "Lista aggiornata ! Premi un tasto"
pp_keys x
pp_wait_for "La lista contiene  1  anagrammi"
pp_expect_row 12 "   Salva la lista in un file"
pp_expect_row 13 "   Visualizza la lista"

# The viewer, and Esc back to the same anagram.
pp_keys Down Enter
pp_wait_for "Frase iniziale:"
pp_expect_row 5 "Anagrammi trovati (completi o parziali): 1 . Lista dal n. 1  al n. 1"
pp_expect_row 7 "AMOR"
pp_expect_row 24 "[CANC] Elimina la frase-  [INVIO] Carica anagramma parziale-  [ESC] Interrompi"
pp_keys Escape
pp_wait_for "Anagramma completato !!"
pp_expect_row 6 "AMOR"

# Saving the list: the menu then no longer offers adding.
pp_keys Enter
pp_wait_for "SALVA LA FRASE O LA LISTA IN UN FILE"
pp_type "prova"
pp_keys Enter
pp_wait_for "salvata in PROVA.ANA"
pp_keys x
pp_wait_for "Anagramma completato !!"
pp_expect_row 12 "   Visualizza la lista"
expect_file $'"ROMA"\r\n"AMOR"\r'

# With a file, "Riparti con la stessa frase" goes straight to a fresh
# workbench; a partial anagram goes to list and file at once.
pp_keys Down Down Enter
pp_wait_for "Tasti in modo INSERT/CANC"
pp_type "mo"
pp_keys Escape
pp_wait_for "Anagramma PARZIALE !!"
pp_expect_row 6 "MO + RA"
pp_expect_row 12 "   Aggiungi alla lista e al file"
pp_keys Enter
pp_wait_for "aggiornati ! Premi un tasto."
pp_keys x
pp_wait_for "La lista contiene  2  anagrammi"
pp_expect_row 12 "   Visualizza la lista"
expect_file $'"ROMA"\r\n"AMOR"\r\n"MO + RA"\r'

# The partial entry taken back from the viewer, then finished.
pp_keys Enter
pp_wait_for "Frase iniziale:"
pp_expect_row 9 "MO + RA"
pp_keys Down Enter
pp_wait_for "Tasti in modo INSERT/CANC"
pp_expect_row 3 "RA"
pp_type "ra"
pp_wait_for "Anagramma completato !!"
pp_expect_row 6 "RAMO"

# Del in the viewer rewrites the file, through a temporary file of the
# program's own: a directory named "~tmp" in the folder does not stand in
# its way, and nothing of the rewrite is left beside the file.
pp_expect_row 13 "   Visualizza la lista"
pp_keys Down Enter
pp_wait_for "Frase iniziale:"
mkdir "$PP_DIR/~tmp"
pp_keys Down DC
pp_wait_for "Anagrammi trovati (completi o parziali): 1 . Lista dal n. 1  al n. 1"
pp_expect_row 7 "AMOR"
expect_file $'"ROMA"\r\n"AMOR"\r'
[[ -d "$PP_DIR/~tmp" ]] || pp_fail "the ~tmp directory was touched"
# The recovery file keeps RAMO, shown on the result screen and in no list.
left=$(cd "$PP_DIR" && ls -A | grep -v -x -e '~tmp' -e 'PROVA.ANA' -e 'prova.ana' -e '~recupero\.[0-9]*' || true)
[[ -z "$left" ]] || pp_fail "left in the folder: $left"
rmdir "$PP_DIR/~tmp"
pp_keys Escape
pp_wait_for "La lista contiene  1  anagrammi"

# "Riparti dall'inizio" (no warning: everything is in the file), then the end.
pp_keys Down Down Down Down Enter
pp_wait_for "Nuova frase da anagrammare"
pp_keys Up Enter
status=$(pp_exit_status)
[[ "$status" == 0 ]] || pp_fail "exit status $status"
echo "list_e2e: ok"
