"""SIGTERM ends a running game as Game > Exit would: the program ends with status 0, the stored
high scores stay, and the window's placement is stored beside them."""

import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (MAIN_PLACEMENT_KEY, PREVIEW_AREA, SCORE_KEY, START_BUTTON,  # noqa: E402
                       E2eError, Tesmo, is_saturated, read_store, run_scenario, wait_for,
                       write_store)

STORED_SCORES = {"Count": 1, "Name0": "Bob", "Score0": 7}


def sigterm(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        write_store(config_dir, {SCORE_KEY: STORED_SCORES})
        with Tesmo(executable, config_dir=config_dir) as tesmo:
            tesmo.click_in(START_BUTTON)
            wait_for(lambda: tesmo.screenshot().find(PREVIEW_AREA, is_saturated), 5,
                     "an element in the preview")
            time.sleep(1)  # the game runs for a while
            position = tesmo.position()
            tesmo.send_signal(signal.SIGTERM)
            status = tesmo.wait_exit(5)
            if status != 0:
                raise E2eError(f"tesmo ended with status {status} after SIGTERM")

        store = read_store(config_dir)
        if store.get(SCORE_KEY) != STORED_SCORES:
            raise E2eError(f"the stored scores were {STORED_SCORES}, now {store.get(SCORE_KEY)}")
        placement = store.get(MAIN_PLACEMENT_KEY)
        if placement is None:
            raise E2eError(f"no [{MAIN_PLACEMENT_KEY}] stored after SIGTERM")
        if (placement.get("Left"), placement.get("Top")) != position:
            raise E2eError(f"the window stood at {position}, the store says {placement}")


if __name__ == "__main__":
    run_scenario(sigterm)
