#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/murkhollow" "$@"
