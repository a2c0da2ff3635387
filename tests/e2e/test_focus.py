"""No button keeps the keyboard focus after a real click: Space and Enter then press no button.
Start, Pause, then Space and Enter leave the game paused (Qt used to move the focus from the
disabled Pause to Stop, and Space stopped the game); after Restart Space reaches the board; after
Stop, Space and Enter start nothing (the focus used to land on Start)."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (BOARD_ORIGIN, PREVIEW_AREA, START_BUTTON, E2eError, Tesmo,  # noqa: E402
                       is_saturated, run_scenario, wait_for)

STOP_BUTTON = (277, 320, 161, 25)
PAUSE_BUTTON = (277, 348, 161, 25)
RESTART_BUTTON = (277, 376, 161, 25)
BUTTONS_AREA = (277, 292, 161, 109)
BOARD_AREA = (BOARD_ORIGIN[0], BOARD_ORIGIN[1], 246, 387)
# Long enough for a key to have done whatever it does.
KEY_EFFECT_PAUSE = 0.5


def buttons_and_board(tesmo):
    shot = tesmo.screenshot()
    return shot.region(BUTTONS_AREA), shot.region(BOARD_AREA), shot.region(PREVIEW_AREA)


def click_and_settle(tesmo, button, before):
    """Clicks a button and returns the buttons' picture once it differs from before and has
    stopped changing."""
    tesmo.click_in(button)
    last = [before]

    def settled():
        now = tesmo.screenshot().region(BUTTONS_AREA)
        done = now != before and now == last[0]
        last[0] = now
        return done and now

    return wait_for(settled, 5, f"the buttons to change after a click at {button}")


def keys_change_nothing(tesmo, what):
    before = buttons_and_board(tesmo)
    # Straight after the click, as a player types: focusing the window first, as key() does,
    # would hide the fault, since activation takes the focus off the controls.
    tesmo.xdotool("key", "--delay", "100", "space", "Return", "space", "Return")
    time.sleep(KEY_EFFECT_PAUSE)
    after = buttons_and_board(tesmo)
    if after[0] != before[0]:
        raise E2eError(f"Space or Enter pressed a button {what}")
    if after[1:] != before[1:]:
        raise E2eError(f"Space or Enter changed the board or the preview {what}")


def focus(executable):
    with Tesmo(executable) as tesmo:
        idle = tesmo.screenshot().region(BUTTONS_AREA)
        running = click_and_settle(tesmo, START_BUTTON, idle)
        wait_for(lambda: tesmo.screenshot().find(PREVIEW_AREA, is_saturated), 5,
                 "an element in the preview")

        paused = click_and_settle(tesmo, PAUSE_BUTTON, running)
        keys_change_nothing(tesmo, "in the paused game")

        # Running again: the keys reach the board, which drops the element with Enter.
        if click_and_settle(tesmo, RESTART_BUTTON, paused) != running:
            raise E2eError("Restart did not bring back the running game's buttons")
        tesmo.xdotool("key", "Return")
        time.sleep(KEY_EFFECT_PAUSE)
        if tesmo.screenshot().region(BUTTONS_AREA) != running:
            raise E2eError("Enter pressed a button in the running game")

        if click_and_settle(tesmo, STOP_BUTTON, running) != idle:
            raise E2eError("Stop did not bring back the idle buttons")
        keys_change_nothing(tesmo, "after Stop")

        # A click on the board leaves no control with the focus either.
        tesmo.click(BOARD_ORIGIN[0] + 100, BOARD_ORIGIN[1] + 100)
        keys_change_nothing(tesmo, "after a click on the board")

        tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(focus)
