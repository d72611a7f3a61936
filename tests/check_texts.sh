#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a file of the program writes a character beyond ASCII in a
# plain string or character literal: inside the program texts are code
# page 850, so such a character is written in UTF-8 only through the
# _cp850 suffix or cp850::kText<"..."> of screen/Cp850Text.h, which turn
# it into code page 850 bytes. Comments may hold any character. Tests
# (*_test.cpp) are not looked at.
set -euo pipefail
src=${1:?usage: check_texts.sh SRC_DIR}
export LC_ALL=C

status=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  case $rel in
    *_test.cpp) continue ;;
    screen/Cp850Text.h) continue ;;  # checks that the compiler reads literals as UTF-8
  esac
  # Drop the converted literals, then the comments; what is left of a line
  # must be ASCII.
  while IFS=: read -r line _; do
    echo "$rel:$line: $(sed -n "${line}p" "$file")"
    status=1
  done < <(sed -E -e 's/"([^"\\]|\\.)*"_cp850//g' -e 's/kText<"([^"\\]|\\.)*">//g' \
             -e 's@//.*$@@' "$file" | grep -nP '[\x80-\xFF]' || true)
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if (( status == 0 )); then
  echo "every text beyond ASCII goes through _cp850"
else
  echo "write these texts with the _cp850 suffix (screen/Cp850Text.h)"
fi
exit $status
