"""The game sleeps between the changes it shows, yet shows each on time: screenshots taken as fast
as they come for a few seconds of play at the start speed must show the clock's seconds and the
falling element's rows no later than a tick after the 40 ms tick model has them, and none before."""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import BOARD_AREA, START_BUTTON, E2eError, Tesmo, run_scenario  # noqa: E402

TICK = 0.040
# The time display, without its group box's title.
TIME_AREA = (279, 221, 157, 24)
WATCH = 3.3  # seconds: three clock seconds and four rows of the first element
# From the click's end to the game's start: the press and release reach the button.
START_LATENCY = 0.030


def float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def board_changes(rows, handover_shown):
    """Times after Start (s) at which the board shows something new: the first tick hands over
    an element of rows rows, wholly above the board, which then sinks 0.04 rows a tick (as 32-bit
    floats) and is drawn in each new row its position truncated reaches."""
    times = [TICK] if handover_shown else []
    position = float32(-rows)
    row = int(position)
    for tick in range(2, int(WATCH / TICK) + 2):
        position = float32(position + 40 * 0.001 * 1.0)
        if int(position) != row:
            row = int(position)
            times.append(tick * TICK)
    return times


def clock_changes():
    return [float(second) for second in range(1, int(WATCH) + 2)]


def fits(shots, changes, started_from, started_by):
    """Whether every shot shows as many changes as the model had made by then: at least those
    due a tick before the shot began, at most those due by its end."""
    for begun, ended, seen in shots:
        due_late = sum(1 for m in changes if started_by + m + TICK <= begun)
        due_early = sum(1 for m in changes if started_from + m <= ended)
        if not due_late <= seen <= due_early:
            return False
    return True


def count_changes(shots, key):
    """(begun, ended, pictures seen so far - 1) for each shot, by the picture key gives."""
    pictures = []
    counted = []
    for begun, ended, shot in shots:
        picture = key(shot)
        if picture not in pictures:
            pictures.append(picture)
        counted.append((begun, ended, pictures.index(picture)))
    return counted


def timing(executable):
    with Tesmo(executable) as tesmo:
        tesmo.xdotool("windowfocus", "--sync", tesmo.window)
        shots = [(time.monotonic(), time.monotonic(), tesmo.screenshot())]
        x, y, width, height = START_BUTTON
        clicked_from = time.monotonic()
        tesmo.xdotool("mousemove", "--window", tesmo.window, str(x + width // 2),
                      str(y + height // 2 + tesmo.menu_bar_height), "click", "1")
        clicked_by = time.monotonic() + START_LATENCY
        while time.monotonic() < clicked_from + WATCH:
            begun = time.monotonic()
            shot = tesmo.screenshot()
            shots.append((begun, time.monotonic(), shot))
        tesmo.exit_by_menu()

    if len(shots) < WATCH / 0.25:
        raise E2eError(f"only {len(shots)} screenshots in {WATCH} s: too few to judge")
    clock = count_changes(shots, lambda shot: shot.region(TIME_AREA))
    if not fits(clock, clock_changes(), clicked_from, clicked_by):
        raise E2eError("the clock's seconds show late or early: "
                       + ", ".join(f"{b - clicked_from:.3f}-{e - clicked_from:.3f} s: {n}"
                                   for b, e, n in clock))
    board = count_changes(shots, lambda shot: shot.region(BOARD_AREA))
    if not any(fits(board, board_changes(rows, shown), clicked_from, clicked_by)
               for rows in range(1, 5) for shown in (False, True)):
        raise E2eError("the element's rows show late or early: "
                       + ", ".join(f"{b - clicked_from:.3f}-{e - clicked_from:.3f} s: {n}"
                                   for b, e, n in board))


if __name__ == "__main__":
    run_scenario(timing)
