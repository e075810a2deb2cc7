#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game on Wayland: starts a headless Weston compositor, starts the
# game on it playing a level from its command line, checks that it keeps
# drawing frames (the game's tick commits a new frame four times a second)
# in a full-screen window,
# then ends it with SIGTERM as a desktop would and checks it ended cleanly.
# Needs weston and qt6-wayland (scripts/deps.sh installs them) and a build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
game="$build/murkhollow"
level="${1:-$(ls "$build"/Resources/Levels/*.mzl | head -n 1)}"
[ -x "$game" ] || { echo "weston-check: no game at $game (run ./scripts/build.sh)" >&2; exit 2; }
command -v weston >/dev/null || { echo "weston-check: weston is not installed (run ./scripts/deps.sh)" >&2; exit 2; }

work="$(mktemp -d)"
chmod 700 "$work"
weston_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work"
socket=murk-check
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=800 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  sleep 0.1
done
[ -S "$work/$socket" ] || { echo "weston-check: weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }

# WAYLAND_DEBUG traces every request the game makes; each frame the game
# draws ends in a wl_surface commit.
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
  HOME="$work" XDG_CONFIG_HOME="$work/config" "$game" "$level" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 4
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "weston-check: the game ended by itself:" >&2
  tail -n 20 "$work/game.log" >&2
  exit 1
fi
before=$(grep -c 'wl_surface@[0-9]*\.commit()' "$work/game.log" || true)
sleep 2
after=$(grep -c 'wl_surface@[0-9]*\.commit()' "$work/game.log" || true)
frames=$((after - before))
echo "weston-check: the game committed $frames frames in 2 s of play"
if [ "$frames" -lt 4 ]; then
  echo "weston-check: the game is not drawing its ticks" >&2
  exit 1
fi
# The game window asks the compositor for full screen (its first start, no
# choice of a window kept).
if ! grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen' "$work/game.log"; then
  echo "weston-check: the game window did not ask for full screen" >&2
  exit 1
fi
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "weston-check: the game ended with status $status on SIGTERM" >&2
  exit 1
fi
echo "weston-check: started, played and quit on Wayland"
