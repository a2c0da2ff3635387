"""On a screen scaled by 2 the window is twice its size and the board is drawn at the screen's
resolution, not blown up from a 1x picture: every board pixel is one of the board's colours, a
cell's outline is as thin and hard-edged as at scale 1, and the slanted edges step by single
screen pixels (a 1x picture doubled would show nothing smaller than 2 x 2 blocks)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (BOARD_ORIGIN, BORDER_GREY, START_BUTTON, E2eError, Tesmo,  # noqa: E402
                       board_cell_middle, is_saturated, run_scenario, wait_for)

SCALE = 2
PICTURE_SIZE = (246, 387)
BLACK = (0, 0, 0)
ELEMENT_COLOURS = {(0, 0, 0xFF), (0x77, 0xAA, 0x44), (0xFF, 0, 0), (0xFF, 0xAA, 0),
                   (0xFF, 0, 0xAA), (0xAA, 0x22, 0), (0, 0x80, 0), (0xFF, 0x77, 0xAA),
                   (0x33, 0xAA, 0x44), (0xFF, 0xFF, 0)}
DROPS = 3


def runs(colours):
    """[(colour, length)] of the equal neighbours in a sequence."""
    result = []
    for colour in colours:
        if result and result[-1][0] == colour:
            result[-1][1] += 1
        else:
            result.append([colour, 1])
    return [tuple(run) for run in result]


def check_board(shot, tesmo):
    left, top = tesmo.scaled(BOARD_ORIGIN[0]), tesmo.scaled(BOARD_ORIGIN[1])
    width, height = tesmo.scaled(PICTURE_SIZE[0]), tesmo.scaled(PICTURE_SIZE[1])
    background = shot.pixel(left - tesmo.scaled(5), top)
    allowed = ELEMENT_COLOURS | {background, BLACK, BORDER_GREY}
    board = shot.region((left, top, width, height))
    strange = {colour for colour in board if colour not in allowed}
    if strange:
        raise E2eError(f"board pixels in colours that the board does not use: "
                       f"{sorted(strange)[:8]}")

    finer = sum(1 for y in range(0, height, 2) for x in range(0, width, 2)
                if len({board[(y + dy) * width + x + dx] for dy in (0, 1) for dx in (0, 1)}) > 1)
    if finer == 0:
        raise E2eError("the board is a 1x picture doubled: no detail finer than 2 x 2 pixels")

    # Down the middle of the left border column, its 21 cells: grey, each closed by its outline,
    # which is one layout pixel thick, so SCALE screen pixels, with nothing between black and
    # grey.
    x = tesmo.scaled(BOARD_ORIGIN[0] + 11)
    bottom = top + tesmo.scaled(21 * 18)
    column = [shot.pixel(x, y) for y in range(top + SCALE, bottom - SCALE)]
    line = runs(column)
    if {colour for colour, _ in line} != {BLACK, BORDER_GREY}:
        raise E2eError(f"the left border column holds other colours: {line[:6]}")
    outlines = {length for colour, length in line if colour == BLACK}
    if outlines != {SCALE}:
        raise E2eError(f"outlines {sorted(outlines)} pixels thick, expected {SCALE}")


def scale2(executable):
    with Tesmo(executable, scale=SCALE) as tesmo:
        check_board(tesmo.screenshot(), tesmo)

        tesmo.click(*(tesmo.scaled(v) for v in (START_BUTTON[0] + START_BUTTON[2] // 2,
                                                 START_BUTTON[1] + START_BUTTON[3] // 2)))
        tesmo.key(*["Return"] * DROPS, delay_ms=300)

        def coloured_bottom():
            shot = tesmo.screenshot()
            return any(is_saturated(shot.pixel(*(tesmo.scaled(v) for v in
                                                 board_cell_middle(19, column))))
                       for column in range(13)) and shot

        check_board(wait_for(coloured_bottom, 5, "coloured cells in the bottom row"), tesmo)
        tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(scale2)
