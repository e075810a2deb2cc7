#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the game, its Resources tree, tests and benchmarks into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
# With paths made relative to the checkout, a second checkout on the same
# machine (a CI clone, a work tree) reuses the objects of the first.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
