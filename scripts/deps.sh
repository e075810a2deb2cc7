#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs to build, run and test, if any is
# missing. Safe to run again: it does nothing when everything is there.
set -euo pipefail

# clang, its sanitizer runtimes and llvm-symbolizer (llvm-14) serve
# scripts/sanitize.sh and the fuzzer; clang-format scripts/format-check.sh;
# ccache keeps the second build short; ninja-build builds new build folders
# (scripts/buildenv.sh).
# libxcb-damage0-dev builds bench_startup, libxcb-xtest0-dev bench_latency; xvfb runs them.
# qt6-wayland and weston serve scripts/weston-check.sh (the game on Wayland).
# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease);
# qt6-translations-l10n has Qt's own, loaded beside ours.
# dpkg-dev, debhelper and devscripts build the Debian packages (debian/,
# scripts/source-package.sh); reprotest, faketime, sudo (its build as another
# user), locales-all (its other locale), disorderfs (the order of files, see
# the README) and diffoscope-minimal (what differs) build them again under
# varied conditions; the tools after them check the packages
# (scripts/package-check.sh); reuse checks every file's licence.
packages=(cmake g++ make ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsdl2-dev libbenchmark-dev fonts-dejavu-core
  clang clang-format libclang-rt-14-dev llvm-14 ccache libxcb-damage0-dev libxcb-xtest0-dev xvfb qt6-wayland weston
  dpkg-dev debhelper devscripts reprotest faketime sudo locales-all diffoscope-minimal disorderfs
  lintian desktop-file-utils appstream appstream-util shared-mime-info file man-db reuse)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet.
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}" \
  || { $sudo apt-get update -q && $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"; }
