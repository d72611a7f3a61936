#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/packages.sh as a user who is not root: the install line it prints
# for missing packages, with sudo where sudo exists and with su otherwise.
# The system's dpkg-query, id and sudo are replaced by stand-ins on PATH.
#   packages_test.sh REPOSITORY
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Stand-ins: dpkg-query knows only "cmake" as installed; id says uid 1000.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
[[ ${!#} == cmake ]] && printf 'install ok installed'
exit 0
STUB
printf '#!/bin/bash\necho 1000\n' >"$work/bin/id"
chmod +x "$work/bin/dpkg-query" "$work/bin/id"
# The few real tools the script needs, and nothing else (no sudo).
for tool in bash grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done

run() {  # with_sudo packages...
  rm -f "$work/bin/sudo"
  if [[ $1 == yes ]]; then printf '#!/bin/bash\nexit 0\n' >"$work/bin/sudo" && chmod +x "$work/bin/sudo"; fi
  shift
  PATH="$work/bin" bash -c 'source "$0"; pp_need_packages "$@"; echo "all there"' \
    "$repo/scripts/packages.sh" "$@" 2>&1
  echo "[status $?]"
}

# with sudo | packages | the last two lines printed
cases=(
  "yes|cmake tmux groff|  sudo apt-get install -y tmux groff;[status 1]"
  "no|cmake tmux groff|  su -c 'apt-get install -y tmux groff';[status 1]"
  "no|cmake|all there;[status 0]"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r sudo packages expected <<<"$entry"
  # shellcheck disable=SC2086
  got=$(run "$sudo" $packages | tail -n 2 | paste -sd ';')
  if [[ $got != "$expected" ]]; then
    echo "FAIL sudo=$sudo packages='$packages': expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "packages.sh: ${#cases[@]} cases"
exit $((failures > 0))
