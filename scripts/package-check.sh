#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of this commit as a distribution would, and
# checks them:
#   - the source package (scripts/source-package.sh), built with
#     `dpkg-buildpackage -us -uc` from another folder, under umask 077, another
#     time zone and another locale, its tests run (dh_auto_test);
#   - reprotest builds the same source twice more, varying the build path,
#     the time, the umask, the locale, the time zone, the user and group, the
#     environment, HOME, PATH, the kernel's name, ASLR and the CPUs (all its
#     variations but the order of files in folders, which needs FUSE, and the
#     host and domain name, which need namespaces);
#     its two builds must give the same packages, and so must the first build
#     above and reprotest's first, which differ in umask (077 and 022), path,
#     locale and time zone;
#   - lintian (pedantic) on the .changes: no error and no warning;
#   - no file of the packages, debug information included, names a build
#     folder, and every folder of the package is 0755, every file 0644 or 0755;
#   - the package unpacked into a temporary root, its program run from there
#     without a display (--version, --help, and a shipped level started from
#     the command line); its desktop entry, AppStream data, file type and
#     icons validated;
#   - the same level started from a `cmake --install` tree in a temporary
#     prefix, installed under umask 077.
#
#   scripts/package-check.sh        (the packages land in build/deb as well)
#
# MURK_JOBS limits the compile jobs of each build (default: every core).
# reprotest's build as another user needs a second user: as root, the check
# adds the system user murkbuild when it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }
step() { echo "== $*"; }
"$root/scripts/deps.sh"
jobs="${MURK_JOBS:-$(nproc)}"

step "source package"
dsc="$("$root/scripts/source-package.sh" "$work/source")"
ls -l "$work/source" | grep -E '\.(dsc|tar\.[a-z]+)$'
# The upstream tarball of one commit repeats byte for byte.
orig="$(ls "$work/source/"*.orig.tar.gz)"
"$root/scripts/source-package.sh" "$work/source-again" >/dev/null
cmp "$orig" "$work/source-again/$(basename "$orig")" || fail "two tarballs of one commit differ"
rm -rf "$work/source-again" "$work/source/"*/

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
upstream="${version%-*}"
arch="$(dpkg --print-architecture)"

step "dpkg-buildpackage -us -uc: another folder, umask 077, TZ and locale of elsewhere"
start=$SECONDS
first="$work/a/deeper/folder"
mkdir -p "$first"
(cd "$first" && dpkg-source -x "$dsc" murkhollow >/dev/null)
(
  umask 077
  cd "$first/murkhollow"
  TZ=NST+03:30 LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 DEB_BUILD_OPTIONS="parallel=$jobs" \
    dpkg-buildpackage -us -uc >"$work/a.log" 2>&1
) || { tail -n 60 "$work/a.log" >&2; fail "dpkg-buildpackage failed"; }
grep -E "tests passed|tests failed" "$work/a.log" || fail "the package build ran no tests"
echo "built in $((SECONDS - start)) s"
changes="$first/murkhollow_${version}_$arch.changes"
deb="$first/murkhollow_${version}_$arch.deb"
dbgsym="$first/murkhollow-dbgsym_${version}_$arch.deb"
for f in "$changes" "$deb" "$dbgsym"; do [ -f "$f" ] || fail "no $(basename "$f")"; done
mkdir -p "$root/build/deb" && cp "$deb" "$dbgsym" "$root/build/deb/"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends

step "reprotest: build path, time, umask, locales, time zone, user and group, environment, HOME, PATH, kernel, ASLR, CPUs"
start=$SECONDS
if ! id -u murkbuild >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin murkbuild
  else
    fail "reprotest builds as a second user: as root, run useradd --system --user-group murkbuild"
  fi
fi
# reprotest calls `sudo -h localhost ...`, which Debian 12's sudo refuses ("a
# remote host may only be specified when listing privileges"); the host is
# this one anyway.
mkdir -p "$work/bin"
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
if [ "$1" = -h ] && [ "$2" = localhost ]; then shift 2; fi
exec /usr/bin/sudo "$@"
EOF
chmod +x "$work/bin/sudo"
# The tests ran in the build above; here only the packages count. A time
# well ahead, as reprotest otherwise picks the real time half of the runs.
# reprotest pins a build that does not vary the number of CPUs to
# --min-cpus of them, one unless told: as many as the build has jobs.
(cd "$work/source" && PATH="$work/bin:$PATH" DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
  reprotest --verbosity 1 --store-dir "$work/reprotest" --min-cpus="$jobs" \
    --variations=-all,+build_path,+time,+umask,+locales,+timezone,+user_group,+environment,+home,+exec_path,+kernel,+aslr,+num_cpus \
    --vary=time.faketimes+=+213days+7hours+13minutes --vary=user_group.available+=murkbuild:murkbuild \
    "$dsc" -- null >"$work/reprotest.log" 2>&1) || status=$?
grep -E "^INFO:reprotest:build \"|^INFO:reprotest.build:|^Reproduction" "$work/reprotest.log" || true
if [ "${status:-0}" -ne 0 ]; then
  tail -n 80 "$work/reprotest.log" >&2
  fail "reprotest: the builds differ or failed (status $status)"
fi
unset status
echo "reprotest: identical packages in $((SECONDS - start)) s"
for f in "$deb" "$dbgsym"; do
  cmp "$f" "$work/reprotest/control/source-root/$(basename "$f")" \
    || fail "$(basename "$f") under umask 077 differs from reprotest's build under umask 022"
done
echo "reproducible: every build gave $(sha256sum "$deb" | cut -c1-16)..."

step "lintian"
# Pedantic, with the informational tags: any warning, and any hardening tag
# of whatever level, fails the check.
lintian --pedantic --display-info --fail-on error,warning "$changes" | tee "$work/lintian.log" || fail "lintian reports problems"
if grep -E "hardening" "$work/lintian.log"; then fail "lintian names a hardening problem"; fi
grep -q "libsdl2-2.0-0 (>= " <(dpkg-deb -f "$deb" Recommends) || fail "Recommends does not name libsdl2-2.0-0 with a floor"

step "unpack into a temporary root"
dest="$work/root"
dpkg-deb -x "$deb" "$dest"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
for tree in "$dest" "$work/dbgsym"; do
  if grep -rlaF -e "$work/" -e "$root/" "$tree"; then fail "the files above name a folder the package was built in"; fi
done
# Modes as Debian wants them, whatever the umask of the build.
if dpkg-deb -c "$deb" | awk '{print $1}' | grep -vxE 'drwxr-xr-x|-rw-r--r--|-rwxr-xr-x'; then
  fail "the package has files or folders of other modes than 0755 and 0644"
fi
bin="$dest/usr/games/murkhollow" # Debian's place for games
data="$dest/usr/share"
app_id="$(basename "$(ls "$data"/applications/*.desktop)" .desktop)"
[ -x "$bin" ] || fail "no usr/games/murkhollow"
ls "$data/murkhollow/Resources/Levels/"*.mzl >/dev/null || fail "no shipped levels"
# Only the system's libraries: a library search path of its own would be
# searched first at every start, and $ORIGIN there means /usr/games.
if readelf -d "$bin" | grep -E "RPATH|RUNPATH"; then fail "the program carries a library search path"; fi
# Every release of debian/changelog, in the AppStream data and the changelog.
for v in $(dpkg-parsechangelog -l "$root/debian/changelog" --all -S Version | sed 's/-[^-]*$//' | uniq); do
  grep -q "<release version=\"$v\"" "$data/metainfo/$app_id.metainfo.xml" || fail "no AppStream release $v"
  zgrep -q "^$v (" "$data/doc/murkhollow/changelog.gz" || fail "no $v in the changelog"
done

step "the unpacked program, without a display"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version)"
[ "$(head -n 1 <<<"$out")" = "murkhollow $upstream" ] || fail "--version said '$out'"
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

step "cmake --install into a temporary prefix, under umask 077"
# The package build's tree; it installs the program into games/, as Debian
# has it.
prefix="$work/prefix"
(umask 077 && cmake --install "$first/murkhollow/obj-"* --prefix "$prefix" >/dev/null)
for f in games/murkhollow "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         share/mime/packages/murkhollow.xml "share/icons/hicolor/256x256/apps/$app_id.png" \
         share/man/man6/murkhollow.6.gz share/murkhollow/Resources/Pictures/Interface/Game.ico \
         share/doc/murkhollow/copyright share/doc/murkhollow/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
[ ! -e "$prefix/Resources" ] || fail "the install put Resources at the prefix root"
if find "$prefix" -type d ! -perm 0755 | grep .; then fail "the install made the folders above without 0755"; fi
# The installed program finds its tree under ../share/murkhollow.
bin="$prefix/games/murkhollow"
play "$prefix/share/murkhollow/Resources/Levels/$(basename "$level")" "$work/installed.raw"
[ -s "$work/installed.raw" ] || { cat "$work/play.log" >&2; fail "the installed program did not start the level"; }
echo "installed copy: level started"

step "desktop entry, AppStream data, file type, icons"
desktop-file-validate "$data/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -q '^Exec=murkhollow %f$' "$data/applications/$app_id.desktop" || fail "desktop entry does not pass the file"
appstreamcli validate --no-net --pedantic "$data/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
appstream-util validate-relax --nonet "$data/metainfo/$app_id.metainfo.xml" || fail "appstream-util validate-relax"
grep -q '<content_attribute id="violence-cartoon">mild<' "$data/metainfo/$app_id.metainfo.xml" \
  || fail "the AppStream data does not rate the ghosts' catches"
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
man --warnings -E UTF-8 -l -Tutf8 -Z "$data/man/man6/murkhollow.6.gz" 2>&1 >/dev/null | tee "$work/man.log"
[ ! -s "$work/man.log" ] || fail "man --warnings complains about the manual page"
echo "package-check: all good"
