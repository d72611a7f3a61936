#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, listing them, when source files lack the licence line
# "SPDX-License-Identifier: MIT" in their first two lines (the second
# leaves room for a shebang). Looks at the .cpp, .h, .sh, .cmake and
# CMakeLists.txt files under src, tests, bench, fuzz, scripts and .ci, at
# the scripts there that have a shebang but no extension (.ci/run), and at
# the top-level CMakeLists.txt.
#   spdx_check.sh REPOSITORY_ROOT
set -euo pipefail
root=${1:?usage: spdx_check.sh REPOSITORY_ROOT}
cd "$root"

folders=()
for folder in src tests bench fuzz scripts .ci; do
  [[ -d $folder ]] && folders+=("$folder")
done

missing=()
while IFS= read -r -d '' file; do
  name=${file##*/}
  case $name in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt) ;;
    *.*) continue ;;                                      # other kinds of file
    *) [[ $(head -c 2 "$file" | tr -d '\0') == '#!' ]] || continue ;;  # a script without extension
  esac
  if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
    missing+=("$file")
  fi
done < <(
  {
    [[ -f CMakeLists.txt ]] && printf '%s\0' CMakeLists.txt
    ((${#folders[@]})) && find "${folders[@]}" -type f -print0
  } | sort -z
)

if ((${#missing[@]})); then
  echo "Without the SPDX licence line in their first two lines (${#missing[@]}):"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "every source file carries its SPDX licence line"
