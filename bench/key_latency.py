#!/usr/bin/python3
"""Key-to-screen latency of a move: Left or Right sent through XTest, the screen watched through
XDamage until the falling piece stands in another column, for

  tap   press and release sent together, as a quick tap or a remote desktop sends them
  held  the key released 100 ms after its press

of this build, of an earlier one and of a peer game in the same run, each on its own Xvfb.
A move is told from a fall by the columns of the window's coloured pixels: a move takes them out
of some columns of the screen and into others, a fall does not. A change that only adds or only
takes away (a piece coming into view, rows going), or that changes the count of coloured pixels
by more than a tenth (a piece settling), is left out and the sample taken again: a key pressed
while no piece can move would otherwise count the next piece's coming as its move. Tesmo is
watched on its board only; a peer game, whose layout the bench does not know, in its whole window.

    bench/key_latency.py [--samples N] [--before EXECUTABLE] [--peer COMMAND]
                         [--peer-start X,Y] [EXECUTABLE]

EXECUTABLE is a build's tesmo (build/bin/tesmo by default). Needs python3-xlib and python3-numpy,
Debian's python3 and an X server with the XTEST and DAMAGE extensions (Xvfb has both).
"""

import argparse
import os
import random
import select
import statistics
import sys
import time

import numpy
from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import damage, xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from peer_game import add_peer_arguments, peer_game  # noqa: E402
from tesmo_e2e import BOARD_AREA, E2eError, Tesmo  # noqa: E402

HOLD = 0.100
# A move not seen by then was blocked by a wall or a settled piece: taken again.
GIVE_UP = 1.5
# The first piece of a game falls into view within this time.
INTO_VIEW = 4.0
# A player's pace between two keys.
PAUSE = (0.2, 0.6)
SATURATED = 40  # spread of a pixel's channels that makes it coloured, not grey or text
# Coloured pixels that change columns in a move (a piece's side at least), more than the shading
# of a piece drawn between two rows moves; a move takes at least half of them out of columns and
# puts half into others, and keeps the count of coloured pixels within this share.
MOVED = 150
STEADY = 0.1
KINDS = ("tap", "held")


class Screen:
    """One program's window, or the part of it that shows the board, its keys through XTest and
    the screen's damage."""

    def __init__(self, display_name, window_id, board=None):
        self.display = xdisplay.Display(display_name)
        for extension in ("XTEST", "DAMAGE"):
            if not self.display.has_extension(extension):
                raise E2eError(f"the X server lacks {extension}")
        self.display.damage_query_version()
        root = self.display.screen().root
        window = self.display.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        origin = root.translate_coords(window, 0, 0)
        self.area = (origin.x, origin.y, geometry.width, geometry.height)
        if board:
            # The rest of the window changes too: a new piece in the preview takes coloured
            # pixels out of some columns and into others, as a move does.
            left, top, width, height = board
            self.area = (origin.x + left, origin.y + top, width, height)
        self.root = root
        # The root's damage counts whatever any window draws, GL children included.
        self.damage = root.damage_create(damage.DamageReportRawRectangles)
        self.keys = {name: self.display.keysym_to_keycode(XK.string_to_keysym(name))
                     for name in ("Left", "Right")}
        self.damage_event = self.display.extension_event.DamageNotify
        self.display.sync()

    def columns(self):
        """How many coloured pixels stand in each column of the window."""
        x, y, width, height = self.area
        raw = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        pixels = numpy.frombuffer(raw, dtype=numpy.uint8).reshape(height, width, 4)[:, :, :3]
        spread = pixels.max(axis=2).astype(numpy.int16) - pixels.min(axis=2)
        return (spread >= SATURATED).sum(axis=0)

    def drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def send(self, key, press):
        xtest.fake_input(self.display, X.KeyPress if press else X.KeyRelease, self.keys[key])
        self.display.flush()

    def move(self, key, hold):
        """Seconds from the key's press to the screen showing the move, "disturbed" when the
        picture changed otherwise, None when the move did not come."""
        self.drain()
        before = self.columns()
        pressed = time.perf_counter()
        self.send(key, True)
        release_at = pressed + hold
        if hold == 0:
            self.send(key, False)
            release_at = None
        outcome = None
        while outcome is None:
            now = time.perf_counter()
            if release_at is not None and now >= release_at:
                self.send(key, False)
                release_at = None
            if now - pressed >= GIVE_UP:
                break
            if not self.display.pending_events():
                until = min(pressed + GIVE_UP, release_at or pressed + GIVE_UP)
                select.select([self.display], [], [], max(until - now, 0))
            while outcome is None and self.display.pending_events():
                event = self.display.next_event()
                if event.type != self.damage_event:
                    continue
                seen = time.perf_counter()
                after = self.columns()
                change = after - before
                if numpy.abs(change).sum() >= MOVED:
                    into, out_of = change[change > 0].sum(), -change[change < 0].sum()
                    steady = abs(after.sum() - before.sum()) <= STEADY * before.sum()
                    moved = min(into, out_of) >= MOVED / 2
                    outcome = seen - pressed if steady and moved else "disturbed"
        if release_at is not None:
            time.sleep(max(release_at - time.perf_counter(), 0))
            self.send(key, False)
        return outcome

    def close(self):
        self.display.damage_destroy(self.damage)
        self.display.close()


def measure(screen, samples):
    """{kind: [latencies in ms]}: taps and held keys by turns, Left and Right by turns."""
    results = {kind: [] for kind in KINDS}
    blocked = disturbed = 0
    key = "Right"
    while min(len(v) for v in results.values()) < samples:
        kind = min(KINDS, key=lambda k: len(results[k]))
        outcome = screen.move(key, 0 if kind == "tap" else HOLD)
        key = "Left" if key == "Right" else "Right"
        if outcome is None:
            blocked += 1
        elif outcome == "disturbed":
            disturbed += 1
        else:
            results[kind].append(outcome * 1000)
        if blocked + disturbed > 4 * samples:
            raise E2eError(f"{blocked} moves blocked, {disturbed} disturbed: no steady play")
        time.sleep(random.uniform(*PAUSE))
    print(f"    ({blocked} blocked, {disturbed} disturbed and taken again)", flush=True)
    return results


def measure_tesmo(executable, samples):
    with Tesmo(executable) as tesmo:
        tesmo.xdotool("windowfocus", "--sync", tesmo.window)
        tesmo.start_game()
        time.sleep(INTO_VIEW)
        left, top, width, height = BOARD_AREA
        screen = Screen(tesmo._env["DISPLAY"], int(tesmo.window),
                        (left, tesmo.menu_bar_height + top, width, height))
        try:
            results = measure(screen, samples)
        finally:
            screen.close()
        tesmo.exit_by_menu()
    return results


def measure_peer(command, start_at, samples):
    with peer_game(command, start_at) as (display, window, _):
        time.sleep(INTO_VIEW)
        screen = Screen(display, int(window))
        try:
            return measure(screen, samples)
        finally:
            screen.close()


def summary(program, kinds):
    line = f"  {program[-40:]:40}"
    for kind in KINDS:
        values = sorted(kinds[kind])
        p90 = values[min(len(values) - 1, int(0.9 * len(values)))]
        line += f"  {kind} {statistics.median(values):7.1f} ({p90:6.1f}, {values[-1]:6.1f})"
    return line


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--samples", type=int, default=30, help="of each kind, per program")
    parser.add_argument("--before", help="tesmo of an earlier build")
    add_peer_arguments(parser)
    parser.add_argument("executable", nargs="?", default="build/bin/tesmo")
    args = parser.parse_args()

    programs = [args.executable] + ([args.before] if args.before else [])
    results = {}
    for program in programs:
        print(f"{program}:", flush=True)
        results[program] = measure_tesmo(program, args.samples)
        print(summary(program, results[program]), flush=True)
    if args.peer:
        print(f"{args.peer}:", flush=True)
        results[args.peer] = measure_peer(args.peer, args.peer_start, args.samples)
        print(summary(args.peer, results[args.peer]), flush=True)

    print(f"\nkey to screen, ms, {args.samples} samples of each: median (90th percentile, max)")
    for program, kinds in results.items():
        print(summary(program, kinds))
    if args.peer:
        ratio = (statistics.median(results[args.executable]["tap"]) /
                 statistics.median(results[args.peer]["tap"]))
        print(f"  tap, {args.executable} / {args.peer}: {ratio:.3f}")


if __name__ == "__main__":
    main()
