"""Takes the screenshots that the desktop metadata shows: a game under way, at scale 1 and on a
screen scaled by 2, as tesmo-game.png and tesmo-game@2x.png in the folder given.
Usage: python3 tests/e2e/take_screenshots.py build/bin/tesmo resources/screenshots"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import START_BUTTON, Tesmo, is_saturated, PREVIEW_AREA, wait_for  # noqa: E402

# Columns to move each piece right before dropping it: spread over the board, no row complete.
MOVES = (0, 11, 3, 7, 1, 9, 5)


def take(executable, path, scale):
    with Tesmo(executable, scale=scale) as tesmo:
        left, top, width, height = START_BUTTON
        tesmo.click(tesmo.scaled(left + width // 2), tesmo.scaled(top + height // 2))
        wait_for(lambda: tesmo.screenshot().find(
            tuple(tesmo.scaled(v) for v in PREVIEW_AREA), is_saturated), 5, "the first piece")
        for steps in MOVES:
            tesmo.key(*["Right"] * steps, "Return", delay_ms=60)
        tesmo.key("Right", "Right", "Up", delay_ms=60)
        tesmo.save_screenshot(path)
        tesmo.exit_by_menu()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    executable, folder = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    take(executable, os.path.join(folder, "tesmo-game.png"), None)
    take(executable, os.path.join(folder, "tesmo-game@2x.png"), 2)


if __name__ == "__main__":
    main()
