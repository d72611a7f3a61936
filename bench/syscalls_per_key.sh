#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# System calls and write() calls per key on the workbench, measured with
# strace on the real program in a tmux pane (a pty): the same session is run
# twice, once without and once with N letter keys typed one at a time, and
# the difference is divided by N. Also prints the bytes written per key.
#
#   bench/syscalls_per_key.sh build/dev/permutaparole [N] [TERM] [KEYS]
#
# KEYS: "letters" (the phrase's letters, the default), or tmux key names
# separated by commas, repeated to N keys (e.g. "Left,Left,Right", "Up",
# "Down", "NPage", "IC", "BSpace"); "drag" types ten letters, switches to
# swap/move mode and drags with Ctrl+Right and Ctrl+Left.
set -euo pipefail
BIN=$(realpath "$1")
N=${2:-30}
TERM_TYPE=${3:-tmux-256color}
KEYSPEC=${4:-letters}
WORK=$(mktemp -d)
SOCK="pp-sys-$$"
trap 'tmux -L "$SOCK" kill-server >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT
PHRASE="la vita e bella ma il mare e piu bello di una rosa az"
LETTERS=$(printf '%s' "$PHRASE" | tr -d ' ')

# The set-up keys (tmux names, one a line) and the measured ones.
SETUP=()
MEASURED=()
case $KEYSPEC in
  letters)
    for ((i = 0; i < N; i++)); do MEASURED+=("${LETTERS:i:1}"); done ;;
  drag)
    for ((i = 0; i < 10; i++)); do SETUP+=("${LETTERS:i:1}"); done
    SETUP+=(IC Home)
    for ((i = 0; i < N; i++)); do MEASURED+=("$([[ $((i % 4)) == 3 ]] && echo C-Left || echo C-Right)"); done ;;
  *)
    for ((i = 0; i < 10; i++)); do SETUP+=("${LETTERS:i:1}"); done
    IFS=, read -ra cycle <<<"$KEYSPEC"
    for ((i = 0; i < N; i++)); do MEASURED+=("${cycle[i % ${#cycle[@]}]}"); done ;;
esac

run() {  # $1: 0 or 1, whether the measured keys are sent; prints "syscalls writes bytes"
  local measure=$1 trace="$WORK/trace" i key
  # A fresh folder each run: Ctrl+C leaves the work in a recovery file,
  # which the next start would offer back.
  rm -rf "$WORK/folder"
  mkdir -p "$WORK/folder"
  rm -f "$trace"
  tmux -L "$SOCK" -f /dev/null new-session -d -x 80 -y 25 -c "$WORK/folder" \
    "env TERM=$TERM_TYPE LANG=C.UTF-8 strace -qq -o $trace $BIN; sleep 30"
  tmux -L "$SOCK" set -sg escape-time 0
  sleep 0.5
  tmux -L "$SOCK" send-keys Enter; sleep 0.2
  tmux -L "$SOCK" send-keys -l -- "$PHRASE"; sleep 0.2
  tmux -L "$SOCK" send-keys Enter; sleep 0.2
  tmux -L "$SOCK" send-keys Enter; sleep 0.3
  for key in "${SETUP[@]}"; do
    tmux -L "$SOCK" send-keys -- "$key"
    sleep 0.04
  done
  if ((measure)); then
    for key in "${MEASURED[@]}"; do
      tmux -L "$SOCK" send-keys -- "$key"
      sleep 0.04
    done
  fi
  sleep 0.3
  tmux -L "$SOCK" send-keys C-c
  for ((i = 0; i < 100; i++)); do
    grep -q '+++ exited' "$trace" 2>/dev/null && break
    sleep 0.05
  done
  tmux -L "$SOCK" kill-server >/dev/null 2>&1 || true
  local calls writes bytes
  calls=$(grep -cvE '^(\+\+\+|---)' "$trace")
  writes=$(grep -cE '^write\(1,' "$trace")
  bytes=$(grep -E '^write\(1,' "$trace" | sed -E 's/.*= ([0-9]+)$/\1/' | paste -sd+ | bc)
  echo "$calls $writes $bytes"
}

read -r c0 w0 b0 < <(run 0)
read -r c1 w1 b1 < <(run 1)
echo "TERM=$TERM_TYPE, $N keys ($KEYSPEC) on the workbench (40-letter phrase):"
awk -v c0="$c0" -v c1="$c1" -v w0="$w0" -v w1="$w1" -v b0="$b0" -v b1="$b1" -v n="$N" 'BEGIN {
  printf "  system calls per key: %.2f\n  write() per key:      %.2f\n  bytes per key:        %.1f\n",
         (c1 - c0) / n, (w1 - w0) / n, (b1 - b0) / n }'
