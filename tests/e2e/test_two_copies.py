"""Two copies of the game on one store, each setting a record: both reach the name dialog before
either name is given, then each name is entered in turn and each copy leaves by Game > Exit. The
store keeps both entries; neither copy writes its older list over the other's."""

import os
import sys
import tempfile
from contextlib import ExitStack

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import SCORE_KEY, E2eError, Tesmo, read_store, run_scenario  # noqa: E402

NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
NAMES = ("Ada", "Bea")


def two_copies(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir, \
            ExitStack() as copies:
        dialogs = []
        tesmos = []
        for _ in NAMES:
            tesmo = copies.enter_context(Tesmo(executable, config_dir=config_dir))
            tesmo.start_game()
            dialogs.append(tesmo.play_until_game_over(lambda t=tesmo: t.find_window(NAME_DIALOG)))
            tesmos.append(tesmo)

        for tesmo, dialog, name in zip(tesmos, dialogs, NAMES):
            tesmo.type_text(name, dialog)
            tesmo.key("Return", window=dialog)
            tesmo.key("Escape", window=tesmo.wait_window(LIST_WINDOW))
        for tesmo in tesmos:
            tesmo.exit_by_menu()

        scores = read_store(config_dir).get(SCORE_KEY, {})
        names = {scores.get(f"Name{i}") for i in range(scores.get("Count", 0))}
        if scores.get("Count") != 2 or names != set(NAMES):
            raise E2eError(f"expected the entries of {' and '.join(NAMES)}, the store holds "
                           f"{scores}")


if __name__ == "__main__":
    run_scenario(two_copies)
