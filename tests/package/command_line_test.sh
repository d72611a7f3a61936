#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real binary's command line, with no terminal at all (standard input
# from /dev/null, output into files): what each argument prints, where,
# and the exit status.
#   command_line_test.sh PERMUTAPAROLE_BINARY VERSION
set -uo pipefail
bin=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# args | exit status | first line of standard output | first line of standard error
cases=(
  "--version|0|permutaparole $version|"
  "-V|0|permutaparole $version|"
  "--vers|0|permutaparole $version|"
  "--help|0|Uso: permutaparole [OPZIONE]... [FILE.ANA]|"
  "-h|0|Uso: permutaparole [OPZIONE]... [FILE.ANA]|"
  "--verbose|2||permutaparole: opzione non riconosciuta o ambigua: '--verbose'"
  "--frase|2||permutaparole: manca l'argomento dell'opzione '--frase'"
  "--anagrammi=123|2||permutaparole: la frase non contiene lettere: '123'"
  "a.ana b.ana|2||permutaparole: troppi argomenti: 'b.ana'"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args status out err <<<"$entry"
  LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" $args </dev/null >"$work/out" 2>"$work/err"
  got=$?
  check() {  # what, expected, got
    if [[ $2 != "$3" ]]; then
      echo "FAIL $args: $1: expected '$2', got '$3'"
      failures=$((failures + 1))
    fi
  }
  check "exit status" "$status" "$got"
  check "standard output" "$out" "$(head -n 1 "$work/out")"
  check "standard error" "$err" "$(head -n 1 "$work/err")"
  if [[ $status == 2 ]]; then
    check "hint" "Prova 'permutaparole --help' per maggiori informazioni." "$(sed -n 2p "$work/err")"
    check "lines on standard error" 2 "$(wc -l <"$work/err")"
  fi
done

# A file is read before the terminal is taken: one that is not there, or
# whose name cannot be, is refused on the shell with status 2; one that is
# there needs the terminal (none here: the terminal's error, status 1).
printf '"ROMA"\r\n' >"$work/LISTA.ANA"
# args | exit status | standard error
files=(
  "nessuno.ana|2|permutaparole: nessuno.ana: file non trovato"
  "troppolungo.ana|2|permutaparole: troppolungo.ana: Il nome è troppo lungo (> 8) !!"
  "LISTA.ANA|1|permutaparole: va avviato in un terminale."
  "lista|1|permutaparole: va avviato in un terminale."
  "--frase=roma|1|permutaparole: va avviato in un terminale."
)
for entry in "${files[@]}"; do
  IFS='|' read -r args status err <<<"$entry"
  (cd "$work" && LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" $args </dev/null >"$work/out" 2>"$work/err")
  got=$?
  if [[ $got != "$status" || $(cat "$work/err") != "$err" || -s $work/out ]]; then
    echo "FAIL $args: want status $status and '$err', got $got and '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
done

# A usage or a version that cannot be written is an error: exit status 1
# and the reason on standard error.
# args | where standard output goes | first line of standard error
unwritten=(
  "--help|full|permutaparole: scrittura non riuscita: disco pieno"
  "--version|full|permutaparole: scrittura non riuscita: disco pieno"
  "--help|closed|permutaparole: scrittura non riuscita: errore del sistema"
  "--version|closed|permutaparole: scrittura non riuscita: errore del sistema"
)
for entry in "${unwritten[@]}"; do
  IFS='|' read -r args where err <<<"$entry"
  if [[ $where == full ]]; then
    LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" $args </dev/null >/dev/full 2>"$work/err"
  else
    LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" $args </dev/null >&- 2>"$work/err"
  fi
  got=$?
  if [[ $got != 1 || $(cat "$work/err") != "$err" ]]; then
    echo "FAIL $args, standard output $where: want status 1 and '$err', got $got and '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
done

# The usage reaches a pipe whole, in UTF-8 or, in a C locale, in plain ASCII.
LANG=C.UTF-8 LC_ALL=C.UTF-8 "$bin" --help </dev/null | cat >"$work/utf8"
grep -q "corrente: è lì che" "$work/utf8" || { echo "FAIL --help | cat: no UTF-8 'è lì'"; failures=$((failures + 1)); }
grep -q "man permutaparole" "$work/utf8" || { echo "FAIL --help | cat: cut short"; failures=$((failures + 1)); }
LANG=C LC_ALL=C "$bin" --help </dev/null >"$work/ascii"
if LC_ALL=C grep -q '[^ -~]' "$work/ascii"; then
  echo "FAIL --help in a C locale: bytes outside ASCII"
  failures=$((failures + 1))
fi
grep -q "corrente: e li che" "$work/ascii" || { echo "FAIL --help in a C locale: no 'e li'"; failures=$((failures + 1)); }

if ((failures)); then exit 1; fi
echo "command line: ${#cases[@]} cases, ${#files[@]} files, ${#unwritten[@]} failed writes and the usage in two locales"
