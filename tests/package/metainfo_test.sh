#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The AppStream metadata: valid for appstreamcli (offline), with the id it
# is installed under, the project's version as its latest release, and the
# desktop entry and icon it names being the ones installed beside it.
# Skipped (77) where appstreamcli is not installed (package appstream).
#   metainfo_test.sh REPOSITORY APPSTREAM_ID VERSION
set -euo pipefail
repo=$1
id=$2
version=$3
file=$repo/permutaparole.metainfo.xml

command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed (apt-get install appstream)"; exit 77; }
appstreamcli validate --no-net --pedantic "$file"

expect() {  # what, a line the file must hold
  grep -qF -- "$2" "$file" || { echo "FAIL: the metadata lacks $1: $2"; exit 1; }
}
expect "its id" "<id>$id</id>"
expect "the desktop entry" '<launchable type="desktop-id">permutaparole.desktop</launchable>'
expect "the icon" '<icon type="stock">permutaparole</icon>'
grep -qx 'Icon=permutaparole' "$repo/permutaparole.desktop" ||
  { echo "FAIL: the desktop entry does not name the icon permutaparole"; exit 1; }
latest=$(grep -o '<release version="[^"]*"' "$file" | head -1 | cut -d'"' -f2)
[[ $latest == "$version" ]] || { echo "FAIL: the latest release is '$latest', the project's version $version"; exit 1; }
echo "metainfo: valid, id $id, release $version"
