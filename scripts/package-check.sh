#!/usr/bin/env bash
# Builds the Debian package from an already built build/ folder and checks it
# as a user's machine would see it: lintian, then the package unpacked into a
# temporary root, its program run from there without a display (--version,
# --help, and a shipped level started from the command line), its desktop
# entry, AppStream data, file type and icons validated.
#
# Then the same level start from a `cmake --install` tree in a temporary prefix.
#
#   scripts/package-check.sh [build folder]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }
step() { echo "== $*"; }

step "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
arch="$(dpkg --print-architecture)"
deb="$work/out/murkhollow_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out" >&2; fail "no murkhollow_${version}_${arch}.deb"; }
cp "$deb" "$build/"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Architecture Section Depends

step "lintian"
# Errors fail the check; warnings and notes are listed for a person to read.
lintian --fail-on error --display-info "$deb" | tee "$work/lintian.log" || fail "lintian reports errors"
grep -q "libsdl2-2.0-0" <(dpkg-deb -f "$deb" Depends) || fail "Depends does not name libsdl2-2.0-0"

step "unpack into a temporary root"
dest="$work/root"
dpkg-deb -x "$deb" "$dest"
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
[ "$out" = "murkhollow $version" ] || fail "--version said '$out'"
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
appstreamcli validate --no-net "$data/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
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
