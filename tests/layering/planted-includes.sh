#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check run on small planted trees: each bad include must fail it
# and be named, and a clean tree must pass. $1 is scripts/check-includes.sh.
set -uo pipefail
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# plant <name> <file> <line> <expected status>
plant() {
  local name="$1" file="$2" line="$3" want="$4"
  rm -rf "$tmp/tree" && mkdir -p "$tmp/tree/game" "$tmp/tree/designer" "$tmp/tree/state"
  printf '#include "state/MurkMod.h"\n#include <vector>\n' >"$tmp/tree/game/Ok.cpp"
  if [ -n "$file" ]; then
    mkdir -p "$(dirname "$tmp/tree/$file")"
    printf '%s\n' "$line" >"$tmp/tree/$file"
  fi
  out="$("$check" "$tmp/tree" 2>&1)"
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL $name: exit $got, expected $want; output: $out"
    fails=$((fails + 1))
  elif [ "$want" -ne 0 ] && ! grep -q "^$file:1:" <<<"$out"; then
    echo "FAIL $name: the offending line is not named; output: $out"
    fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
}

plant "clean tree" "" "" 0
plant "relative include" game/GForm.cpp '#include "../designer/DForm.h"' 1
plant "relative include, spaced" designer/X.h '  #  include "../game/GForm.h"' 1
plant "game includes designer" game/GForm.cpp '#include "designer/DForm.h"' 1
plant "designer includes game" designer/DForm.cpp '#include "game/GForm.h"' 1
plant "state includes game" state/MurkMod.cpp '#include <game/Play.h>' 1
plant "game includes app" game/GForm.h '#include "app/AppWindows.h"' 1
plant "app may include both" app/Main.cpp '#include "game/GForm.h"' 0
plant "a comment is no include" game/Note.cpp '// see "../designer/DForm.h"' 0
exit $((fails > 0))
