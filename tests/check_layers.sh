#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a file of the program includes a folder above its own on the
# ladder (README, "For contributors"), or one beside it on the same rung,
# or any test code. Tests (*_test.cpp) may include anything: they drive
# whole screens through tests/support.
set -euo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}

# Bottom first, one rung a word; the folders of a rung stand side by side.
# A folder may include its own and the folders of the rungs below it.
ladder=(screen platform kit core help "files list phrase words compare" workbench app)
declare -A rank
for i in "${!ladder[@]}"; do
  for folder in ${ladder[$i]}; do rank[$folder]=$i; done
done
rank[.]=${#ladder[@]}  # main.cpp sits on top of everything

status=0
# The folder of every file of the program (tests excepted), in one look.
files=()
declare -A folderOf
while IFS= read -r file; do
  rel=${file#"$src"/}
  case $rel in */*) folder=${rel%/*} ;; *) folder=. ;; esac
  if [[ -z ${rank[$folder]+x} ]]; then
    echo "$rel: folder '$folder' is not on the ladder"
    status=1
    continue
  fi
  files+=("$file")
  folderOf[$file]=$folder
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) ! -name '*_test.cpp' | sort)

# Every include of those files, in one grep: "FILE:#include "TARGET"...".
includes='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
while IFS= read -r line; do
  file=${line%%:*}
  rel=${file#"$src"/}
  folder=${folderOf[$file]}
  target=${line#*\"}
  target=${target%%\"*}
  top=${target%%/*}
  if [[ $target != */* ]]; then
    echo "$rel: includes '$target' without its folder"
    status=1
  elif [[ -z ${rank[$top]+x} ]]; then
    echo "$rel: includes '$target', which is not program code"
    status=1
  elif [[ $top == "$folder" ]]; then
    continue
  elif (( rank[$top] > rank[$folder] )); then
    echo "$rel: '$folder' may not include '$target' (above it on the ladder)"
    status=1
  elif (( rank[$top] == rank[$folder] )); then
    echo "$rel: '$folder' may not include '$target' (beside it on the ladder)"
    status=1
  fi
done < <(if ((${#files[@]})); then grep -H -E "$includes" "${files[@]}"; fi)

if (( status == 0 )); then
  rungs=()
  for rung in "${ladder[@]}"; do
    if [[ $rung == *' '* ]]; then rungs+=("[$rung]"); else rungs+=("$rung"); fi
  done
  echo "every include goes down the ladder: ${rungs[*]}"
fi
exit $status
