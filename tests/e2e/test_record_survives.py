"""A record outlives what ends the program around it, and the list as the store holds it at the
game's end decides.

Cases:
  x_server_killed   the X server dies while the name dialog is open: the record is stored as
                    "---" (as on a hang-up) with the window placement, and the program ends with
                    status 1 and one line on standard error
  xkill             the same with the name dialog's client killed as xkill does, the server alive
  lock_then_killed  the name is given while another process holds the store's lock; the server
                    dies while the record waits; the lock is let go a second later: the record is
                    stored under its name
  stderr_closed     standard error is a pipe whose reader has gone, and the store's lock is busy
                    when the name is given: the game goes on, and the record is stored once the
                    lock is free
  list_filled       another copy fills the list with ten better scores during the game: the game
                    ends with "Game Over" and the list stays as that copy stored it
  filled_at_name    the same while the name is asked for: the player is told that the score no
                    longer makes the list
"""

import fcntl
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (FULL_TABLE, MAIN_PLACEMENT_KEY, SCORE_KEY, E2eError, Tesmo,  # noqa: E402
                       read_store, run_scenario, store_path, wait_for, write_store)

NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
ONE_ENTRY = {"Count": 1, "Name0": "Ann", "Score0": 1}


class HeldLock:
    """The store's lock, held as another process would hold it."""

    def __init__(self, config_dir):
        self._file = open(store_path(config_dir) + ".lock", "w")
        fcntl.flock(self._file, fcntl.LOCK_EX)

    def release(self):
        if not self._file.closed:
            self._file.close()


def name_dialog(tesmo):
    tesmo.start_game()
    return tesmo.play_until_game_over(lambda: tesmo.find_window(NAME_DIALOG))


def check_ended_by_display_loss(tesmo, before):
    """The program ends with status 1 and one line on standard error after the output before."""
    status = tesmo.wait_exit(15)
    output = tesmo.output()[len(before):]
    print(f"status {status}; standard error at the end: {output.strip()}")
    if status != 1:
        raise E2eError(f"tesmo ended with status {status}, not 1")
    lines = output.splitlines()
    if len(lines) != 1 or not lines[0].startswith("tesmo: "):
        raise E2eError(f"expected one line on standard error, got:\n{output}")


def check_record(config_dir, name):
    store = read_store(config_dir)
    scores = store.get(SCORE_KEY, {})
    if scores.get("Count") != 2 or scores.get("Name0") != name or scores.get("Name1") != "Ann":
        raise E2eError(f"expected the record {name!r} above Ann's, the store holds {scores}")
    if MAIN_PLACEMENT_KEY not in store:
        raise E2eError(f"no placement of the main window was stored: {store}")


def x_server_killed(tesmo, config_dir):
    name_dialog(tesmo)
    before = tesmo.output()
    tesmo.kill_x_server()
    check_ended_by_display_loss(tesmo, before)
    check_record(config_dir, "---")


def xkill(tesmo, config_dir):
    dialog = name_dialog(tesmo)
    before = tesmo.output()
    tesmo.xdotool("windowkill", dialog)
    check_ended_by_display_loss(tesmo, before)
    check_record(config_dir, "---")


def enter_name_on_a_held_lock(tesmo, config_dir, name):
    lock = HeldLock(config_dir)
    dialog = name_dialog(tesmo)
    tesmo.type_text(name, dialog)
    tesmo.key("Return", window=dialog)
    tesmo.wait_window(LIST_WINDOW)
    return lock


def lock_then_killed(tesmo, config_dir):
    lock = enter_name_on_a_held_lock(tesmo, config_dir, "Kim")
    # The record waiting for the lock has said so already.
    before = wait_for(lambda: "saved once it is free" in tesmo.output() and tesmo.output(), 5,
                      "the record to wait for the lock")
    try:
        tesmo.kill_x_server()
        time.sleep(1)
        if read_store(config_dir).get(SCORE_KEY) != ONE_ENTRY:
            raise E2eError("the store changed while its lock was held")
    finally:
        lock.release()
    check_ended_by_display_loss(tesmo, before)
    check_record(config_dir, "Kim")


def stderr_closed(tesmo, config_dir):
    lock = enter_name_on_a_held_lock(tesmo, config_dir, "Kim")
    try:
        # The record's wait has been written to standard error by now.
        time.sleep(0.5)
        if not tesmo.running():
            raise E2eError(f"tesmo ended with status {tesmo.wait_exit()}")
    finally:
        lock.release()
    wait_for(lambda: read_store(config_dir).get(SCORE_KEY, {}).get("Name0") == "Kim", 5,
             "the record to be stored once the lock is free")
    tesmo.key("Escape", window=tesmo.find_window(LIST_WINDOW))
    tesmo.exit_by_menu()
    check_record(config_dir, "Kim")


def game_over_box(tesmo):
    return tesmo.find_window("Tesmo", other_than=tesmo.window)


def list_filled(tesmo, config_dir):
    tesmo.start_game()
    write_store(config_dir, {SCORE_KEY: FULL_TABLE})
    box = tesmo.play_until_game_over(lambda: game_over_box(tesmo) or tesmo.find_window(NAME_DIALOG))
    if tesmo.find_window(NAME_DIALOG):
        raise E2eError("the name was asked for, though the list held ten better scores")
    tesmo.key("Return", window=box)
    tesmo.exit_by_menu()
    if read_store(config_dir).get(SCORE_KEY) != FULL_TABLE:
        raise E2eError("the list another copy stored changed")


def filled_at_name(tesmo, config_dir):
    dialog = name_dialog(tesmo)
    write_store(config_dir, {SCORE_KEY: FULL_TABLE})
    tesmo.type_text("Kim", dialog)
    tesmo.key("Return", window=dialog)
    box = tesmo.wait_window("Tesmo", other_than=tesmo.window)
    wait_for(lambda: "no longer makes it" in tesmo.output(), 5,
             "the loss of the place on standard error")
    tesmo.key("Return", window=box)
    listing = tesmo.wait_window(LIST_WINDOW)
    tesmo.key("Escape", window=listing)
    wait_for(lambda: not tesmo.find_window(LIST_WINDOW), 5, "the list to close")
    tesmo.exit_by_menu()
    if read_store(config_dir).get(SCORE_KEY) != FULL_TABLE:
        raise E2eError("the list another copy stored changed")


CASES = {"x_server_killed": x_server_killed, "xkill": xkill,
         "lock_then_killed": lock_then_killed, "stderr_closed": stderr_closed,
         "list_filled": list_filled, "filled_at_name": filled_at_name}


def record_survives(executable, case):
    # A sanitizer build lists the leak suppressions it used at every exit: not the game's line.
    environment = {}
    if "LSAN_OPTIONS" in os.environ:
        environment["LSAN_OPTIONS"] = os.environ["LSAN_OPTIONS"] + ":print_suppressions=0"
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        write_store(config_dir, {SCORE_KEY: ONE_ENTRY})
        with Tesmo(executable, config_dir=config_dir, environment=environment,
                   stderr_closed=case == "stderr_closed") as tesmo:
            CASES[case](tesmo, config_dir)


if __name__ == "__main__":
    run_scenario(record_survives)
