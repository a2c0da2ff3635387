"""A short game: Start shows an element in the preview, Enter drops elements onto the bottom of
the board, and Exit from the Game menu ends the program with status 0."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (BOARD_ORIGIN, PREVIEW_AREA, START_BUTTON, E2eError, Tesmo,  # noqa: E402
                       board_cell_middle, is_saturated, run_scenario, wait_for)

BOTTOM_ROWS = (18, 19)
DROPS = 3  # few enough that the pile cannot reach the top


def coloured_bottom_cells(shot):
    return [(row, column) for row in BOTTOM_ROWS for column in range(13)
            if is_saturated(shot.pixel(*board_cell_middle(row, column)))]


def play(executable):
    with Tesmo(executable) as tesmo:
        shot = tesmo.screenshot()
        background = shot.pixel(BOARD_ORIGIN[0] - 5, BOARD_ORIGIN[1])
        if shot.find(PREVIEW_AREA, is_saturated) or coloured_bottom_cells(shot):
            raise E2eError("an element shows before Start")
        if any(shot.pixel(*board_cell_middle(19, c)) != background for c in range(13)):
            raise E2eError("the empty board's bottom row is not the background colour")

        tesmo.click_in(START_BUTTON)
        wait_for(lambda: tesmo.screenshot().find(PREVIEW_AREA, is_saturated), 5,
                 "an element in the preview")

        # Each Enter drops the falling element; the next tick (40 ms) brings the next one.
        tesmo.key(*["Return"] * DROPS, delay_ms=300)
        wait_for(lambda: coloured_bottom_cells(tesmo.screenshot()), 5,
                 "coloured cells in the bottom rows")

        tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(play)
