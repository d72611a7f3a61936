# SPDX-License-Identifier: MIT
# End-to-end helpers: the real binary in a private tmux server.
#
#   source "$(dirname "$0")/lib.sh" "$1"     # $1: the permutaparole binary
#   pp_start [cols] [rows]                   # starts it in a fresh folder ($PP_DIR)
#   pp_launch [cols] [rows]                  # ... without waiting for its first screen
#   pp_stop                                  # ends the tmux server (to start again)
#   pp_stop_keeping_work                     # ... leaving the program's recovery file
#   pp_keys Down Enter                       # tmux send-keys names
#   pp_type "ciao mondo"                     # literal text
#   pp_wait_for "text" [seconds]             # waits until the screen shows text
#   pp_take_phrase roma "( 4 lettere)"       # main menu -> the phrase taken, a text awaited
#   pp_open_workbench roma "( 4 lettere)"    # ... and on to a fresh workbench
#   pp_make_anagram roma amor                # main menu -> result screen of a complete anagram
#   pp_row 7                                 # one row of the screen
#   pp_screen / pp_screen_colours            # capture-pane -p, and with -e
#   pp_expect_row 7 "   Nuova frase..."      # exact row (trailing blanks ignored)
#   pp_style 7 1                             # colours of a cell: "fg=31 bg=47 +blink"
#   pp_expect_style 7 1 "fg=31 bg=47"        # ... checked
#   pp_expect_bg 7 39 47                     # only the background of a cell
#   pp_signal TERM                           # sends a signal to the program
#   pp_exit_status                           # waits for the program to end, prints its status
#   pp_shell_stty                            # after the end: "echo icanon" (or -echo ...)
#
# The program runs as: TERM=$PP_TERM LANG=$PP_LANG permutaparole; afterwards the shell
# line "[exit N]" is printed in the pane, then "[stty ...]" with the echo and icanon
# flags of the terminal, so tests can read what stays on the shell.
set -euo pipefail
export LC_ALL=C.UTF-8  # the helpers below count characters, not bytes

# A test whose tool or data is missing is skipped, not failed: CTest takes
# this exit status as a skip (SKIP_RETURN_CODE in CMakeLists.txt).
pp_skip() {
  echo "SKIP: $*"
  exit 77
}
command -v tmux >/dev/null 2>&1 || pp_skip "tmux is not installed (apt-get install tmux)"

PP_BIN=$(realpath "$1")
# Row 25 of every screen but the help pages ("(F1=HELP)" from column 40),
# and row 1 of the main menu, with the version the binary gives.
PP_VERSION=$("$PP_BIN" --version </dev/null | head -n 1)
PP_VERSION=${PP_VERSION#permutaparole }
printf -v PP_STATUS_LINE '%-39s(F1=HELP)' "PERMUTAPAROLE V $PP_VERSION"
PP_BANNER="        P E R M U T A P A R O L E  V $PP_VERSION"

PP_TERM=${PP_TERM:-tmux-256color}
PP_LANG=${PP_LANG:-C.UTF-8}
PP_SOCK="pp-e2e-$$-$RANDOM"
PP_HOME=$(mktemp -d)
PP_DIR="$PP_HOME/folder"
mkdir "$PP_DIR"
PP_CONF="$PP_HOME/tmux.conf"
cat > "$PP_CONF" <<CONF
set -g status off
set -sg escape-time 0
set -g default-terminal tmux-256color
set -g remain-on-exit on
CONF

# The pane runs this: the program, then what the shell shows after it. The
# program's process id goes into the file named first, written by the
# subshell that the program then replaces.
PP_RUNNER="$PP_HOME/run.sh"
PP_PROGRAM_PID_FILE="$PP_HOME/program.pid"
cat > "$PP_RUNNER" <<'RUNNER'
#!/bin/bash
pid_file=$1
shift
(echo "$BASHPID" >"$pid_file" && exec "$@")
echo "[exit $?]"
echo "[stty $(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon)' | tr '\n' ' ')]"
sleep 600
RUNNER

pp_tmux() { tmux -L "$PP_SOCK" -f "$PP_CONF" "$@"; }

# The program writes its recovery file when the hang-up ends it: it is
# waited for before its folder goes.
pp_cleanup() {
  pp_stop_keeping_work >/dev/null 2>&1 || true
  rm -rf "$PP_HOME"
}
trap pp_cleanup EXIT

# Starts the program in a new pane and returns at once. The command goes to
# tmux as separate arguments, which tmux runs without the user's shell: a
# shell between the pane and the program would take the terminal's signals
# (Ctrl+\ ends dash) and hide the program's process.
pp_launch() {
  local cols=${1:-80} rows=${2:-25} var
  local -a env_args=("TERM=$PP_TERM" "LANG=$PP_LANG" "LC_ALL=$PP_LANG")
  # Sanitizer settings reach the program too.
  for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    if [[ -n ${!var:-} ]]; then env_args+=("$var=${!var}"); fi
  done
  rm -f "$PP_PROGRAM_PID_FILE"
  pp_tmux new-session -d -s pp -x "$cols" -y "$rows" -c "$PP_DIR" \
    env "${env_args[@]}" bash "$PP_RUNNER" "$PP_PROGRAM_PID_FILE" "$PP_BIN"
}

pp_start() {
  local cols=${1:-80} rows=${2:-25}
  pp_launch "$cols" "$rows"
  if ((cols >= 80 && rows >= 25)); then
    pp_wait_for "PERMUTAPAROLE" 20
  elif ((cols >= 80 && rows == 24)); then
    pp_wait_for "P E R M U T A P A R O L E" 20  # the banner: no status line
  else
    pp_wait_for "Finestra troppo piccola" 20
  fi
}

pp_stop() {
  pp_stop_keeping_work
  # The hang-up left the unsaved work in a recovery file: the next start
  # finds the folder without it.
  rm -f "$PP_DIR"/~recupero.*
}

# Ends the tmux server as pp_stop does, and waits for the program to end,
# leaving what it kept of its work in the folder.
pp_stop_keeping_work() {
  local i program
  program=$(pp_program_pid 2>/dev/null || true)
  pp_tmux kill-server >/dev/null 2>&1 || true
  for ((i = 0; i < 100; i++)); do
    pp_tmux has-session -t pp >/dev/null 2>&1 || break
    sleep 0.05
  done
  if [[ -n $program ]]; then
    for ((i = 0; i < 100; i++)); do
      kill -0 "$program" 2>/dev/null || break
      sleep 0.05
    done
  fi
}

pp_keys() { pp_tmux send-keys -t pp "$@"; }
pp_type() { pp_tmux send-keys -t pp -l -- "$1"; }
pp_screen() { pp_tmux capture-pane -p -t pp; }
pp_screen_colours() { pp_tmux capture-pane -p -e -t pp; }
pp_row() { pp_screen | sed -n "${1}p" | sed 's/[[:space:]]*$//'; }
pp_resize() { pp_tmux resize-window -t pp -x "$1" -y "$2"; }
pp_pid() { pp_tmux display-message -p -t pp '#{pane_pid}'; }
# The program itself, under any shell.
pp_program_pid() { cat "$PP_PROGRAM_PID_FILE"; }
pp_signal() { kill -s "$1" "$(pp_program_pid)"; }

pp_fail() {
  echo "FAIL: $*" >&2
  echo "----- screen -----" >&2
  pp_screen >&2 || true
  echo "------------------" >&2
  exit 1
}

# Waits until the screen holds the text (fixed string).
pp_wait_for() {
  local text=$1 seconds=${2:-5} i
  for ((i = 0; i < seconds * 20; i++)); do
    if pp_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  pp_fail "screen never showed: $text"
}

# Waits until a command's output equals the wanted text; fails with what it got.
pp_wait_until() {
  local want=$1 seconds=$2 got="" i
  shift 2
  for ((i = 0; i < seconds * 20; i++)); do
    got=$("$@")
    [[ "$got" == "$want" ]] && return 0
    sleep 0.05
  done
  pp_fail "$*: want [$want] got [$got]"
}

pp_expect_row() {
  local row=$1 want=$2
  pp_wait_until "$want" 5 pp_row "$row"
}

# Walks the lines of a capture-pane -e on standard input (it writes a
# colour only where it changes, even across line ends) and calls
# "$1" for every cell, with row, col, ch and the colours in force: fg and bg
# (SGR numbers, "def" for the default), bold and blink ("" or " +bold",
# " +blink"). At each line's end it calls "$1" end, with col the last cell
# written: the blanks after it are left out of the capture and carry the
# last colours. The walk stops (returning 1) when "$1" returns non-zero.
pp_each_cell() {
  local on_cell=$1 line row=0 col i ch code p
  local fg=def bg=def bold="" blink=""
  local -a params
  while IFS= read -r line; do
    row=$((row + 1))
    col=0
    for ((i = 0; i < ${#line}; i++)); do
      ch=${line:i:1}
      if [[ $ch == $'\e' ]]; then
        code=${line:i+2}
        code=${code%%m*}
        i=$((i + 2 + ${#code}))
        IFS=';' read -ra params <<<"${code:-0}"
        for ((p = 0; p < ${#params[@]}; p++)); do
          case ${params[p]} in
            0 | "") fg=def bg=def bold="" blink="" ;;
            1) bold=" +bold" ;;
            5) blink=" +blink" ;;
            22) bold="" ;;
            25) blink="" ;;
            3[0-7] | 9[0-7]) fg=${params[p]} ;;
            39) fg=def ;;
            4[0-7] | 10[0-7]) bg=${params[p]} ;;
            49) bg=def ;;
            38) fg="38:${params[p + 2]:-}"; p=$((p + 2)) ;;
            48) bg="48:${params[p + 2]:-}"; p=$((p + 2)) ;;
          esac
        done
        continue
      fi
      col=$((col + 1))
      "$on_cell" || return 1
    done
    "$on_cell" end || return 1
  done
  return 0
}

# The colours of the cell at row, col: "fg=N bg=N" and +bold, +blink.
pp_style() {
  local want_row=$1 want_col=$2
  pp_each_cell pp_print_wanted_style < <(pp_screen_colours) && echo "none"
  return 0
}
pp_print_wanted_style() {  # a cell of pp_style's walk
  ((row == want_row)) || return 0
  [[ ${1:-} == end ]] || ((col == want_col)) || return 0
  echo "fg=$fg bg=$bg$bold$blink"
  return 1
}

pp_expect_style() {
  local row=$1 col=$2 want=$3
  pp_wait_until "$want" 5 pp_style "$row" "$col"
}

# Only the background: blanks may be painted with any foreground.
pp_bg() { pp_style "$1" "$2" | grep -o 'bg=[^ ]*' || true; }
pp_expect_bg() {
  pp_wait_until "bg=$3" 5 pp_bg "$1" "$2"
}

pp_exit_status() {
  pp_wait_for "[exit " 20
  pp_screen | grep -o '\[exit [0-9]*\]' | tail -1 | tr -dc '0-9'
}

# The echo and icanon flags of the terminal once the program has ended.
pp_shell_stty() {
  pp_wait_for "[stty " 20
  pp_screen | grep -o '\[stty [^]]*\]' | tail -1 | sed 's/^\[stty //; s/ *\]$//'
}

# From the main menu with "Nuova frase da anagrammare" selected: the phrase
# typed and taken, until the screen shows the text given (the phrase in
# capitals, its letter count ...).
pp_take_phrase() {
  local phrase=$1 shown=$2
  pp_keys Enter
  pp_wait_for "NUOVA FRASE DA ANAGRAMMARE !"
  pp_type "$phrase"
  pp_keys Enter
  pp_wait_for "$shown"
}

# The same, then "Anagramma la frase": a fresh workbench.
pp_open_workbench() {
  pp_take_phrase "$1" "$2"
  pp_keys Enter
  pp_wait_for "Tasti in modo INSERT/CANC"
}

# The phrase taken (its letter count checked), the workbench, the anagram
# typed letter by letter, up to the result screen of the complete anagram.
pp_make_anagram() {
  local phrase=$1 anagram=$2 letters=${2// /}
  pp_open_workbench "$phrase" "( ${#letters} lettere)"
  pp_type "$anagram"
  pp_wait_for "Anagramma completato !!"
}
