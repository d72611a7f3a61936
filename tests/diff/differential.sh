#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Differential check: two builds of permutaparole must show the user exactly
# the same thing.
#
#   bash tests/diff/differential.sh BINARY_A BINARY_B [OUTDIR]
#   e.g. bash tests/diff/differential.sh /work/base/build/dev/permutaparole \
#          build/dev/permutaparole /tmp/diff-out
#
# About 70 s on 15 cores (53 scenarios x 4 terminals, 8960 keys per binary).
# Exit status 0 when all is identical, 1 when something differs (or a timing
# warning makes a run untrustworthy), 2 when the check could not run.
#
# For every scenario of tests/diff/scenarios.txt and every terminal type
# (tmux-256color, xterm-256color, linux, vt220; LANG=C.UTF-8) each binary runs
# in its own private tmux server (-f /dev/null, escape-time 10, status off, an
# 80x25 window) in a fresh folder holding the scenario's fixture files
# (tests/diff/fixtures/NAME, with fixed modification times). The keys are
# sent one by one with send-keys; after each key the tool waits until the
# program has read it, sleeps waiting for input again and the pane has not
# changed for 50 ms (after Esc at least 120 ms: a lone Esc is taken after
# 25 ms), and records the cells with their colours (capture-pane -p -e -N),
# the cursor position and visibility. At the end it keeps the raw bytes the
# program wrote (pipe-pane, opened before the program starts: beeps, cursor
# shapes, mode requests) and every file of the folder with its bytes. A and B
# of one scenario and terminal run one after the other in the same folder
# path, so the path the file browser shows is the same for both. Then A is
# compared with B step by step and a table is printed: scenarios x terminals,
# key steps, cells compared, differences in screens, cursor, raw bytes and
# files, then the first differences with a diff.
# Export files (HHMMSS.txt) are compared with the time in their name, and the
# date and time inside, taken out; when the two builds report different
# versions (--version), B's version text is read as A's.
#
# OUTDIR (default: a new folder under /tmp) keeps every record:
# OUTDIR/runs/{A,B}/SCENARIO/TERM/{steps.txt,raw.bin,folder/,files.txt} and
# OUTDIR/report.txt with the table and the first differences.
# Environment: DIFF_JOBS (parallel jobs, default twice the number of cores),
# DIFF_SCENARIOS (another scenarios file), DIFF_ONLY (a regular expression:
# only the scenarios whose name matches), DIFF_TERMS (terminal types, blank
# separated), PERMUTAPAROLE_DICT (passed on to both programs).
# A binary may be a wrapper script that execs the program or starts it as
# its only child (e.g. to set an environment variable).
#
# Needs tmux, python3 and Linux's /proc; the word panel scenarios read the
# dictionary /usr/share/dict/italian (witalian) like the program does.

set -uo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SELF=$HERE/$(basename "${BASH_SOURCE[0]}")
GAP=0.05             # the pane must stay the same this long (seconds)
ESC_QUIET_MS=120     # a lone Esc is taken after 25 ms of quiet: wait longer
SETTLE_LIMIT_MS=20000
READ_LIMIT_MS=5000

now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  REPLY=$((10#$t / 1000))
}

# ---------------------------------------------------------------------------
# One side (binary) of one job: scenario x terminal.
# ---------------------------------------------------------------------------

# The client's standard input is /dev/null: tmux hands it to the server.
T() { tmux -L "$SOCK" -f /dev/null "$@" < /dev/null; }

# Sets RCHAR to the bytes the program has read so far, or "gone".
read_rchar() {
  local line
  RCHAR=gone
  [[ -n ${PID:-} ]] || return 0
  { while read -r line; do
      if [[ $line == rchar:* ]]; then RCHAR=${line#rchar: }; break; fi
    done < "/proc/$PID/io"; } 2>/dev/null || RCHAR=gone
}

# The system calls in which a program waits for its input (read only from
# standard input), by machine; elsewhere the process state alone tells.
case $(uname -m) in
  x86_64) READ_CALL=0 INPUT_CALLS=" 0 7 23 232 270 271 281 441 " ;;
  aarch64) READ_CALL=63 INPUT_CALLS=" 63 72 73 22 441 " ;;
  *) READ_CALL="" INPUT_CALLS="" ;;
esac

# A binary given as a wrapper script that starts the program as its child:
# PID moves to the process at the end of the chain of only children.
leaf_pid() {
  local line=""
  local -a children
  while [[ -n ${PID:-} ]]; do
    line=""
    { read -r line < "/proc/$PID/task/$PID/children"; } 2>/dev/null  # no line end there
    read -ra children <<<"$line"
    ((${#children[@]} == 1)) || return 0
    PID=${children[0]}
  done
}

# Sets PSTATE to the program's process state (R, D, Z ...; S-input when it
# sleeps waiting for input, S-N when it sleeps in system call N, S when that
# cannot be read) or "gone".
read_state() {
  local line="" call=""
  local -a fields
  PSTATE=gone
  leaf_pid
  [[ -n ${PID:-} ]] || return 0
  { read -r line < "/proc/$PID/stat"; } 2>/dev/null || return 0
  [[ -n $line ]] || return 0
  line=${line##*) }
  PSTATE=${line%% *}
  [[ $PSTATE == S && -n $INPUT_CALLS ]] || return 0
  { read -r call < "/proc/$PID/syscall"; } 2>/dev/null || return 0
  read -ra fields <<<"$call"
  [[ ${fields[0]:-} =~ ^[0-9]+$ ]] || return 0
  if [[ $INPUT_CALLS == *" ${fields[0]} "* && (${fields[0]} != "$READ_CALL" || ${fields[1]:-} == 0x0) ]]; then
    PSTATE=S-input
  else
    PSTATE=S-${fields[0]}
  fi
}

# Sets SAMPLE: the program's state, then the pane's cells, the cursor and the
# raw bytes so far (the state first: what it wrote before is on the pane).
sample() {
  local size
  read_state
  SAMPLE=$(T capture-pane -p -e -N -t d \; display -p -t d '@cursor #{cursor_x},#{cursor_y},#{cursor_flag}')
  size=$(stat -c %s "$RAW" 2>/dev/null || echo 0)
  SAMPLE+=$'\n@raw '$size$'\n@state '$PSTATE
}

# Asleep waiting for a key (or asleep, where the system call is unknown), or gone.
idle_state() { [[ $PSTATE == S-input || $PSTATE == S || $PSTATE == gone ]]; }

# Waits until two samples GAP apart are equal and the program waits for a key
# (or is gone), at least min_ms after the start.
settle() {
  local min_ms=$1 start prev
  now_ms; start=$REPLY
  sample; prev=$SAMPLE
  while :; do
    sleep "$GAP"
    sample
    now_ms
    if [[ $SAMPLE == "$prev" ]] && idle_state && ((REPLY - start >= min_ms)); then
      # At start-up: not before the program has painted something.
      [[ $PAINTED == 1 || ${SAMPLE%%$'\n'@cursor*} == *[![:space:]]* ]] && return 0
    fi
    if ((REPLY - start > SETTLE_LIMIT_MS)); then
      WARN+="unsettled after step $STEP; "
      return 0
    fi
    prev=$SAMPLE
  done
}

# Appends the settled sample to the step record.
record() {
  local label=$1 screen=${SAMPLE%%$'\n'@cursor*} tail=${SAMPLE#*$'\n'@cursor }
  local cursor=${tail%%$'\n'*} running=yes
  [[ $PSTATE == gone ]] && running=no
  local size=${SAMPLE##*@raw }
  size=${size%%$'\n'*}
  {
    printf '### %d %s\n' "$STEP" "$label"
    printf '@cursor %s\n@raw %s\n@running %s\n' "$cursor" "$size" "$running"
    printf '%s\n' "$screen"
  } >> "$OUT/steps.txt"
}

send_key() {
  local kind=$1 value=$2 start
  read_rchar
  local before=$RCHAR
  # A lone ";" would end the tmux command.
  [[ $value == ";" ]] && value='\;'
  if [[ $kind == P ]]; then
    local text
    printf -v text '%b' "$value"
    T set-buffer -b paste -- "$text" \; paste-buffer -p -d -b paste -t d
  elif [[ $kind == L ]]; then
    T send-keys -t d -l -- "$value"
  else
    T send-keys -t d "$value"
  fi
  # The key is typed once the program has read it (or has gone).
  now_ms; start=$REPLY
  while [[ $before != gone ]]; do
    read_rchar
    [[ $RCHAR != "$before" ]] && break
    now_ms
    if ((REPLY - start > READ_LIMIT_MS)); then
      WARN+="key of step $STEP never read; "
      break
    fi
    sleep 0.002
  done
}

# run_side BINARY TERM KEYS_FILE FIXTURE BASE OUT
run_side() {
  local bin=$1 term=$2 keys=$3 fixture=$4 base=$5
  OUT=$6
  rm -rf "$base" "$OUT"
  mkdir -p "$base/w" "$OUT"
  local folder=$base/w fifo=$base/go pidfile=$base/pid runner=$base/run.sh
  RAW=$OUT/raw.bin
  : > "$RAW"
  : > "$OUT/steps.txt"
  WARN=""
  PID=""
  # The fixture's files, oldest first in name order.
  if [[ $fixture != - ]]; then
    local f i=0
    while IFS= read -r f; do
      cp -- "$HERE/fixtures/$fixture/$f" "$folder/$f"
      touch -m -d "@$((1704103200 + i * 3600))" -- "$folder/$f"
      i=$((i + 1))
    done < <(cd "$HERE/fixtures/$fixture" && LC_ALL=C ls -A)
  fi
  mkfifo "$fifo"
  local dict_env=""
  [[ -n ${PERMUTAPAROLE_DICT:-} ]] && dict_env="PERMUTAPAROLE_DICT='$PERMUTAPAROLE_DICT'"
  cat > "$runner" <<RUNNER
#!/bin/bash
read -r _ < '$fifo'
bash -c 'echo \$\$ > "\$0"; exec "\$@"' '$pidfile' env -i HOME='$base' PATH=/usr/bin:/bin TERM='$term' LANG=C.UTF-8 $dict_env '$bin'
echo "[exit \$?]"
exec sleep 86400
RUNNER
  T new-session -d -s d -x 80 -y 25 -c "$folder" "bash '$runner'" \; \
    set -g status off \; set -sg escape-time 10 \; set -g remain-on-exit on
  T resize-window -t d -x 80 -y 25 2>/dev/null
  local size
  size=$(T display -p -t d '#{pane_width}x#{pane_height}')
  [[ $size == 80x25 ]] || WARN+="pane is $size; "
  T pipe-pane -o -t d "cat >> '$RAW'"
  echo go > "$fifo"
  local i
  for ((i = 0; i < 2000; i++)); do
    [[ -s $pidfile ]] && break
    sleep 0.005
  done
  PID=$(<"$pidfile")
  STEP=0
  PAINTED=0
  settle 200
  PAINTED=1
  record "(start)"
  local kind value label line
  local -a lines
  mapfile -t lines < "$keys"
  for line in "${lines[@]}"; do
    kind=${line%% *}
    value=${line#* }
    [[ -n $kind ]] || continue
    STEP=$((STEP + 1))
    # Keys after the program's end would go to the shell: the rest is noted.
    read_state
    if [[ $PSTATE == gone ]]; then
      local left=$((${#lines[@]} - STEP + 1))
      sample
      record "(program ended; $left keys not sent)"
      break
    fi
    case $kind in
      L) label="\"$value\"" ;;
      P) label="paste \"$value\"" ;;
      *) label=$value ;;
    esac
    send_key "$kind" "$value"
    if [[ $kind == K && $value == Escape ]]; then settle "$ESC_QUIET_MS"; else settle 0; fi
    record "$label"
  done
  # A program still running is ended with Ctrl+C, a key like the others.
  read_state
  if [[ $PSTATE != gone ]]; then
    STEP=$((STEP + 1))
    send_key K C-c
    settle 0
    record "C-c (end)"
  fi
  # The pipe closed, the last bytes written out.
  T pipe-pane -t d
  local last=-1 now
  for ((i = 0; i < 100; i++)); do
    now=$(stat -c %s "$RAW")
    [[ $now == "$last" ]] && break
    last=$now
    sleep 0.05
  done
  local socket
  socket=$(T display -p '#{socket_path}')
  T kill-server 2>/dev/null
  [[ -S $socket ]] && rm -f -- "$socket"
  cp -a "$folder" "$OUT/folder"
  (cd "$folder" && LC_ALL=C ls -A | while IFS= read -r f; do
      printf '%s %s %s\n' "$f" "$(stat -c %s -- "$f")" "$(sha256sum -- "$f" | cut -d' ' -f1)"
    done) > "$OUT/files.txt"
  printf '%s' "$WARN" > "$OUT/warnings.txt"
  rm -rf "$base"
}

# --job WORK RUNID BIN_A BIN_B OUTDIR JOBID FIXTURE TERM NAME
run_job() {
  local work=$1 runid=$2 bin_a=$3 bin_b=$4 outdir=$5 jobid=$6 fixture=$7 term=$8 name=$9
  SOCK="pdiff-$runid-$jobid"
  trap 'T kill-server 2>/dev/null' EXIT
  trap 'exit 130' INT TERM
  local base=$work/$jobid keys=$outdir/scenarios/$name.keys
  run_side "$bin_a" "$term" "$keys" "$fixture" "$base" "$outdir/runs/A/$name/$term"
  run_side "$bin_b" "$term" "$keys" "$fixture" "$base" "$outdir/runs/B/$name/$term"
  echo "$name $term" >> "$outdir/done.txt"
}

if [[ ${1:-} == --job ]]; then
  shift
  run_job "$@"
  exit 0
fi

# ---------------------------------------------------------------------------
# The whole check.
# ---------------------------------------------------------------------------

usage() {
  echo "usage: bash $0 BINARY_A BINARY_B [OUTDIR]" >&2
  exit 2
}
(($# >= 2 && $# <= 3)) || usage
for tool in tmux python3 sha256sum; do
  command -v "$tool" >/dev/null || { echo "differential: $tool is missing" >&2; exit 2; }
done
BIN_A=$(realpath -e -- "$1") || usage
BIN_B=$(realpath -e -- "$2") || usage
[[ -x $BIN_A && -x $BIN_B ]] || { echo "differential: both binaries must be executable" >&2; exit 2; }
if [[ -n ${3:-} ]]; then
  OUTDIR=$3
  mkdir -p "$OUTDIR" || exit 2
  OUTDIR=$(realpath "$OUTDIR")
  rm -rf "$OUTDIR/runs" "$OUTDIR/scenarios" "$OUTDIR/done.txt" "$OUTDIR/report.txt"
else
  OUTDIR=$(mktemp -d /tmp/pdiff.XXXXXX)
fi
SCENARIOS=${DIFF_SCENARIOS:-$HERE/scenarios.txt}
read -ra TERMS <<<"${DIFF_TERMS:-tmux-256color xterm-256color linux vt220}"
# The jobs mostly wait for the panes: twice as many as the cores.
JOBS=${DIFF_JOBS:-$((2 * $(nproc)))}
RUNID="$$-$RANDOM"
WORK=$(mktemp -d /tmp/pdw.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

now_ms; T0=$REPLY
python3 "$HERE/difftool.py" expand "$SCENARIOS" "$OUTDIR/scenarios" "${DIFF_ONLY:-}" > "$OUTDIR/scenarios.lst" || exit 2
[[ -s $OUTDIR/scenarios.lst ]] || { echo "differential: no scenario" >&2; exit 2; }
nscen=$(wc -l < "$OUTDIR/scenarios.lst")
echo "differential: $nscen scenarios x ${#TERMS[@]} terminals, $JOBS jobs at a time; records in $OUTDIR"

# Longest scenarios first, so that the parallel jobs end together.
jobid=0
while read -r nsteps name fixture; do
  for term in "${TERMS[@]}"; do
    jobid=$((jobid + 1))
    echo "$nsteps $jobid $fixture $term $name"
  done
done < "$OUTDIR/scenarios.lst" | sort -k1,1rn | cut -d' ' -f2- > "$OUTDIR/jobs.lst"
njobs=$(wc -l < "$OUTDIR/jobs.lst")
xargs -P "$JOBS" -L1 bash "$SELF" --job "$WORK" "$RUNID" "$BIN_A" "$BIN_B" "$OUTDIR" < "$OUTDIR/jobs.lst"
[[ $(wc -l < "$OUTDIR/done.txt" 2>/dev/null || echo 0) == "$njobs" ]] || echo "differential: some jobs did not finish" >&2

VERSION_A=$("$BIN_A" --version 2>/dev/null | awk '{print $NF; exit}')
VERSION_B=$("$BIN_B" --version 2>/dev/null | awk '{print $NF; exit}')
python3 "$HERE/difftool.py" compare "$OUTDIR" "$VERSION_A" "$VERSION_B" "$T0" "${TERMS[@]}"
