"""The main window comes back where the player left it: a first run opens it at its designed
place, the player moves it and leaves by Game > Exit, and a second run with the same store opens
it where the first run stored it, which is where it was moved to."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (MAIN_PLACEMENT_KEY, E2eError, Tesmo, read_store, run_scenario,  # noqa: E402
                       wait_for)

DESIGNED_POSITION = (195, 109)
MOVED_POSITION = (321, 187)


def stored_position(config_dir):
    placement = read_store(config_dir).get(MAIN_PLACEMENT_KEY)
    if placement is None:
        raise E2eError(f"the store holds no [{MAIN_PLACEMENT_KEY}]")
    if not isinstance(placement.get("Left"), int) or not isinstance(placement.get("Top"), int):
        raise E2eError(f"no dword Left and Top in [{MAIN_PLACEMENT_KEY}]: {placement}")
    return placement["Left"], placement["Top"]


def placement(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        with Tesmo(executable, config_dir=config_dir) as tesmo:
            if tesmo.position() != DESIGNED_POSITION:
                raise E2eError(f"with an empty store the window opens at {tesmo.position()}, "
                               f"not at {DESIGNED_POSITION}")
            tesmo.xdotool("windowmove", "--sync", tesmo.window, *map(str, MOVED_POSITION))
            tesmo.exit_by_menu()

        stored = stored_position(config_dir)
        if stored != MOVED_POSITION:
            raise E2eError(f"the window was moved to {MOVED_POSITION}, the store says {stored}")

        with Tesmo(executable, config_dir=config_dir) as tesmo:
            # The stored place may be applied just after the window first shows.
            try:
                wait_for(lambda: tesmo.position() == stored, 5, "the stored position")
            except E2eError:
                raise E2eError(f"the second run shows the window at {tesmo.position()}, "
                               f"not at the stored {stored}") from None
            tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(placement)
