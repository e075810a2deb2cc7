#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the checkout is laid out as .clang-format says;
# changes nothing. Lists each file that differs and fails if any does.
# To fix a file: clang-format -i FILE.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "format-check: clang-format is not installed (scripts/deps.sh)" >&2; exit 2; }
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
