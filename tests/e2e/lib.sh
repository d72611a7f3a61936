# End-to-end helpers: the real binary in a private tmux server.
#
#   source "$(dirname "$0")/lib.sh" "$1"     # $1: the permutaparole binary
#   pp_start [cols] [rows]                   # starts it in a fresh folder ($PP_DIR)
#   pp_keys Down Enter                       # tmux send-keys names
#   pp_type "ciao mondo"                     # literal text
#   pp_wait_for "text" [seconds]             # waits until the screen shows text
#   pp_row 7                                 # one row of the screen
#   pp_screen / pp_screen_colours            # capture-pane -p, and with -e
#   pp_expect_row 7 "   Nuova frase..."      # exact row (trailing blanks ignored)
#   pp_exit_status                           # waits for the program to end, prints its status
#
# The program runs as: TERM=$PP_TERM LANG=$PP_LANG permutaparole; afterwards the shell
# line "[exit N]" is printed in the pane, so tests can read what stays on the shell.
set -euo pipefail

PP_BIN=$(realpath "$1")
PP_TERM=${PP_TERM:-tmux-256color}
PP_LANG=${PP_LANG:-C.UTF-8}
PP_SOCK="pp-e2e-$$-$RANDOM"
PP_DIR=$(mktemp -d)
PP_CONF="$PP_DIR/.tmux.conf"
cat > "$PP_CONF" <<CONF
set -g status off
set -sg escape-time 0
set -g default-terminal tmux-256color
set -g remain-on-exit on
CONF

pp_tmux() { tmux -L "$PP_SOCK" -f "$PP_CONF" "$@"; }

pp_cleanup() {
  pp_tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$PP_DIR"
}
trap pp_cleanup EXIT

pp_start() {
  local cols=${1:-80} rows=${2:-25}
  pp_tmux new-session -d -s pp -x "$cols" -y "$rows" -c "$PP_DIR" \
    "env TERM=$PP_TERM LANG=$PP_LANG LC_ALL=$PP_LANG '$PP_BIN'; echo \"[exit \$?]\"; sleep 600"
  pp_wait_for "PERMUTAPAROLE" 10
}

pp_keys() { pp_tmux send-keys -t pp "$@"; }
pp_type() { pp_tmux send-keys -t pp -l -- "$1"; }
pp_screen() { pp_tmux capture-pane -p -t pp; }
pp_screen_colours() { pp_tmux capture-pane -p -e -t pp; }
pp_row() { pp_screen | sed -n "${1}p" | sed 's/[[:space:]]*$//'; }
pp_resize() { pp_tmux resize-window -t pp -x "$1" -y "$2"; }
pp_pid() { pp_tmux display-message -p -t pp '#{pane_pid}'; }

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

pp_expect_row() {
  local row=$1 want=$2 got
  got=$(pp_row "$row")
  [[ "$got" == "$want" ]] || pp_fail "row $row: want [$want] got [$got]"
}

pp_exit_status() {
  pp_wait_for "[exit " 10
  pp_screen | grep -o '\[exit [0-9]*\]' | tail -1 | tr -dc '0-9'
}
