#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds data/parolacce.txt again from the npm package italian-badwords-list
# (MIT licence, copied to data/LICENSE.parolacce): installs the package with
# npm into a temporary folder and writes its list, one word a line, in small
# letters and in alphabetical order. A few words of the list are plain words
# that are rude only in company (DIO, CRISTO, GESU, MADONNA, PORCO): they stay
# out of the file. The file is committed: the build and the tests never need
# the network.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"
command -v npm >/dev/null || pp_need_packages npm
command -v node >/dev/null || pp_need_packages nodejs

package=italian-badwords-list@1.0.3
kept_apart='^(dio|cristo|gesu|madonna|porco)$'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --silent --no-save --no-package-lock --prefix "$work" "$package" >/dev/null
installed="$work/node_modules/italian-badwords-list"
node -e 'for (const w of require(process.argv[1]).array) console.log(w.toLowerCase());' \
  "$installed" | grep -Ev "$kept_apart" | LC_ALL=C sort -u >"$repo/data/parolacce.txt"
{
  echo "data/parolacce.txt is derived by scripts/make_rude_words.sh from the"
  echo "npm package $package (https://github.com/krusk8/italian-badwords-list)"
  echo "by Mirko Tafuri, less the words DIO, CRISTO, GESU, MADONNA and PORCO."
  echo "Its licence:"
  echo
  cat "$installed/LICENSE"
} >"$repo/data/LICENSE.parolacce"
echo "data/parolacce.txt: $(wc -l <"$repo/data/parolacce.txt") parole"
