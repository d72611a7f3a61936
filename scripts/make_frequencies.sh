#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds data/frequenze.txt again from the npm package @zxcvbn-ts/language-it
# (MIT licence, copied to data/LICENSE.frequencies): fetches the package with
# `npm pack` into a temporary folder and converts its lists with
# scripts/frequencies.py. The file is committed: the build and the tests
# never need the network.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"
command -v python3 >/dev/null || pp_need_packages python3
command -v npm >/dev/null || pp_need_packages npm

package=@zxcvbn-ts/language-it@3.0.2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)
python3 "$here/frequencies.py" "$work/package" "$repo/data/frequenze.txt"
{
  echo "data/frequenze.txt is derived by scripts/make_frequencies.sh from the"
  echo "npm package $package (https://github.com/zxcvbn-ts/zxcvbn),"
  echo "whose word lists come from subtitles and from the Italian Wikipedia."
  echo "Its licence:"
  echo
  cat "$work/package/LICENSE.txt"
} >"$repo/data/LICENSE.frequencies"
echo "data/frequenze.txt: $(wc -l <"$repo/data/frequenze.txt") parole"
