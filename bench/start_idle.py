#!/usr/bin/env python3
"""Start-up and idle cost of the real game, of one build or of two side by side: starts tesmo on
its own Xvfb, times how long its window takes to show, gives the window the focus as a desktop
does, counts the wake-ups (context switches of all its threads) in seconds of idle, then sends
SIGTERM and takes the CPU time of the whole process from the kernel's accounting. Several runs,
alternating which build goes first, then the medians and, for two builds, the ratios.

    bench/start_idle.py [--runs N] [--idle S] [path/to/tesmo [path/to/other/tesmo]]
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from tesmo_e2e import start_xvfb  # noqa: E402

# What the program does once its window has the focus (the first activation) is not idle.
SETTLE = 0.5


def wakeups(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def measure(tesmo, env, work, idle):
    """One run: seconds to the window, wake-ups in the idle, CPU seconds of the whole run."""
    config = tempfile.mkdtemp(dir=work)
    started = time.monotonic()
    game = subprocess.Popen([tesmo], env=dict(env, XDG_CONFIG_HOME=config),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid),
                                "--name", "^Tesmo$"], env=env, capture_output=True).stdout.split()
        if found:
            break
        if time.monotonic() - started > 60:
            game.kill()
            sys.exit("the window did not show within 60 s")
        time.sleep(0.005)
    shown = time.monotonic() - started
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=env, check=True)
    time.sleep(SETTLE)
    before = wakeups(game.pid)
    time.sleep(idle)
    woken = wakeups(game.pid) - before
    game.send_signal(signal.SIGTERM)
    _, status, usage = os.wait4(game.pid, 0)
    if status != 0:
        sys.exit(f"{tesmo} ended with status {status}")
    return shown, woken, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--idle", type=float, default=2)
    parser.add_argument("builds", nargs="*", default=["build/bin/tesmo"])
    args = parser.parse_args()
    if len(args.builds) > 2 or not all(os.access(b, os.X_OK) for b in args.builds):
        parser.error("give one or two executables")

    work = tempfile.mkdtemp(prefix="tesmo-bench-")
    xvfb, display = start_xvfb(1024, 768)
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        results = {build: [] for build in args.builds}
        for run in range(args.runs):
            order = args.builds[::-1] if run % 2 else args.builds
            for build in order:
                results[build].append(measure(build, env, work, args.idle))
    finally:
        xvfb.terminate()
        xvfb.wait()

    print(f"median of {args.runs} runs (min-max), wake-ups in {args.idle:g} s of idle:")
    medians = {}
    for build, rows in results.items():
        columns = list(zip(*rows))
        medians[build] = [statistics.median(c) for c in columns]
        shown, woken, cpu = columns
        print(f"  {build}: window shown {medians[build][0] * 1000:.0f} ms "
              f"({min(shown) * 1000:.0f}-{max(shown) * 1000:.0f}), "
              f"wake-ups {medians[build][1]:g} ({min(woken)}-{max(woken)}), "
              f"CPU of the whole run {medians[build][2] * 1000:.0f} ms "
              f"({min(cpu) * 1000:.0f}-{max(cpu) * 1000:.0f})")
    if len(args.builds) == 2:
        first, second = (results[b] for b in args.builds)
        shown = statistics.median(a[0] / b[0] for a, b in zip(first, second))
        cpu = statistics.median(a[2] / b[2] for a, b in zip(first, second))
        print(f"  first / second, run by run: window shown {shown:.2f}, CPU {cpu:.2f}")


if __name__ == "__main__":
    main()
