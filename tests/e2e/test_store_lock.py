"""Another process holds the store's lock for the whole run: the game starts promptly, Game >
Exit gives up its saves after a bounded wait instead of hanging, and the store stays as it was."""

import fcntl
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (SCORE_KEY, E2eError, Tesmo, read_store, run_scenario,  # noqa: E402
                       store_path, write_store)

SCORES = {"Count": 1, "Name0": "Ann", "Score0": 1337}


def store_lock(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        write_store(config_dir, {SCORE_KEY: SCORES})
        path = store_path(config_dir)
        with open(path, "rb") as file:
            before = file.read()
        with open(path + ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            with Tesmo(executable, config_dir=config_dir) as tesmo:
                leaving = time.monotonic()
                tesmo.exit_by_menu()
                print(f"exit in {time.monotonic() - leaving:.1f} s with the lock held")
        with open(path, "rb") as file:
            if file.read() != before:
                raise E2eError("the store changed while another process held its lock")
        if read_store(config_dir).get(SCORE_KEY) != SCORES:
            raise E2eError("the stored scores changed")


if __name__ == "__main__":
    run_scenario(store_lock)
