#!/usr/bin/env python3
"""CPU use of the real game while a game runs, and of the X server that shows it: starts tesmo
with the end-to-end harness (its own Xvfb), presses Start, lets the game run and reports the
share of one core each process used. Several runs, then the median. Given a second build (an
earlier commit's, say), measures it in the same runs, alternating which goes first, and gives the
ratio: machines differ too much for absolute figures to compare between them.

    bench/cpu_usage.py [--runs N] [--seconds S] [--space] [--peer COMMAND] [--floor]
                       [path/to/tesmo [path/to/other/tesmo]]

--space holds Space (fast fall) while measuring; the pieces pile up at the left edge, so keep S at
6 or less, or the game ends before the measuring does. --peer adds another falling-block game,
measured in play in the same runs as wakeups.py measures it (--peer-start is where its new-game
button lies in its window), and gives each build's share as a fraction of the peer's. --floor adds
the floor that Qt itself sets for play at the start speed, the bare Qt window beside the first
build (tesmo_bare_window --play: a clock's label and a moving hexagon, each once a second), and
gives each build's share as a multiple of it.
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from tesmo_e2e import E2eError, Tesmo  # noqa: E402
from peer_game import add_peer_arguments  # noqa: E402
from wakeups import measure_peer  # noqa: E402

# The window's first paints after Start are not play.
SETTLE = 0.5
# Where the bare window is clicked, as a peer's new-game button is: its painted area.
FLOOR_CLICK = (150, 150)


def cpu_ns(pid):
    """Nanoseconds on a CPU so far, all threads of the process together (the clock ticks of
    /proc/PID/stat are too coarse for a game that uses little)."""
    total = 0
    task_dir = f"/proc/{pid}/task"
    for task in os.listdir(task_dir):
        with open(os.path.join(task_dir, task, "schedstat")) as stat:
            total += int(stat.read().split()[0])
    return total


def measure(build, seconds, space):
    """One run of build: the game's and the X server's share of one core, in percent."""
    with Tesmo(build) as tesmo:
        tesmo.start_game()
        time.sleep(SETTLE)
        if space:
            tesmo.xdotool("keydown", "--window", tesmo.window, "space")
        pids = (tesmo.program_pid, tesmo.x_server_pid)
        before = [cpu_ns(pid) for pid in pids]
        time.sleep(seconds)
        after = [cpu_ns(pid) for pid in pids]
        if space:
            tesmo.xdotool("keyup", "--window", tesmo.window, "space")
        tesmo.exit_by_menu()
    return [100 * (a - b) / 1e9 / seconds for a, b in zip(after, before)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--space", action="store_true")
    add_peer_arguments(parser)
    parser.add_argument("--floor", action="store_true",
                        help="measure the bare Qt window in play beside the first build")
    parser.add_argument("builds", nargs="*", default=["build/bin/tesmo"])
    args = parser.parse_args()
    if len(args.builds) > 2 or not all(os.access(b, os.X_OK) for b in args.builds):
        parser.error("give one or two executables")
    floor_command = None
    if args.floor:
        bare = os.path.join(os.path.dirname(os.path.abspath(args.builds[0])), "tesmo_bare_window")
        if not os.access(bare, os.X_OK):
            parser.error(f"no bare window at {bare}: build with -DTESMO_BENCH=ON")
        floor_command = f"{bare} --play"

    shares = {build: ([], []) for build in args.builds}
    peer_shares = []
    floor_shares = []
    for run in range(1, args.runs + 1):
        # The second build goes first in every other run, so that a drift of the machine hits
        # both.
        order = args.builds[::-1] if len(args.builds) == 2 and run % 2 == 0 else args.builds
        line = f"run {run}:"
        for build in order:
            for attempt in range(3):
                try:
                    game, x_server = measure(build, args.seconds, args.space)
                    break
                except (E2eError, FileNotFoundError) as error:
                    # Another program may kill X servers it did not start.
                    print(f"run {run}: {build}: {error}; measuring again", file=sys.stderr)
            else:
                sys.exit(1)
            shares[build][0].append(game)
            shares[build][1].append(x_server)
            line += f"  {build} {game:.3f}% (X {x_server:.3f}%)"
        if args.peer:
            peer_shares.append(measure_peer(args.peer, args.peer_start, args.seconds)[2])
            line += f"  {args.peer} {peer_shares[-1]:.3f}%"
        if floor_command:
            # A click in the painted area does nothing there.
            floor_shares.append(measure_peer(floor_command, FLOOR_CLICK, args.seconds)[2])
            line += f"  bare Qt window {floor_shares[-1]:.3f}%"
        print(line, flush=True)

    mode = "with Space held" if args.space else "at the start speed"
    print(f"median of {args.runs} runs of {args.seconds:g} s {mode}, share of one core:")
    medians = {}
    for build, (game, x_server) in shares.items():
        medians[build] = (statistics.median(game), statistics.median(x_server))
        print(f"  {build}: game {medians[build][0]:.3f}%, X server {medians[build][1]:.3f}%")
    if args.peer:
        peer = statistics.median(peer_shares)
        print(f"  {args.peer}: game {peer:.3f}%")
        for build in args.builds:
            print(f"  {build} / {args.peer}: game {medians[build][0] / peer:.3f}")
    if floor_command:
        floor = statistics.median(floor_shares)
        print(f"  bare Qt window in play: {floor:.3f}%")
        for build in args.builds:
            print(f"  {build} / bare Qt window: game {medians[build][0] / floor:.2f}")
    if len(args.builds) == 2:
        first, second = (medians[b] for b in args.builds)
        ratios = [f"{a / b:.2f}" if b > 0 else "n/a" for a, b in zip(first, second)]
        print(f"  first / second: game {ratios[0]}, X server {ratios[1]}")


if __name__ == "__main__":
    main()
