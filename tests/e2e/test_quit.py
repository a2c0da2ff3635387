"""Quitting while one of the program's windows is open: the name dialog, the list of high scores,
the "Game Over" box, the About window, the update check's busy window and its result. SIGTERM
(SIGINT and SIGHUP alike) closes them all and ends the program with status 0 within seconds; the
store then holds the main window's placement and the high scores as they should be. A record also
outlives SIGKILL once its name has been entered.

Each case is its own ctest test: `test_quit.py TESMO CASE`."""

import os
import signal
import socket
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (FULL_TABLE, MAIN_PLACEMENT_KEY, PROGRAM_KEY, SCORE_KEY,  # noqa: E402
                       E2eError, Tesmo, read_store, run_scenario, write_store)

NAME_DIALOG = "Tesmo - Highscore"
LIST_WINDOW = "Tesmo - Highscores"
UPDATE_TITLE = "Tesmo - Checking for updates"
NAME = "Grace"
QUIT_TIMEOUT = 5

ONE_ENTRY = {"Count": 1, "Name0": "Bob", "Score0": 7}


class SilentProxy:
    """A web proxy on the loopback that takes connections and never answers, so that the
    update check's busy window stays up; with refuse, it answers every request with 502 at once,
    so that the check fails and its result shows."""

    def __init__(self, refuse):
        self._refuse = refuse
        self._server = socket.socket()
        self._server.bind(("127.0.0.1", 0))
        self._server.listen()
        self._clients = []
        self.port = self._server.getsockname()[1]
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                client, _ = self._server.accept()
            except OSError:
                return
            self._clients.append(client)
            if self._refuse:
                client.recv(4096)
                client.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n"
                               b"Connection: close\r\n\r\n")
                client.close()

    def environment(self):
        url = f"http://127.0.0.1:{self.port}"
        environment = {"http_proxy": url, "https_proxy": url, "no_proxy": ""}
        if "ASAN_OPTIONS" in os.environ:
            # Qt asks libproxy for the proxy; the frame of libproxy's that the leak suppressions
            # name lies below GLib, built without frame pointers: only the slow unwinder finds it.
            environment["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        return environment

    def close(self):
        self._server.close()
        for client in self._clients:
            client.close()


def open_name_dialog(tesmo):
    tesmo.start_game()
    return tesmo.play_until_game_over(lambda: tesmo.find_window(NAME_DIALOG))


def name_dialog(tesmo):
    # A name half typed is not a name given: the dialog ends as if cancelled.
    tesmo.type_text("Gra", open_name_dialog(tesmo))


def highscore_list(tesmo):
    dialog = open_name_dialog(tesmo)
    tesmo.type_text(NAME, dialog)
    tesmo.key("Return", window=dialog)
    tesmo.wait_window(LIST_WINDOW)


def game_over_box(tesmo):
    tesmo.start_game()
    # The box is titled like the main window.
    tesmo.play_until_game_over(lambda: tesmo.find_window("Tesmo", other_than=tesmo.window))


def about_window(tesmo):
    tesmo.key("alt+g", "Right", "a", delay_ms=300)
    tesmo.wait_window("About - Tesmo")


def update_busy(tesmo):
    tesmo.key("alt+g", "Right", "u", delay_ms=300)
    tesmo.wait_window(UPDATE_TITLE)


def update_result(tesmo):
    tesmo.key("alt+g", "Right", "u", delay_ms=300)
    # The result box is titled like the main window.
    tesmo.wait_window("Tesmo", timeout=10, other_than=tesmo.window)


def stored_scores(scores):
    def check(store):
        if store.get(SCORE_KEY) != scores:
            raise E2eError(f"the store should hold the scores {scores}, it holds "
                           f"{store.get(SCORE_KEY)}")
    return check


def one_record(name):
    def check(store):
        scores = store.get(SCORE_KEY, {})
        if scores.get("Count") != 1 or scores.get("Name0") != name:
            raise E2eError(f"expected one entry named {name!r}, the store holds {scores}")
        if not isinstance(scores.get("Score0"), int) or scores["Score0"] <= 0:
            raise E2eError(f"Score0 is not a positive dword: {scores.get('Score0')!r}")
    return check


def placement_of(window_class):
    def check(store):
        key = PROGRAM_KEY + "\\Forms\\" + window_class
        if not isinstance(store.get(key, {}).get("Left"), int):
            raise E2eError(f"no placement stored in [{key}]")
    return check


# name: (stored scores before the run, how to open the window, signal, proxy, store checks)
CASES = {
    "name_dialog": (None, name_dialog, signal.SIGTERM, None,
                    [one_record("---"), placement_of("THighscoresWin")]),
    "highscore_list": (None, highscore_list, signal.SIGTERM, None,
                       [one_record(NAME), placement_of("THighscoresWin")]),
    "game_over_box": (FULL_TABLE, game_over_box, signal.SIGTERM, None,
                      [stored_scores(FULL_TABLE)]),
    "about_window": (ONE_ENTRY, about_window, signal.SIGTERM, None,
                     [stored_scores(ONE_ENTRY), placement_of("TAboutWin")]),
    "update_busy": (ONE_ENTRY, update_busy, signal.SIGTERM, "silent",
                    [stored_scores(ONE_ENTRY)]),
    # Ctrl+C in a terminal and a closed terminal do the same.
    "about_window_sigint": (ONE_ENTRY, about_window, signal.SIGINT, None,
                            [stored_scores(ONE_ENTRY), placement_of("TAboutWin")]),
    "update_busy_sighup": (ONE_ENTRY, update_busy, signal.SIGHUP, "silent",
                           [stored_scores(ONE_ENTRY)]),
    "update_result": (ONE_ENTRY, update_result, signal.SIGTERM, "refusing",
                      [stored_scores(ONE_ENTRY)]),
    # Killed outright, nothing runs at the end: the entry was stored when its name was given.
    "killed_after_name": (None, highscore_list, signal.SIGKILL, None, [one_record(NAME)]),
}


def quit_with_window_open(executable, case):
    if case not in CASES:
        raise E2eError(f"no case {case!r}; the cases are {', '.join(CASES)}")
    scores, open_window, signum, proxy_kind, checks = CASES[case]
    proxy = SilentProxy(refuse=proxy_kind == "refusing") if proxy_kind else None
    try:
        with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
            if scores:
                write_store(config_dir, {SCORE_KEY: scores})
            environment = proxy.environment() if proxy else None
            with Tesmo(executable, config_dir=config_dir, environment=environment) as tesmo:
                position = tesmo.position()
                open_window(tesmo)
                tesmo.send_signal(signum)
                status = tesmo.wait_exit(QUIT_TIMEOUT)
                expected = -signal.SIGKILL if signum == signal.SIGKILL else 0
                if status != expected:
                    raise E2eError(f"tesmo ended with status {status} after {signum.name}")

            store = read_store(config_dir)
            for check in checks:
                check(store)
            if signum != signal.SIGKILL:
                placement = store.get(MAIN_PLACEMENT_KEY, {})
                if (placement.get("Left"), placement.get("Top")) != position:
                    raise E2eError(f"the main window stood at {position}, the store says "
                                   f"{placement}")
    finally:
        if proxy:
            proxy.close()


if __name__ == "__main__":
    run_scenario(quit_with_window_open)
