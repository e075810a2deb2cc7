#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file the project's two-line SPDX header when it has none:
# C++ sources and headers, CMake files and shell scripts (after the #! line).
# Safe to run again: a file that names its licence already is left alone.
#
#   scripts/spdx-headers.sh          # the whole checkout
#   scripts/spdx-headers.sh FILE...  # just these
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# Split, so that licence scanners do not read these lines as this file's own.
tag="SPDX"
copyright="$tag-FileCopyrightText: 2026 the Murkhollow 2 developers"
licence="$tag-License-Identifier: GPL-3.0-or-later"

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files --cached --others --exclude-standard \
    '*.cpp' '*.h' '*.h.in' 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '.ci/run' | sort)
fi

added=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  grep -q "$tag-License-Identifier:" "$f" && continue
  case "$f" in
    *.cpp | *.h | *.h.in) mark="//" ;;
    *) mark="#" ;;
  esac
  tmp="$(mktemp "$f.XXXXXX")"
  if head -n1 "$f" | grep -q '^#!'; then
    { head -n1 "$f"; printf '%s %s\n%s %s\n' "$mark" "$copyright" "$mark" "$licence"; tail -n +2 "$f"; } >"$tmp"
  else
    { printf '%s %s\n%s %s\n\n' "$mark" "$copyright" "$mark" "$licence"; cat "$f"; } >"$tmp"
  fi
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  added=$((added + 1))
done
echo "spdx-headers: $added file(s) given a header"
