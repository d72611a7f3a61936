#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Folders the program may not use as it would: started in a folder it
# cannot write, the first save says why and the phrase stays; started in a
# folder it cannot read, it ends at once and the shell keeps the error line.
source "$(dirname "$0")/lib.sh" "$1"

# Permissions bind a user, not root: root runs the program as nobody.
if ((EUID == 0)); then
  if ! command -v setpriv >/dev/null; then
    echo "skipped: root without setpriv cannot meet a folder it may not write"
    exit 0
  fi
  chmod 711 "$PP_HOME"
  wrapper="$PP_HOME/as-nobody.sh"
  printf '#!/bin/bash\nexec setpriv --reuid=65534 --regid=65534 --clear-groups %q\n' \
    "$PP_BIN" >"$wrapper"
  chmod 755 "$wrapper"
  PP_BIN=$wrapper
  chmod 755 "$PP_DIR"  # owned by root: nobody reads it but cannot write it
else
  chmod 555 "$PP_DIR"
fi

echo "a folder that cannot be written: the first save says so, the phrase stays"
pp_start
# The phrase in no file is kept first: that write fails and is said, once.
pp_take_phrase roma "ERRORE n. 70: permesso negato !! Premi un tasto"
pp_keys Space
pp_wait_for "( 4 lettere)"
pp_keys Down Down Down Enter
pp_wait_for "SALVA LA FRASE O LA LISTA IN UN FILE"
pp_type "prova"
pp_keys Enter
pp_wait_for "ERRORE n. 70: permesso negato !! Premi un tasto"
pp_expect_row 1 "ERRORE n. 70: permesso negato !! Premi un tasto"
pp_keys Space
pp_wait_for "   Salva la frase in un file"
pp_expect_row 12 "ROMA"
[[ -z $(ls -A "$PP_DIR") ]] || pp_fail "the folder holds: $(ls -A "$PP_DIR")"
pp_stop

echo "a folder that cannot be read: the error line stays on the shell"
chmod 311 "$PP_DIR"
pp_launch
status=$(pp_exit_status)
[[ $status == 1 ]] || pp_fail "exit status $status, want 1"
pp_screen | grep -qxF "ERRORE n. 70: permesso negato !!" || pp_fail "no error line on the shell"
[[ $(pp_shell_stty) == "icanon echo" ]] || pp_fail "terminal not restored: $(pp_shell_stty)"
chmod 755 "$PP_DIR"
pp_stop

echo "ok"
