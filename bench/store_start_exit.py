#!/usr/bin/env python3
"""Start and exit times of the real game with a normal store and with hostile ones: starts tesmo
on its own Xvfb with each store, times how long its window takes to show, then sends SIGTERM
(which leaves as Game > Exit does, saving the store) and times how long the program takes to end.

    bench/store_start_exit.py [path/to/tesmo] [runs per store]
"""

import fcntl
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from tesmo_e2e import (PROGRAM_KEY, STORE_HEADER as HEADER, score_lines,  # noqa: E402
                       start_xvfb)


def text(lines):
    return "\n".join([HEADER, ""] + lines) + "\n"


def normal(path):
    write(path, text(score_lines(10)))


def deep(path):
    write(path, text(score_lines(10) + ["", f"[{PROGRAM_KEY}" + "\\k" * 100000 + "]"]))


def values(count):
    def make(path):
        write(path, text(score_lines(10) + ["", f"[{PROGRAM_KEY}\\Many]"] +
                         [f'"Value{i}"=dword:00000001' for i in range(count)]))
    return make


def many_scores(path):
    write(path, text(score_lines(10000)))


def sparse(path):
    normal(path)
    os.truncate(path, 2 << 30)


def linked(path):
    target = os.path.join(os.path.dirname(path), "..", "..", "dotfiles", "tesmo.reg")
    normal(target)
    os.symlink(os.path.join("..", "..", "dotfiles", "tesmo.reg"), path)


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(content)


SHAPES = [
    ("normal store", normal, False),
    ("one key 100,000 levels deep (200 KB)", deep, False),
    ("100,000 values in one key (1.8 MB)", values(100000), False),
    ("20,000 values in one key (0.5 MB)", values(20000), False),
    ("10,000 score entries (0.5 MB)", many_scores, False),
    ("2 GB sparse file", sparse, False),
    ("store is a symlink into dotfiles", linked, False),
    ("another process holds the lock", normal, True),
]


def run(tesmo, env, make, hold_lock, work):
    home = tempfile.mkdtemp(dir=work)
    config = os.path.join(home, "config")
    store = os.path.join(config, "Quenlar", "registry.reg")
    os.makedirs(os.path.dirname(store))
    make(store)
    lock = None
    if hold_lock:
        lock = open(store + ".lock", "w")
        fcntl.flock(lock, fcntl.LOCK_EX)
    try:
        started = time.monotonic()
        game = subprocess.Popen([tesmo], env=dict(env, XDG_CONFIG_HOME=config),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid),
                                  "--name", "^Tesmo$"], env=env, capture_output=True).stdout:
            if time.monotonic() - started > 120:
                raise RuntimeError("the window did not show within 120 s")
            time.sleep(0.01)
        shown = time.monotonic() - started
        leaving = time.monotonic()
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=120)
        return shown, time.monotonic() - leaving
    finally:
        if lock:
            lock.close()
        shutil.rmtree(home, ignore_errors=True)


def main():
    tesmo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/tesmo")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    work = tempfile.mkdtemp(prefix="tesmo-bench-")
    xvfb, display = start_xvfb(1024, 768)
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        print(f"{'store':40} {'start (s)':>10} {'exit (s)':>10}   median of {runs}")
        for title, make, hold_lock in SHAPES:
            times = [run(tesmo, env, make, hold_lock, work) for _ in range(runs)]
            print(f"{title:40} {statistics.median(t[0] for t in times):10.2f} "
                  f"{statistics.median(t[1] for t in times):10.2f}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
