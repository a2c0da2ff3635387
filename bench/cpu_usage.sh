#!/usr/bin/env bash
# CPU use of the real game while a game runs, and of the X server that shows it: starts tesmo
# under its own Xvfb, presses Start, lets the game run and reports the share of one core each
# process used. Several runs, then the median. Given a second build (an earlier commit's, say),
# measures it in the same runs, alternating which goes first, and gives the ratio: machines
# differ too much for absolute figures to compare between them.
#   bench/cpu_usage.sh [--runs N] [--seconds S] [--space] [path/to/tesmo [path/to/other/tesmo]]
# --space holds Space (fast fall) while measuring; the pieces pile up at the left edge, so keep
# S at 6 or less, or the game ends before the measuring does.
set -euo pipefail

runs=5
seconds=20
space=false
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --space) space=true; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
builds=("${1:-build/bin/tesmo}")
[ $# -ge 2 ] && builds+=("$2")
for build in "${builds[@]}"; do
  [ -x "$build" ] || { echo "no executable at $build" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=
game=
stop_processes() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  game=
  xvfb=
  return 0
}
cleanup() {
  stop_processes
  rm -rf "$work"
}
trap cleanup EXIT

# Nanoseconds on a CPU so far, all threads of the process together (the clock ticks of
# /proc/PID/stat are too coarse for a game that uses little).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d\n", ns }'; }

# One run of the given build; sets game_pct and x_pct. Fails when the game or its X server did
# not last the whole run (another program may kill X servers it did not start).
measure() {
  local build=$1
  rm -rf "$work/config" "$work/display"
  # Without -noreset the server resets when its last client leaves, which can drop a program
  # that connects just after xdotool has left.
  Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"

  XDG_CONFIG_HOME="$work/config" "$build" >/dev/null 2>&1 &
  game=$!
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Tesmo$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window of $build did not appear" >&2; exit 1; }

  # Start sits at the top of the right panel's buttons, below the menu bar.
  local WIDTH HEIGHT X Y SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu=$((HEIGHT - 405))
  xdotool mousemove --window "$window" 360 $((menu + 304)) click 1
  sleep 0.5  # the window's first paints after Start are not play
  if $space; then
    xdotool keydown --window "$window" space
  fi

  local game_before x_before game_after x_after
  game_before=$(cpu_ns "$game")
  x_before=$(cpu_ns "$xvfb")
  sleep "$seconds"
  if ! kill -0 "$game" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null; then
    stop_processes
    return 1
  fi
  game_after=$(cpu_ns "$game")
  x_after=$(cpu_ns "$xvfb")
  if $space; then
    xdotool keyup --window "$window" space
  fi
  stop_processes
  percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'; }
  game_pct=$(percent $((game_after - game_before)))
  x_pct=$(percent $((x_after - x_before)))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((run = 1; run <= runs; ++run)); do
  order=("${!builds[@]}")
  # The second build goes first in every other run, so that a drift of the machine hits both.
  [ ${#builds[@]} -eq 2 ] && [ $((run % 2)) -eq 0 ] && order=(1 0)
  line="run $run:"
  for i in "${order[@]}"; do
    for attempt in 1 2 3; do
      measure "${builds[$i]}" && break
      echo "run $run: ${builds[$i]} or its X server ended early, measuring again" >&2
      [ "$attempt" -lt 3 ] || exit 1
    done
    echo "$game_pct" >>"$work/game$i"
    echo "$x_pct" >>"$work/x$i"
    line+="  ${builds[$i]} ${game_pct}% (X ${x_pct}%)"
  done
  echo "$line"
done

mode="at the start speed"
$space && mode="with Space held"
echo "median of $runs runs of $seconds s $mode, share of one core:"
for i in "${!builds[@]}"; do
  game_median[i]=$(median <"$work/game$i")
  x_median[i]=$(median <"$work/x$i")
  echo "  ${builds[$i]}: game ${game_median[i]}%, X server ${x_median[i]}%"
done
if [ ${#builds[@]} -eq 2 ]; then
  awk -v g0="${game_median[0]}" -v g1="${game_median[1]}" -v x0="${x_median[0]}" \
    -v x1="${x_median[1]}" 'BEGIN {
      printf "  first / second: game %s, X server %s\n",
        (g1 > 0 ? sprintf("%.2f", g0 / g1) : "n/a"), (x1 > 0 ? sprintf("%.2f", x0 / x1) : "n/a")
    }'
fi
