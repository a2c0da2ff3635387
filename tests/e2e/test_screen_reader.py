"""What a screen reader reads of the running game, through AT-SPI on the session's accessibility
bus: the board by its name, the high-score list as a table of rows under their column headers,
and the Score display by its caption and its figure, which follows the score as a piece settles.
Run inside a D-Bus session of its own (dbus-run-session), with Debian's Python for pyatspi."""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402

from tesmo_e2e import SCORE_KEY, E2eError, Tesmo, run_scenario, wait_for, write_store  # noqa: E402

# The English captions, and a run in German to show that the names follow the language: the
# board, the Score display, the list's column of names.
NAMES = {"en": ("Game board", "Score", "User"), "de": ("Spielfeld", "Punkte", "Spieler")}
STORED_SCORES = {"Count": 2, "Name0": "Ada", "Score0": 1234, "Name1": "Grace", "Score1": 99}


def application():
    """The game's accessible application, once it is on the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Tesmo":
            return app
    return None


def find(root, predicate):
    """The first accessible under root that predicate accepts, depth first."""
    return pyatspi.findDescendant(root, predicate)


def check_list(tesmo, app, user_header):
    """Opens Game > View highscores... and reads the list as a screen reader does."""
    tesmo.click(12, -tesmo.menu_bar_height // 2)
    time.sleep(0.3)
    tesmo.key("Down", "Return", delay_ms=150)
    table = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE), 10,
                     "the list of high scores as a table")
    cells = table.queryTable()
    rows = [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
            for row in range(cells.nRows)]
    if rows[:2] != [["1", "Ada", "1,234"], ["2", "Grace", "99"]]:
        raise E2eError(f"the list reads {rows}")
    if cells.getColumnHeader(1).name != user_header:
        raise E2eError(f"the names' column is headed {cells.getColumnHeader(1).name!r}")
    tesmo.xdotool("key", "Escape")  # to the list, which has the keyboard
    wait_for(lambda: not find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE), 5,
             "the list to close")


def scenario(executable, language):
    board_name, score_caption, user_header = NAMES[language]
    environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
    if language != "en":
        environment["LANGUAGE"] = language
    display = re.compile(rf"^{re.escape(score_caption)}: ([\d,]+)$")
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        write_store(config_dir, {SCORE_KEY: STORED_SCORES})
        with Tesmo(executable, config_dir=config_dir, environment=environment) as tesmo:
            app = wait_for(application, 10, "the game on the accessibility bus")
            wait_for(lambda: find(app, lambda a: a.name == board_name), 10,
                     f"an accessible named {board_name!r}")
            score = wait_for(lambda: find(app, lambda a: display.match(a.name or "")), 10,
                             f"the Score display, named '{score_caption}: <figure>'")
            if score.name != f"{score_caption}: 0":
                raise E2eError(f"before a game the Score display reads {score.name!r}")
            check_list(tesmo, app, user_header)

            tesmo.start_game()
            tesmo.key("Return")
            wait_for(lambda: score.name != f"{score_caption}: 0", 5,
                     "the Score display to read the new score")
            if not display.match(score.name):
                raise E2eError(f"after a piece settled the Score display reads {score.name!r}")
            print(f"the Score display reads {score.name!r}")


if __name__ == "__main__":
    run_scenario(scenario)
