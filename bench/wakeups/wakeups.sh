#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How often the game wakes up while the player does nothing, which a
# laptop's battery pays for: every thread's context switches (voluntary and
# involuntary, from /proc/<pid>/task/*/status) over a quiet spell in each
# state: the start screen, the result screen after a completed level (the
# level's best run, recorded in-process by bench_wakeups_run, watched to its
# end), a level played with no key pressed (ghosts may catch the player
# meanwhile, each catch a sound), the same paused, and a level whose ghosts
# are walled in, played with no key pressed: the game timer's ticks alone.
# The involuntary switches are counted in, and shown apart: they grow with
# the machine's load (a thread preempted), not with what the game does. Prints a table per state, each thread and the
# total in wake-ups per second, then the totals side by side. Threads that
# start or end meanwhile are marked so.
#
#   bench/wakeups/wakeups.sh [seconds per state] [build folder]
#   bench/wakeups/wakeups.sh 20
#
# The game runs on Xvfb under openbox with a home of its own, through SDL's
# dummy audio driver unless SDL_AUDIODRIVER names another (its audio thread
# wakes for every buffer as a real device's does). MURKHOLLOW=<program> runs
# another build of the game (an older one, to compare) on this build's
# levels; WAKEUPS_SHOTS=<folder> keeps a screenshot of each state there.
set -euo pipefail
seconds="${1:-20}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${2:-$root/build}" && pwd)"
game="${MURKHOLLOW:-$build/murkhollow}"
for tool in xvfb-run xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "wakeups: $tool is missing (apt-get install xvfb xdotool openbox)" >&2; exit 2; }
done
[[ -x "$build/bench_wakeups_run" ]] || { echo "wakeups: $build/bench_wakeups_run is not built" >&2; exit 2; }

# Lines "tid<TAB>switches<TAB>involuntary ones<TAB>name" for every thread of
# the process.
snapshot() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v tid="${task##*/}" -v name="$(cat "$task/comm" 2>/dev/null)" \
      '/^voluntary_ctxt_switches:/ { v = $2 } /^nonvoluntary_ctxt_switches:/ { n = $2 }
       END { printf "%s\t%d\t%d\t%s\n", tid, v + n, n, name }' \
      "$task/status" 2>/dev/null || true
  done
}

# measure <pid> <state>: the table of one state; its total goes to $totals.
# The threads are looked at twice a second, so one that ends meanwhile (SDL's
# audio thread when the device closes) counts up to its last look.
totals=()
measure() {
  local samples="" end
  samples+="$(snapshot "$1" | sed 's/^/0\t/')"$'\n'
  end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    sleep 0.5
    samples+="$(snapshot "$1" | sed 's/^/1\t/')"$'\n'
  done
  [[ -n "${WAKEUPS_SHOTS:-}" ]] && import -window root "$WAKEUPS_SHOTS/${2// /-}.png"
  local table
  table="$(awk -F'\t' -v s="$seconds" '
    NF < 5 { next }
    $1 == 0 { first[$2] = $3; firstN[$2] = $4; name[$2] = $5; order[++n] = $2; next }
    { last[$2] = $3; lastN[$2] = $4; name[$2] = $5
      if (!($2 in first) && !($2 in born)) { born[$2] = 1; order[++n] = $2 } }
    END {
      for (i = 1; i <= n; ++i) {
        t = order[i]
        d = (t in last ? last[t] : first[t]) - (t in first ? first[t] : 0)
        dn = (t in last ? lastN[t] : firstN[t]) - (t in first ? firstN[t] : 0)
        total += d; totalN += dn
        printf "  %-8s %-18s %10.2f %12.2f%s\n", t, name[t], d / s, dn / s, (t in born ? "  (started)" : "")
      }
      printf "  %-27s %10.2f %12.2f\n", "total", total / s, totalN / s
    }' <<<"$samples")"
  # A thread that ends is kept by its last look: which ones ended is seen
  # by comparing with the last look alone.
  local alive
  alive="$(snapshot "$1" | cut -f1)"
  table="$(awk -v alive="$alive" 'BEGIN { split(alive, a, "\n"); for (i in a) up[a[i]] = 1 }
    $1 != "total" && !($1 in up) && $1 ~ /^[0-9]+$/ { $0 = $0 "  (ended)" } { print }' <<<"$table")"
  printf '%s, %d s (per second)\n  %-8s %-18s %10s %12s\n%s\n\n' "$2" "$seconds" tid thread wake-ups involuntary \
    "$table"
  totals+=("$2|$(tail -n 1 <<<"$table" | awk '{ print $2 }')")
}

# Waits up to $2 seconds for a window whose name matches $1.
window_named() {
  local end=$((SECONDS + $2))
  while ((SECONDS < end)); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.25
  done
  echo "wakeups: no window named '$1' came" >&2
  return 1
}

run() {
  export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
  HOME="$(mktemp -d)"
  XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  local levels=("$build/Resources/Levels/"*.mzl) level run_ms
  level="${levels[0]}"
  run_ms="$("$build/bench_wakeups_run" "$level" 2>/dev/null)"
  echo "$(basename "$game") on $(basename "$level") (its best run: $run_ms ms), SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
  echo

  "$game" >"$HOME/game.log" 2>&1 &
  local pid=$! window chooser
  window="$(window_named '^Murkhollow 2$' 20)"
  sleep 3 # the pictures are decoded after the first frame
  xdotool key --window "$window" Escape # How to play, shown at a first start
  sleep 2
  measure "$pid" "start screen"

  # File > Start Game, the first level, Watch: the run plays to its end, and
  # the completion sound with it. The chooser is as wide as its list needs;
  # its buttons stand 11 pixels from its right edge, Watch 104 to 137 down.
  xdotool key --window "$window" alt+f
  sleep 0.5
  xdotool key s
  chooser="$(window_named '^Select a Level$' 10)"
  local width
  width="$(xdotool getwindowgeometry --shell "$chooser" | sed -n 's/^WIDTH=//p')"
  # A click on the list (its first row is a pack's heading, which cannot
  # be picked), then the level's name typed: the list picks the row that
  # starts so.
  xdotool mousemove --window "$chooser" 40 20 click 1
  sleep 0.3
  xdotool type --delay 50 "$(basename "$level" | cut -c1-4)"
  sleep 0.3
  xdotool mousemove --window "$chooser" $((width - 56)) 120 click 1
  window_named ' 0 bones left' $((run_ms / 1000 + 20)) >/dev/null
  sleep 6 # the completion sound (3 s at most), then the device's 2 s of silence
  measure "$pid" "result screen"

  xdotool key --window "$window" r # the same level again, played at once
  sleep 6                           # its start sound, then 2 s of silence
  measure "$pid" "playing, no key pressed"

  xdotool key --window "$window" p
  sleep 3 # P's footstep, then 2 s of silence
  measure "$pid" "paused"
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  "$build/bench_wakeups_run" --walled-in "$HOME/Walled In.mzl" 2>/dev/null
  "$game" "$HOME/Walled In.mzl" >>"$HOME/game.log" 2>&1 &
  pid=$!
  window_named '^Murkhollow 2' 20 >/dev/null
  sleep 6 # its start sound, then 2 s of silence
  measure "$pid" "ghosts walled in, no key"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  echo "totals (wake-ups per second of the whole process)"
  local line
  for line in "${totals[@]}"; do
    printf '  %-27s %10s\n' "${line%%|*}" "${line##*|}"
  done
  rm -rf "$HOME"
}

if [[ "${WAKEUPS_INSIDE:-}" == 1 ]]; then
  run
else
  WAKEUPS_INSIDE=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$seconds" "$build"
fi
