#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The debian/ folder's basic soundness, without building the package
# (scripts/build_deb.sh does that): the changelog's upstream version is the
# project's, the control file names the package, its section and what the
# build and its tests need (the tests' tools only outside nocheck builds),
# the rules build with dh and cmake into /usr/games with every hardening
# feature, and the copyright file is machine-readable.
#   debian_test.sh REPOSITORY VERSION
set -uo pipefail
debian=$1/debian
version=$2
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

first=$(head -n 1 "$debian/changelog")
[[ $first =~ ^permutaparole\ \(([^-]+)-[0-9]+\)\ [a-z]+\;\ urgency= ]] ||
  fail "debian/changelog begins '$first'"
[[ ${BASH_REMATCH[1]:-} == "$version" ]] ||
  fail "debian/changelog's upstream version '${BASH_REMATCH[1]:-}', the project's $version"
if command -v dpkg-parsechangelog >/dev/null; then
  dpkg-parsechangelog -l "$debian/changelog" >/dev/null || fail "dpkg-parsechangelog refuses debian/changelog"
fi

# The Build-Depends field as one line, each dependency on its own after.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$debian/control" | sed '$d' |
  sed 's/^Build-Depends://' | tr '\n' ' ' | tr ',' '\n' | sed 's/^ *//; s/ *$//')
# field or dependency | what debian/control must hold
wanted=(
  "field|Source: permutaparole"
  "field|Package: permutaparole"
  "field|Section: games"
  "field|Rules-Requires-Root: no"
  "dependency|debhelper-compat (= 13)"
  "dependency|cmake (>= 3.25)"
  "dependency|ninja-build"
  "dependency|libncurses-dev"
  "dependency|libgtest-dev <!nocheck>"
  "dependency|tmux <!nocheck>"
  "dependency|witalian <!nocheck>"
  "dependency|groff <!nocheck>"
  "dependency|desktop-file-utils <!nocheck>"
  "dependency|appstream <!nocheck>"
)
for entry in "${wanted[@]}"; do
  IFS='|' read -r kind text <<<"$entry"
  if [[ $kind == field ]]; then
    grep -qxF "$text" "$debian/control" || fail "debian/control lacks '$text'"
  else
    grep -qxF "$text" <<<"$build_depends" || fail "Build-Depends lack '$text'"
  fi
done
[[ ! -e $debian/compat ]] || fail "debian/compat exists: the level is debhelper-compat's"

[[ -x $debian/rules ]] || fail "debian/rules is not executable"
for text in 'dh $@ --buildsystem=cmake' '-DCMAKE_INSTALL_BINDIR=games' 'hardening=+all' 'dh_auto_test'; do
  grep -qF -- "$text" "$debian/rules" || fail "debian/rules lacks '$text'"
done
[[ $(cat "$debian/source/format" 2>/dev/null) == "3.0 (quilt)" ]] || fail "debian/source/format is not 3.0 (quilt)"
head -n 1 "$debian/copyright" |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "debian/copyright is not machine-readable"
grep -qx "License: Expat" "$debian/copyright" || fail "debian/copyright names no Expat (MIT) licence"

((failures == 0)) && echo "debian/: version $version, ${#wanted[@]} fields and dependencies, rules, copyright"
exit $((failures > 0))
