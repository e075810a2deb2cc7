#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layers' includes in a source tree (default: this checkout):
#   - no include climbs out of its folder ("../x.h"): the build's per-library
#     include roots cannot see through those;
#   - no folder includes a layer above it or beside it. The layers, lowest
#     first: platform < state < dialogs < game, designer < app.
# Prints each offending line as file:line: text and exits 1 if any.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# folder -> the folders it must not include
declare -A forbidden=(
  [platform]="state dialogs game designer app"
  [state]="dialogs game designer app"
  [dialogs]="game designer app"
  [game]="designer app"
  [designer]="game app"
)
status=0
report() {
  # grep's own output is the report; its status says whether there was any.
  if grep -rnE --include='*.h' --include='*.cpp' "$@"; then
    status=1
  fi
}
dirs=()
for d in app platform state dialogs game designer tests bench fuzz Resources; do
  [ -d "$d" ] && dirs+=("$d")
done
if [ ${#dirs[@]} -gt 0 ]; then
  report '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' "${dirs[@]}"
fi
# One grep per folder, the layers it must not include as alternatives.
for folder in "${!forbidden[@]}"; do
  [ -d "$folder" ] || continue
  above="${forbidden[$folder]}"
  report "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${above// /|})/" "$folder"
done
if [ $status -ne 0 ]; then
  echo "check-includes: the lines above break the layers (see ARCHITECTURE.md)" >&2
fi
exit $status
