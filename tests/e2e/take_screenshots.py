"""Takes the screenshots that the desktop metadata shows: a game under way, at scale 1 and on a
screen scaled by 2, as tesmo-game.png and tesmo-game@2x.png in the folder given. With a second
folder, also the full list of high scores in German, Russian and Japanese, as list_<lang>.png.
Usage:
  python3 tests/e2e/take_screenshots.py build/bin/tesmo resources/screenshots [docs/screenshots]"""

import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (SCORE_KEY, START_BUTTON, Tesmo, is_saturated, PREVIEW_AREA,  # noqa: E402
                       wait_for, write_store)

# Ten entries with the widest scores there are, and a name too long for its column.
FULL_LIST = {"Count": 10, "Name0": "Maximilian Alexander von Hohenzollern-Sigmaringen",
             "Score0": 2_147_483_647}
for _i in range(1, 10):
    FULL_LIST |= {f"Name{_i}": f"Player {_i}", f"Score{_i}": 2_147_483_647 - _i * 111_111_111}
LOCALES = {"de": "de_DE", "ru": "ru_RU", "ja": "ja_JP"}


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


def take_list(executable, path, language):
    """The list of high scores, full, opened by Game > View highscores... in language."""
    with tempfile.TemporaryDirectory(prefix="tesmo-screenshot-") as config_dir:
        write_store(config_dir, {SCORE_KEY: FULL_LIST})
        # The locale's own grouping of digits, too.
        environment = {"LANG": f"{LOCALES[language]}.UTF-8", "LANGUAGE": language}
        with Tesmo(executable, config_dir=config_dir, environment=environment) as tesmo:
            windows_before = set(tesmo.xdotool("search", "--onlyvisible", "--name", ".").split())
            tesmo.click(12, -tesmo.menu_bar_height // 2)
            time.sleep(0.3)
            tesmo.key("Down", "Return", delay_ms=150)

            def opened():
                now = set(tesmo.xdotool("search", "--onlyvisible", "--name", ".").split())
                return next(iter(now - windows_before - {tesmo.window}), None)

            listing = wait_for(opened, 5, "the list of high scores")
            time.sleep(0.5)
            tesmo.save_screenshot(path, listing)
            tesmo.send_signal(signal.SIGTERM)
            tesmo.wait_exit()


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    executable, folder = sys.argv[1:3]
    os.makedirs(folder, exist_ok=True)
    take(executable, os.path.join(folder, "tesmo-game.png"), None)
    take(executable, os.path.join(folder, "tesmo-game@2x.png"), 2)
    if len(sys.argv) == 4:
        for language in ("de", "ru", "ja"):
            take_list(executable, os.path.join(sys.argv[3], f"list_{language}.png"), language)


if __name__ == "__main__":
    main()
