"""The game by keyboard alone, as a screen reader follows it through AT-SPI on the session's
accessibility bus: Tab and Shift+Tab through the main window's board and buttons; Enter on a
focused button when no game runs; Space, Enter and the arrows during a game, paused included,
with a button focused; the notifications of the start, the next element, a pause, the restart
and the end of a game; an access key that leaves the focus on the board; a name typed as its
dialog opens, and the score the dialog says it is for; the list with the new entry selected and
Close reached by Tab; the About window's links by Tab, opened with Enter and Space; and the focus
back in the main window after each window closes.
Run inside a D-Bus session of its own (dbus-run-session), with Debian's Python for pyatspi."""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from tesmo_e2e import E2eError, Tesmo, run_scenario, wait_for  # noqa: E402

EVENTS = ("object:state-changed:focused", "object:state-changed:showing")


class ScreenReader:
    """What a screen reader hears from the game: which accessible takes the focus, and the news
    of the notifications that show, in order."""

    def __init__(self):
        self.focused = []
        self.told = []
        for kind in EVENTS:
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def close(self):
        for kind in EVENTS:
            pyatspi.Registry.deregisterEventListener(self._heard, kind)

    def _heard(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focused.append(event.source.name)
            elif event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.told.append(event.source.name)
        except Exception:  # the source may be gone by the time it is asked
            pass

    def listen(self, seconds=0.3):
        """Delivers the events that have come, for a while."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait(self, what, predicate, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.listen(0.1)
            if found := predicate():
                return found
        raise E2eError(f"no {what}; focus went to {self.focused}, the board told {self.told}")

    def take_focus(self):
        focused, self.focused = self.focused, []
        return focused

    def take_told(self):
        told, self.told = self.told, []
        return told


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tesmo":
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_SENSITIVE)


def focus_after(tesmo, reader, *keys):
    """The names that take the focus, in order, as the keys are pressed one by one."""
    names = []
    for key in keys:
        reader.take_focus()
        tesmo.xdotool("key", key)
        reader.wait(f"focus after {key}", lambda: reader.focused)
        reader.listen(0.2)
        names.append(reader.take_focus()[-1])
    return names


def main_window_by_tab(tesmo, reader, app):
    start = find(app, pyatspi.ROLE_PUSH_BUTTON, "Start")
    stop = find(app, pyatspi.ROLE_PUSH_BUTTON, "Stop")
    tesmo.xdotool("windowfocus", "--sync", tesmo.window)
    reader.listen()
    # The board has the focus; only Start is enabled: Start, board, and Shift+Tab goes back.
    order = focus_after(tesmo, reader, "Tab", "Tab", "shift+Tab")
    if order != ["Start", "Game board", "Start"]:
        raise E2eError(f"Tab and Shift+Tab went {order}")

    # Enter presses the focused Start; the game's keys then go to the board.
    reader.take_told()
    tesmo.xdotool("key", "Return")
    told = reader.wait("news of the start", lambda: reader.told)
    if not told[0].startswith("Game started. Next element: "):
        raise E2eError(f"at the start the board told {told}")
    reader.wait("the board to take the focus", lambda: "Game board" in reader.focused)
    if enabled(start) or not enabled(stop):
        raise E2eError("Enter on the focused Start did not start a game")

    # Board, Stop, Pause: Space, Enter and the arrows play and leave the focus on Pause.
    if focus_after(tesmo, reader, "Tab", "Tab") != ["Stop", "Pause"]:
        raise E2eError("Tab did not go from the board to Stop and Pause in a running game")
    tesmo.xdotool("key", "--delay", "120", "space", "Return", "Left", "Right", "Up", "Down")
    reader.listen(0.5)
    moved = reader.take_focus()
    if moved or not enabled(find(app, pyatspi.ROLE_PUSH_BUTTON, "Pause")):
        raise E2eError(f"a key of play pressed the focused Pause or moved the focus to {moved}")

    reader.take_told()
    tesmo.xdotool("key", "alt+p")
    reader.wait("news of the pause", lambda: "Game paused." in reader.told)
    restart = find(app, pyatspi.ROLE_PUSH_BUTTON, "Restart")
    focus_after(tesmo, reader, "Tab")  # to Restart or Stop, whichever follows
    tesmo.xdotool("key", "--delay", "120", "space", "Return", "Left", "Right")
    reader.listen(0.5)
    moved = reader.take_focus()
    if not enabled(restart) or not enabled(stop) or moved:
        raise E2eError(f"a key of play pressed a button of the paused game or moved the focus: "
                       f"Restart {'enabled' if enabled(restart) else 'disabled'}, Stop "
                       f"{'enabled' if enabled(stop) else 'disabled'}, focus went to {moved}")
    tesmo.xdotool("key", "alt+r")
    reader.wait("news of the restart", lambda: "Game resumed." in reader.told)
    # An access key leaves no menu with the focus: the board has it, for the keys of play.
    reader.listen(0.5)
    if reader.take_focus()[-1:] != ["Game board"]:
        raise E2eError("after Alt+R the focus is not on the board")


def game_over_and_name(tesmo, reader, app):
    reader.take_told()
    # Drop everything at the left edge until the name dialog of the record opens.
    deadline = time.monotonic() + 30
    dialog = None
    while time.monotonic() < deadline and not dialog:
        tesmo.xdotool("key", "Return")
        reader.listen(0.3)
        dialog = tesmo.find_window("Tesmo - Highscore")
    if not dialog:
        raise E2eError("the game did not end")
    # As it opens: a name typed at once, 120 ms a key.
    tesmo.xdotool("type", "--delay", "120", "Bob")
    told = reader.wait("news of the game's end",
                       lambda: [t for t in reader.told if t.startswith("Game over. Score: ")])
    field = reader.wait("the name field", lambda: find(app, pyatspi.ROLE_TEXT))
    score = told[0].removeprefix("Game over. Score: ").removesuffix(".")
    if field.description != f"New high score: {score}":
        raise E2eError(f"the name field is described as {field.description!r}, not for {score}")
    text = field.queryText()
    if text.getText(0, -1) != "Bob":
        raise E2eError(f"the name typed as the dialog opened reads {text.getText(0, -1)!r}")
    time.sleep(0.7)
    tesmo.xdotool("key", "Return")

    listing = wait_for(lambda: tesmo.find_window("Tesmo - Highscores"), 5, "the list")
    table = reader.wait("the list", lambda: find(app, pyatspi.ROLE_TABLE))
    cells = table.queryTable()
    rows = [r for r in range(cells.nRows) if cells.isRowSelected(r)]
    if rows != [0] or cells.getAccessibleAt(0, 1).name != "Bob":
        raise E2eError(f"the selected rows are {rows}, not Bob's")
    if table.description != f"1, Bob, {score}":
        raise E2eError(f"the list is described as {table.description!r}, not by Bob's row")
    reader.take_focus()
    tesmo.xdotool("key", "Tab")
    reader.wait("Close to take the focus", lambda: "Close" in reader.focused)
    # Close is no default button, but focused it takes Enter.
    tesmo.xdotool("key", "Return")
    wait_for(lambda: not tesmo.find_window("Tesmo - Highscores"), 5, "the list to close")
    back_in_main_window(tesmo, listing)


def back_in_main_window(tesmo, closed):
    def focused():
        window = tesmo.xdotool("getwindowfocus").strip()
        return window != closed and window == tesmo.window
    wait_for(focused, 5, "the keyboard focus back in the main window")


def about_links(tesmo, reader, opened_file):
    tesmo.key("alt+question", "Up", "Return", delay_ms=300)  # ? > About..., the last item
    about = wait_for(lambda: tesmo.find_window("About - Tesmo"), 5, "the About window")
    time.sleep(0.5)
    order = focus_after(tesmo, reader, "Tab", "Tab", "Tab", "Tab")
    links = ["Tesmo's page", "my wish-list"]
    if order[:2] != links or order[3] != "OK":
        raise E2eError(f"Tab in the About window went {order}")
    focus_after(tesmo, reader, "Tab", "Tab")  # to the wish-list
    tesmo.xdotool("key", "Return")
    focus_after(tesmo, reader, "Tab")  # to the home page
    tesmo.xdotool("key", "space")
    wait_for(lambda: os.path.exists(opened_file) and
             len(open(opened_file).read().splitlines()) == 2, 5, "both links to open")
    pages = open(opened_file).read().splitlines()
    if not (pages[0].endswith("/software/giftware.html") and pages[1].endswith("/")):
        raise E2eError(f"Enter and Space opened {pages}")
    # Back to OK, which closes the window with Enter.
    focus_after(tesmo, reader, "Tab")
    tesmo.xdotool("key", "Return")
    wait_for(lambda: not tesmo.find_window("About - Tesmo"), 5, "the About window to close")
    back_in_main_window(tesmo, about)


def scenario(executable):
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-browser-") as folder:
        opened = os.path.join(folder, "opened")
        browser = os.path.join(folder, "browser")
        with open(browser, "w") as script:
            # The game's own painting setting is not for the programs it starts.
            script.write(f'#!/bin/sh\necho "$1${{QT_XCB_NO_MITSHM+ with QT_XCB_NO_MITSHM}}" '
                         f'>> {opened}\n')
        os.chmod(browser, 0o755)
        environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "BROWSER": browser}
        with Tesmo(executable, environment=environment) as tesmo:
            app = wait_for(application, 10, "the game on the accessibility bus")
            reader = ScreenReader()
            try:
                wait_for(lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Start"), 10, "Start")
                main_window_by_tab(tesmo, reader, app)
                game_over_and_name(tesmo, reader, app)
                about_links(tesmo, reader, opened)
            finally:
                reader.close()
            tesmo.exit_by_menu()


if __name__ == "__main__":
    run_scenario(scenario)
