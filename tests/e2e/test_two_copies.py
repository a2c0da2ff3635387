"""Two copies of the game on one store, each setting a record: both reach the name dialog before
either name is given, then the names are entered, while another process holds the store's lock
or not. The store held ten entries below both games, so each copy read a full list that lacks the
other's record. Every record belongs in the ten best and must be in the file afterwards, whatever
the lock did meanwhile and however soon a copy exits.

Cases:
  same_moment   both names confirmed one right after the other
  short_lock    the lock is held for 0.6 s from the first name on
  long_lock     the lock is held for 3 s, past the 2 s a save waits: the list of high scores shows
                while the record still waits, and the record is written once the lock is free
  exit_at_once  the lock is held for 2.5 s; the first copy leaves by Game > Exit at once, its exit
                waits for the lock and says so on standard error
"""

import fcntl
import os
import sys
import tempfile
import threading
import time
from contextlib import ExitStack, contextmanager

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (SCORE_KEY, E2eError, Tesmo, read_store, run_scenario,  # noqa: E402
                       store_path, wait_for, write_store)

NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
NAMES = ("Ada", "Bea")
# Every game scores more than these.
OLD_ENTRIES = {"Count": 10, **{f"Name{i}": f"Old{i}" for i in range(10)},
               **{f"Score{i}": 0 for i in range(10)}}
LOCK_SECONDS = {"same_moment": None, "short_lock": 0.6, "long_lock": 3.0, "exit_at_once": 2.5}


@contextmanager
def lock_held(config_dir, seconds):
    """Holds the store's lock as another process would, for seconds from entering the block."""
    if seconds is None:
        yield
        return
    lock = open(store_path(config_dir) + ".lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    release = threading.Timer(seconds, lock.close)
    release.start()
    try:
        yield
    finally:
        release.join()


def stored_names(config_dir):
    scores = read_store(config_dir).get(SCORE_KEY, {})
    return scores.get("Count"), {scores.get(f"Name{i}") for i in range(scores.get("Count", 0))}


def check_all_kept(config_dir):
    count, names = stored_names(config_dir)
    if count != 10 or len(names) != 10 or not set(NAMES) <= names:
        raise E2eError(f"expected the entries of {' and '.join(NAMES)} among ten, the store "
                       f"holds {count} entries: {sorted(n for n in names if n)}")


def enter_name(tesmo, dialog, name):
    tesmo.type_text(name, dialog)
    tesmo.key("Return", window=dialog)
    return tesmo.wait_window(LIST_WINDOW)


def two_copies(executable, case):
    lock_seconds = LOCK_SECONDS[case]
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir, \
            ExitStack() as copies:
        write_store(config_dir, {SCORE_KEY: OLD_ENTRIES})
        dialogs = []
        tesmos = []
        for _ in NAMES:
            tesmo = copies.enter_context(Tesmo(executable, config_dir=config_dir))
            tesmo.start_game()
            dialogs.append(tesmo.play_until_game_over(lambda t=tesmo: t.find_window(NAME_DIALOG)))
            tesmos.append(tesmo)

        with lock_held(config_dir, lock_seconds):
            locked_at = time.monotonic()
            if case == "exit_at_once":
                listing = enter_name(tesmos[0], dialogs[0], NAMES[0])
                tesmos[0].key("Escape", window=listing)
                tesmos[0].exit_by_menu()
                print(f"the first copy left {time.monotonic() - locked_at:.1f} s after its name")
                output = tesmos[0].output()
                if "waiting up to" not in output:
                    raise E2eError(f"the exit did not say what it waited for:\n{output}")
                listing = enter_name(tesmos[1], dialogs[1], NAMES[1])
                tesmos[1].key("Escape", window=listing)
            else:
                listings = [enter_name(tesmo, dialog, name)
                            for tesmo, dialog, name in zip(tesmos, dialogs, NAMES)]
                print(f"both lists showed {time.monotonic() - locked_at:.1f} s after the first "
                      "name")
                if case == "long_lock":
                    _, names = stored_names(config_dir)
                    if set(NAMES) & names:
                        raise E2eError("a record reached the file while the lock was held")
                for tesmo, listing in zip(tesmos, listings):
                    tesmo.key("Escape", window=listing)
        if case == "long_lock":
            # Written from the running game as soon as the lock is free, not only at exit.
            wait_for(lambda: set(NAMES) <= stored_names(config_dir)[1], 5,
                     "both records to reach the file once the lock is free")
        for tesmo in tesmos[1:] if case == "exit_at_once" else tesmos:
            tesmo.exit_by_menu()
        check_all_kept(config_dir)


if __name__ == "__main__":
    run_scenario(two_copies)
