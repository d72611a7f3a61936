# SPDX-License-Identifier: MIT
# Checks that the Debian packages given as arguments are installed. When some
# are missing: as root, installs them with apt-get; otherwise prints the
# command that installs them (with sudo where it exists, else with su) and
# exits non-zero. Sourced by run.sh and test.sh.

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
    if command -v sudo >/dev/null 2>&1; then
      echo "  sudo apt-get install -y ${missing[*]}" >&2
    else
      echo "  su -c 'apt-get install -y ${missing[*]}'" >&2
    fi
    exit 1
  fi
}

# Builds the configure preset $2 of the sources $1 in the folder $3, quietly;
# shows the log when it fails. The configure step runs only for a folder
# not configured yet: afterwards the build itself re-runs it when a
# CMakeLists.txt changed.
pp_build() {
  local repo=$1 preset=$2 build=$3 log
  log=$(mktemp)
  if [[ ! -f $build/build.ninja ]]; then
    if ! cmake -S "$repo" --preset "$preset" -B "$build" >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      echo "Configurazione non riuscita (preset $preset, cartella $build)." >&2
      exit 1
    fi
  fi
  if ! cmake --build "$build" -j "$(nproc)" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Compilazione non riuscita (preset $preset, cartella $build)." >&2
    exit 1
  fi
  rm -f "$log"
}
