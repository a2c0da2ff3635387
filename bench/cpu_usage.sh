#!/usr/bin/env bash
# CPU use of the real game while a game runs: starts tesmo under its own Xvfb, presses Start,
# lets the game run and reports the share of one core the process used.
#   bench/cpu_usage.sh [path/to/tesmo] [seconds]
set -euo pipefail
tesmo=${1:-build/bin/tesmo}
seconds=${2:-20}

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

XDG_CONFIG_HOME="$work/config" "$tesmo" >/dev/null 2>&1 &
game=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Tesmo$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }

# Start sits at the top of the right panel's buttons, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 405))
xdotool mousemove --window "$window" 360 $((menu + 304)) click 1

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
awk -v used=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
  'BEGIN { printf "tesmo used %.2f%% of one core over %d s of play\n", 100 * used / hz / s, s }'
