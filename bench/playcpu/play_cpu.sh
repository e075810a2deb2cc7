#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's CPU while it is played, as a user's system monitor would show
# it: the program's user and system time from /proc over a run of play on
# Xvfb with a window manager, arrow keys pressed at random moments (and R,
# to play again should a ghost win). Prints per cent of one core.
#
#   bench/playcpu/play_cpu.sh [seconds] [WIDTHxHEIGHT] [build folder]
#   bench/playcpu/play_cpu.sh 60 3840x2160
set -euo pipefail
seconds="${1:-60}"
screen="${2:-1920x1080}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${3:-$root/build}"
for tool in xvfb-run xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "play_cpu: $tool is missing (apt-get install xvfb xdotool openbox)" >&2; exit 2; }
done
level="$(ls "$build/Resources/Levels/"*.mzl | sed -n 2p)"

run() {
  export HOME; HOME="$(mktemp -d)"
  openbox >/dev/null 2>&1 &
  sleep 1
  "$build/murkhollow" "$level" >/dev/null 2>&1 &
  local game=$!
  sleep 3 # start-up and the start jingle
  ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
  local hz before after end
  hz="$(getconf CLK_TCK)"
  before="$(ticks)"
  end=$((SECONDS + seconds))
  local keys=(Left Right Up Down Up Up)
  while ((SECONDS < end)); do
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
    ((RANDOM % 20 == 0)) && xdotool key r
    sleep "0.$((RANDOM % 4 + 1))"
  done
  after="$(ticks)"
  kill "$game"
  wait "$game" 2>/dev/null || true
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v scr="$screen" \
    'BEGIN { printf "%s: %.2f%% of one core over %d s (%d ticks of 1/%d s)\n", scr, 100 * t / hz / s, s, t, hz }'
}
if [[ "${PLAY_CPU_INSIDE:-}" == 1 ]]; then
  run
else
  PLAY_CPU_INSIDE=1 xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$seconds" "$screen" "$build"
fi
