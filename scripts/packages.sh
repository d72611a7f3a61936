# Checks that the Debian packages given as arguments are installed. When some
# are missing: as root, installs them with apt-get; otherwise prints the
# command that installs them and exits non-zero. Sourced by run.sh and test.sh.

pp_need_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "Attenzione: dpkg-query non trovato; controllo dei pacchetti saltato." >&2
    return 0
  fi
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installo i pacchetti mancanti: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
  else
    echo "Mancano alcuni pacchetti. Installali con:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Configures and builds a preset quietly; shows the log when it fails.
pp_build() {
  local preset=$1 log
  log=$(mktemp)
  if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$(nproc)"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Compilazione non riuscita (preset $preset)." >&2
    exit 1
  fi
  rm -f "$log"
}
