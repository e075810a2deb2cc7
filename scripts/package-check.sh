#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from this commit, in two fresh folders with
# Debian's hardening flags, and requires the two to be byte for byte the same
# (reproducible) and the program to name neither folder nor the checkout;
# then checks it as a user's machine would see it: lintian
# (pedantic: no warning and no hardening tag), then the package unpacked into a
# temporary root, its program run from there without a display (--version,
# --help, and a shipped level started from the command line), its desktop
# entry, AppStream data, file type and icons validated.
#
# Then the same level start from a `cmake --install` tree in a temporary prefix.
#
#   scripts/package-check.sh        (the package lands in build/ as well)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }
step() { echo "== $*"; }
"$root/scripts/deps.sh"

# Times in the package are the last commit's, not the build's.
SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct)"
export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE="$SOURCE_DATE_EPOCH"
# The compiler cache and the build tool (scripts/buildenv.sh).
. "$root/scripts/buildenv.sh"
# The two build folders lie inside the checkout, below ccache's base folder:
# there the second build's compiler calls, paths made relative, are the
# first's, and ccache serves them, where two folders in /tmp compiled
# everything twice. The linking, the generated sources, the drawn Resources
# tree and the packing still run anew in the second folder, and are compared.
# What a served object cannot show, a compiler writing its folder into the
# program, the search for the folders' names below shows instead.
# No precompiled headers: a source file that uses a Qt header it does not
# include fails here (cmake/Precompiled.cmake).
builds="$(mktemp -d "$root/build-pkg.XXXXXX")"
trap 'rm -rf "$work" "$builds"' EXIT
# package <folder>: a release build with Debian's flags, packed into <folder>/out.
package() {
  murk_generator "$1"
  cmake -S "$root" -B "$1" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURK_DEBIAN_BUILDFLAGS=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DMURK_BUILD_TESTS=OFF -DMURK_BUILD_BENCH=OFF -DMURK_PCH=OFF "${launcher[@]}" \
    >"$1.log" 2>&1 \
    && cmake --build "$1" -j"$(nproc)" >>"$1.log" 2>&1 \
    && (cd "$1" && cpack -G DEB -B "$1/out" >>"$1.log" 2>&1) || { tail -n 40 "$1.log" >&2; fail "building $1 failed"; }
}
step "two package builds of one commit"
package "$builds/a"
package "$builds/b"
build="$builds/a"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
arch="$(dpkg --print-architecture)"
deb="$build/out/murkhollow_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$build/out" >&2; fail "no murkhollow_${version}_${arch}.deb"; }
cmp "$deb" "$builds/b/out/$(basename "$deb")" || fail "two builds of one commit gave different packages"
echo "reproducible: both builds gave $(sha256sum "$deb" | cut -c1-16)..."
# The folders' names, looked for in each program as built, its debug
# information still in it (and in the package's files below). Both folders
# lie below the checkout, so its name covers them too.
for f in "$builds/a/murkhollow" "$builds/b/murkhollow"; do
  if grep -qaF "$root/" "$f"; then fail "$f names the folder it was built from ($root/...)"; fi
done
mkdir -p "$root/build" && cp "$deb" "$root/build/"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends

step "lintian"
# Pedantic, with the informational tags: any warning, and any hardening tag
# of whatever level, fails the check.
lintian --pedantic --display-info --fail-on error,warning "$deb" | tee "$work/lintian.log" || fail "lintian reports problems"
if grep -E "hardening" "$work/lintian.log"; then fail "lintian names a hardening problem"; fi
grep -q "libsdl2-2.0-0 (>= " <(dpkg-deb -f "$deb" Recommends) || fail "Recommends does not name libsdl2-2.0-0 with a floor"

step "unpack into a temporary root"
dest="$work/root"
dpkg-deb -x "$deb" "$dest"
if grep -rlaF "$root/" "$dest"; then fail "the files above name the folder the package was built from"; fi
bin="$dest/usr/games/murkhollow" # Debian's place for games
data="$dest/usr/share"
app_id="$(basename "$(ls "$data"/applications/*.desktop)" .desktop)"
[ -x "$bin" ] || fail "no usr/games/murkhollow"
ls "$data/murkhollow/Resources/Levels/"*.mzl >/dev/null || fail "no shipped levels"
# Only the system's libraries: a library search path of its own would be
# searched first at every start, and $ORIGIN there means /usr/games.
if readelf -d "$bin" | grep -E "RPATH|RUNPATH"; then fail "the program carries a library search path"; fi

step "the unpacked program, without a display"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version)"
[ "$(head -n 1 <<<"$out")" = "murkhollow $version" ] || fail "--version said '$out'"
grep -q "GPL-3.0-or-later" <<<"$out" || fail "--version does not name the licence"
env -u DISPLAY "$bin" --help-all | grep -q -- "-platform" || fail "--help-all does not print the help"
env -u DISPLAY "$bin" --help | grep -q -- "--edit" || fail "--help does not list --edit"
if env -u DISPLAY "$bin" one.mzl two.mzl 2>"$work/err"; then fail "two level files were accepted"; fi
grep -q "Only one level file" "$work/err" || fail "no reason given for two level files"

# A level start from the command line, headless. The program runs until it is
# ended, so it is given a few seconds; the sign that the level started is its
# level-start sound reaching the sound device, here SDL's disk writer. A file
# that is no level gives a message box instead and no sound, which shows that
# the check can tell the two apart.
play() { # level file, audio output file
  (cd "$work" && HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
     SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$2" timeout -k 3 -s TERM 8 "$bin" "$1" >"$work/play.log" 2>&1) || status=$?
  # 124: ended by the timeout's TERM, as it should; 137: it ignored TERM and
  # had to be killed; anything else: it ended by itself (a crash, a failure).
  case "${status:-0}" in
    124) ;;
    137) fail "the program did not end on SIGTERM with $1" ;;
    *) cat "$work/play.log" >&2; fail "the program ended by itself (status ${status:-0}) with $1" ;;
  esac
  unset status
}
mkdir -p "$work/home" "$work/run" && chmod 700 "$work/run"
level="$(ls "$data/murkhollow/Resources/Levels/"*.mzl | head -n 1)"
play "$level" "$work/level.raw"
[ -s "$work/level.raw" ] || { cat "$work/play.log" >&2; fail "no level-start sound from $(basename "$level")"; }
echo "$(basename "$level"): started, $(stat -c %s "$work/level.raw") bytes of sound"
printf '\310\001\001' >"$work/broken.mzl"
play "$work/broken.mzl" "$work/broken.raw"
[ ! -s "$work/broken.raw" ] || fail "a file that is no level played the level-start sound"

step "cmake --install into a temporary prefix"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/murkhollow "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         share/mime/packages/murkhollow.xml "share/icons/hicolor/256x256/apps/$app_id.png" \
         share/man/man6/murkhollow.6.gz share/murkhollow/Resources/Pictures/Interface/Game.ico; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
[ ! -e "$prefix/Resources" ] || fail "the install put Resources at the prefix root"
# The installed program finds its tree under ../share/murkhollow.
bin="$prefix/bin/murkhollow"
play "$prefix/share/murkhollow/Resources/Levels/$(basename "$level")" "$work/installed.raw"
[ -s "$work/installed.raw" ] || { cat "$work/play.log" >&2; fail "the installed program did not start the level"; }
echo "installed copy: level started"

step "desktop entry, AppStream data, file type, icons"
desktop-file-validate "$data/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -q '^Exec=murkhollow %f$' "$data/applications/$app_id.desktop" || fail "desktop entry does not pass the file"
appstreamcli validate --no-net --pedantic "$data/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
appstream-util validate-relax --nonet "$data/metainfo/$app_id.metainfo.xml" || fail "appstream-util validate-relax"
if grep -rn "example\.org" "$data/metainfo" "$data/doc/murkhollow/copyright"; then fail "an address nobody serves"; fi
cp -r "$data/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -q "^50:application/x-murkhollow-level:\*\.mzl$" "$work/mime/globs2" || fail "*.mzl is not a known file type"
for size in 16 32 48 64 128 256; do
  for icon in "apps/$app_id.png" "mimetypes/application-x-murkhollow-level.png"; do
    f="$data/icons/hicolor/${size}x${size}/$icon"
    file -b "$f" | grep -q "PNG image data, $size x $size," || fail "$f: $(file -b "$f" 2>&1)"
  done
done
echo "package-check: all good"
