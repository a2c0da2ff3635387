"""A player drops every element at once, pressing Enter every 30 ms, and goes on pressing it
after the game has ended, for longer than the first half second in which the window that the
end opens takes no keys. Neither the name dialog (case record, with an empty store) nor the
"Game Over" box (case game_over, with a full list of high scores) may take any of those presses:
the window stays open, the name stays unconfirmed. Once the keys have paused, the player's own
keys work as usual: a name typed and confirmed is stored, Enter closes the box.

Each case is its own ctest test: `test_hammered_enter.py TESMO CASE`."""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (FULL_TABLE, GAME_TIMEOUT, SCORE_KEY, SLOWDOWN, E2eError,  # noqa: E402
                       Tesmo, read_store, run_scenario, wait_for, write_store)

NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
NAME = "Hammer"
HAMMER_INTERVAL_MS = 30
# Well past the half second in which the window drops every key.
HAMMER_AFTER_OPENING = 1.5
# Longer than the moment without keys that the window waits for, also when a slower build of
# the program takes the last hammered keys late.
PAUSE = 0.8 * SLOWDOWN


def hammer_enter_until_end(tesmo, end_window):
    """Presses Enter every 30 ms from Start on until the window end_window() gives has been open
    for a while; returns that window. The keys go wherever the keyboard's focus is, and the new
    window gets it as on a desktop."""
    tesmo.start_game()
    tesmo.xdotool("windowfocus", "--sync", tesmo.window)
    deadline = time.monotonic() + GAME_TIMEOUT
    opened_at = None
    window = None
    while opened_at is None or time.monotonic() - opened_at < HAMMER_AFTER_OPENING:
        if time.monotonic() > deadline:
            raise E2eError(f"the game did not end after {GAME_TIMEOUT} s of hammering Enter")
        if window is None and (window := end_window()):
            opened_at = time.monotonic()
            tesmo.xdotool("windowfocus", "--sync", window)
        # Whole presses and releases only: a key left down would repeat.
        tesmo.xdotool("key", "--delay", str(HAMMER_INTERVAL_MS), *["Return"] * 10)
    return window


def record(tesmo):
    dialog = hammer_enter_until_end(tesmo, lambda: tesmo.find_window(NAME_DIALOG))
    if tesmo.find_window(LIST_WINDOW) or not tesmo.find_window(NAME_DIALOG):
        raise E2eError("a hammered Enter confirmed the name dialog")
    time.sleep(PAUSE)
    tesmo.type_text(NAME, dialog)
    tesmo.key("Return", window=dialog)
    listing = tesmo.wait_window(LIST_WINDOW)
    tesmo.key("Escape", window=listing)
    wait_for(lambda: not tesmo.find_window(LIST_WINDOW), 5, "the list of high scores to close")
    tesmo.exit_by_menu()
    scores = read_store(tesmo.config_dir).get(SCORE_KEY, {})
    if scores.get("Count") != 1 or scores.get("Name0") != NAME:
        raise E2eError(f"expected one entry named {NAME!r}, the store holds {scores}")


def game_over(tesmo):
    # The box is titled like the main window.
    def box():
        return tesmo.find_window("Tesmo", other_than=tesmo.window)

    found = hammer_enter_until_end(tesmo, box)
    if box() != found:
        raise E2eError("a hammered Enter closed the \"Game Over\" box")
    time.sleep(PAUSE)
    tesmo.key("Return", window=found)
    wait_for(lambda: not box(), 5, "Enter to close the \"Game Over\" box")
    tesmo.exit_by_menu()


CASES = {"record": (None, record), "game_over": (FULL_TABLE, game_over)}


def hammered_enter(executable, case):
    stored, scenario = CASES[case]
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        if stored is not None:
            write_store(config_dir, {SCORE_KEY: stored})
        with Tesmo(executable, config_dir=config_dir) as tesmo:
            scenario(tesmo)


if __name__ == "__main__":
    run_scenario(hammered_enter)
