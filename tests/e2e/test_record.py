"""A first game with an empty store sets a record: with Space held every element falls fast and
they stack at the left edge until the game is over; Space is still held as the name dialog opens,
and its repeats must not type blanks in front of the name that the player then gives. The name
dialog stands over the middle of the main window, and the list of high scores opens at its
designed place; it is closed, and Game > Exit stores the entry. The next run shows that score in
the Record display."""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (NAME_DIALOG_SETTLE, RECORD_AREA, SCORE_AREA, SCORE_KEY,  # noqa: E402
                       E2eError, Tesmo, read_store, run_scenario, wait_for)

NAME = "Ada Lovelace"
NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
LIST_POSITION = (203, 160)
GUESSED_FRAME = (10, 40)
# Elements falling fast take longer to end a game than elements dropped at once.
GAME_TIMEOUT = 40


def play_with_space_held(tesmo):
    """Plays with Space held until the name dialog opens, and some time beyond; returns the
    dialog's window id."""
    tesmo.xdotool("keydown", "space")
    try:
        dialog = tesmo.wait_window(NAME_DIALOG, GAME_TIMEOUT)
        time.sleep(NAME_DIALOG_SETTLE)
    finally:
        tesmo.xdotool("keyup", "space")
    return dialog


def first_game(tesmo, record_before):
    """Plays the record game and returns the Record display's pixels once they have changed
    from record_before after the list of high scores was closed."""
    tesmo.start_game()
    dialog = play_with_space_held(tesmo)
    # Without a window manager there are no frames, and Qt allows for the frame it guesses.
    off_centre = [a - b for a, b in zip(tesmo.centre(dialog), tesmo.centre())]
    if not all(abs(d) <= guess for d, guess in zip(off_centre, GUESSED_FRAME)):
        raise E2eError(f"the name dialog stands {off_centre} off the main window's middle")
    tesmo.type_text(NAME, dialog)
    tesmo.key("Return", window=dialog)

    listing = tesmo.wait_window(LIST_WINDOW)
    if tesmo.find_window(NAME_DIALOG):
        raise E2eError("the name dialog is still open beside the list of high scores")
    if tesmo.position(listing) != LIST_POSITION:
        raise E2eError(f"with no placement stored the list opens at {tesmo.position(listing)}, "
                       f"not at {LIST_POSITION}")
    tesmo.key("Escape", window=listing)
    wait_for(lambda: not tesmo.find_window(LIST_WINDOW), 5, "the list of high scores to close")

    def new_record_shown():
        region = tesmo.screenshot().region(RECORD_AREA)
        return region != record_before and region

    record_shown = wait_for(new_record_shown, 5, "the Record display to show the new best score")
    tesmo.exit_by_menu()
    return record_shown


def check_stored_record(config_dir):
    scores = read_store(config_dir).get(SCORE_KEY)
    if scores is None:
        raise E2eError(f"the store holds no [{SCORE_KEY}]")
    if scores.get("Count") != 1 or scores.get("Name0") != NAME:
        raise E2eError(f"expected one entry named {NAME!r}, the store holds {scores}")
    if not isinstance(scores.get("Score0"), int) or scores["Score0"] <= 0:
        raise E2eError(f"Score0 is not a positive dword: {scores.get('Score0')!r}")


def record(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
        with Tesmo(executable, config_dir=config_dir) as tesmo:
            # Both displays read "0" with nothing stored.
            empty = tesmo.screenshot()
            record_after_game = first_game(tesmo, empty.region(RECORD_AREA))
        check_stored_record(config_dir)

        with Tesmo(executable, config_dir=config_dir) as tesmo:
            shot = tesmo.screenshot()
            # The untouched Score display shows that both runs draw alike.
            if shot.region(SCORE_AREA) != empty.region(SCORE_AREA):
                raise E2eError("the Score display at start differs between the two runs")
            if shot.region(RECORD_AREA) != record_after_game:
                raise E2eError("the Record display at start differs from what it showed after "
                               "the record game")
            tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(record)
