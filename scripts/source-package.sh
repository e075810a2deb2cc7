#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source package of a commit (HEAD unless told another):
#   murkhollow_<version>.orig.tar.gz         the sources without debian/
#   murkhollow_<version>-<rev>.debian.tar.xz debian/
#   murkhollow_<version>-<rev>.dsc
# and murkhollow-<version>/, the two unpacked, ready for dpkg-buildpackage.
# The upstream tarball is made from the commit alone, never the work tree,
# and repeats byte for byte: names sorted, owner root, modes 0644 and 0755,
# every time the newest changelog entry's (SOURCE_DATE_EPOCH), gzip -n (no
# name, no time). Two commits with the same sources and changelog give the
# same tarball.
#
#   scripts/source-package.sh <output folder> [commit]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: $0 <output folder> [commit]}"
commit="${2:-HEAD}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

git -C "$root" show "$commit:debian/changelog" >"$tmp/changelog"
source="$(dpkg-parsechangelog -l "$tmp/changelog" -S Source)"
version="$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)"
upstream="${version%-*}"
upstream="${upstream#*:}"
epoch="$(dpkg-parsechangelog -l "$tmp/changelog" -S Timestamp)"
tree="$source-$upstream"
orig="$out/${source}_$upstream.orig.tar.gz"

mkdir "$tmp/$tree"
git -C "$root" archive --format=tar "$commit" -- . ':(exclude)debian' | tar -x -C "$tmp/$tree"
find "$tmp/$tree" -type d -exec chmod 0755 {} +
find "$tmp/$tree" -type f -perm /111 -exec chmod 0755 {} +
find "$tmp/$tree" -type f ! -perm /111 -exec chmod 0644 {} +
tar -C "$tmp" --sort=name --format=gnu --mtime="@$epoch" --owner=0 --group=0 --numeric-owner -cf - "$tree" \
  | gzip -9n >"$tmp/orig.tar.gz"
mv "$tmp/orig.tar.gz" "$orig"

# The unpacked tree for the build: the upstream sources and debian/, then
# dpkg-source makes the .dsc and the debian tarball from it.
rm -rf "${out:?}/$tree"
mv "$tmp/$tree" "$out/$tree"
git -C "$root" archive --format=tar "$commit" debian | tar -x -C "$out/$tree"
(cd "$out" && SOURCE_DATE_EPOCH="$epoch" dpkg-source -b "$tree" >/dev/null)
echo "$out/${source}_$version.dsc"
