"""Drives the real Tesmo executable on a private X server, as a player would.

A scenario opens a session with `with Tesmo(executable) as tesmo:`, waits for the main window,
clicks and types at coordinates of the window's client area (the area under the menu bar, whose
layout is the game's), reads pixels from screenshots and finally checks how the program ended.
Each session has its own Xvfb and its own configuration directory, so a session never touches
the user's store; `config_dir` lets a scenario look at what was stored. Without a window manager
(the default) a window has no frame and cannot be minimised; `window_manager=True` runs openbox on
the server, which frames the windows as a desktop does.
A scenario that spans several runs passes one directory of its own to each of them, and
`read_store` and `write_store` read and prepare the store file in it.
Every wait is bounded; the X server and the program are ended on every way out, also when the
harness itself dies (they get SIGKILL from the kernel then).
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from contextlib import contextmanager

CLIENT_WIDTH = 438
CLIENT_HEIGHT = 405
SCREEN = (1024, 768)  # at scale 1; a scaled run gets a screen as much larger

# The board widget, as a client-area rectangle (left, top, width, height); its picture starts at
# BOARD_ORIGIN.
BOARD_AREA = (0, 0, 277, CLIENT_HEIGHT)
BOARD_ORIGIN = (15, 9)
BORDER_GREY = (0x80, 0x80, 0x80)
# Client-area rectangles (left, top, width, height) in the right panel.
START_BUTTON = (277, 292, 161, 25)
# The preview image, without the group box's title above it.
PREVIEW_AREA = (279, 20, 157, 103)
# The number displays, without their group boxes' titles.
SCORE_AREA = (279, 140, 157, 23)
RECORD_AREA = (279, 262, 157, 24)

# Keys of the store, as its file names them.
PROGRAM_KEY = "HKEY_CURRENT_USER\\Software\\Quenlar\\Tesmo"
SCORE_KEY = PROGRAM_KEY + "\\Score"
MAIN_PLACEMENT_KEY = PROGRAM_KEY + "\\Forms\\TMainWin"
STORE_HEADER = "Windows Registry Editor Version 5.00"

# What LeakSanitizer leaves unreported of Qt's AT-SPI bridge, in a sanitizer build's runs that
# turn the bridge on.
ATSPI_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                  "lsan-atspi.supp")

TOOL_TIMEOUT = 10
# A sanitizer build runs the program several times slower: the time it is given to start and to
# end stretches by this factor, which its ctest sets.
SLOWDOWN = float(os.environ.get("TESMO_E2E_SLOWDOWN", "1"))
GAME_TIMEOUT = 30
DROP_TIMEOUT = 3
# An element handed over when the pile reaches the top settles at once and ends the game: a key
# pressed after this pause can no longer reach the window that then opens.
SETTLE_PAUSE = 0.4
# The name dialog and the "Game Over" box drop the keys of play of their first 0.7 s.
NAME_DIALOG_SETTLE = 1.0


def score_lines(count):
    """The lines of a store's score key holding count entries, "Player 0" scoring 1000 and up."""
    lines = [f"[{SCORE_KEY}]", f'"Count"=dword:{count:08x}']
    for i in range(count):
        lines += [f'"Name{i}"="Player {i}"', f'"Score{i}"=dword:{1000 + i:08x}']
    return lines


# A store's score key whose ten entries no game of a few seconds comes near: every such game ends
# with "Game Over".
FULL_TABLE = {"Count": 10}
for _i in range(10):
    FULL_TABLE |= {f"Name{_i}": f"P{_i}", f"Score{_i}": 1_000_000 - _i}


TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                            "translations")


class E2eError(AssertionError):
    """A scenario's expectation that did not hold, or a step that did not happen in time."""


class Skip(Exception):
    """This machine cannot set up what a scenario needs."""


def catalogue(language):
    """(context, source) -> translation of the game's catalogue in language."""
    root = ET.parse(os.path.join(TRANSLATIONS, f"tesmo_{language}.ts")).getroot()
    return {(context.findtext("name"), message.findtext("source")):
            message.findtext("translation")
            for context in root.iter("context") for message in context.iter("message")}


@contextmanager
def tmpfs(directory, options):
    """A small tmpfs on directory; Skip where this machine lets nobody mount one."""
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", directory],
                             capture_output=True)
    if mounted.returncode != 0:
        raise Skip(f"no tmpfs: {mounted.stderr.decode().strip()}")
    try:
        yield
    finally:
        subprocess.run(["umount", "-l", directory], check=False)


def fill(directory):
    """Takes every free block of the file system that holds directory."""
    with open(os.path.join(directory, "filler"), "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(b"\0" * 4096)
        except OSError:
            pass


def wait_for(predicate, timeout, what, interval=0.05):
    """Returns the first true value of predicate(), or fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2eError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def board_cell_middle(row, column):
    """Client coordinates of the middle of board cell (row, column): even columns stand lower."""
    x = BOARD_ORIGIN[0] + (column + 1) * 16 + 11
    y = BOARD_ORIGIN[1] + row * 18 + (9 if column % 2 == 0 else 0) + 9
    return x, y


def is_saturated(rgb, spread=40):
    """True for a clearly coloured pixel: not black, white, grey or an anti-aliased text edge."""
    return max(rgb) - min(rgb) >= spread


def stop_process(process):
    """Asks a process of ours to end, and makes it end when it does not within seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_xvfb(width, height, output=subprocess.DEVNULL):
    """An X server of its own, and its display, once it accepts connections. It takes a display
    that is free and writes its number, then a newline, to -displayfd. Without -noreset the
    server resets whenever its last client leaves, and a program connecting just after a first
    xdotool search had left was now and then dropped in the middle of such a reset."""
    read_end, write_end = os.pipe()
    try:
        xvfb = subprocess.Popen(
            ["Xvfb", "-noreset", "-displayfd", str(write_end), "-screen", "0",
             f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=output, stderr=output,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        write_end = None
        line = b""
        deadline = time.monotonic() + TOOL_TIMEOUT
        while not line.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(deadline - time.monotonic(), 0))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                xvfb.kill()
                xvfb.wait()
                raise E2eError("Xvfb did not report a display")
            line += chunk
        return xvfb, ":" + line.decode().strip()
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


def _die_with_parent():
    # Runs in the child before exec: the kernel kills it when the harness goes, however it goes.
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


def _run(args, env, timeout=TOOL_TIMEOUT):
    result = subprocess.run(args, env=env, capture_output=True, timeout=timeout)
    if result.returncode != 0:
        raise E2eError(f"{' '.join(args)} failed ({result.returncode}): "
                       f"{result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Screenshot:
    """The window's pixels, addressed in client coordinates (below the menu bar), in the screen's
    pixels: on a screen scaled by 2 the client area is twice the layout's size."""

    def __init__(self, width, height, rgb, menu_bar_height):
        self.width = width
        self.height = height
        self._rgb = rgb
        self._top = menu_bar_height

    def pixel(self, x, y):
        """(r, g, b) at client coordinates (x, y)."""
        wy = y + self._top
        if not (0 <= x < self.width and 0 <= wy < self.height):
            raise E2eError(f"pixel ({x}, {y}) lies outside the window")
        i = (wy * self.width + x) * 3
        return tuple(self._rgb[i:i + 3])

    def region(self, area):
        """The pixels of a client rectangle (left, top, width, height), row by row; two
        regions compare equal when they show the same picture."""
        left, top, width, height = area
        return tuple(self.pixel(x, y) for y in range(top, top + height)
                     for x in range(left, left + width))

    def find(self, area, predicate):
        """The first client pixel (x, y) in area (left, top, width, height) whose colour
        satisfies predicate, or None."""
        left, top, width, height = area
        for y in range(top, top + height):
            for x in range(left, left + width):
                if predicate(self.pixel(x, y)):
                    return x, y
        return None


def parse_ppm(data):
    """Width, height and RGB bytes of a binary PPM (P6) image with 8-bit samples."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1  # the single whitespace byte before the pixels
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maxval != 255:
        raise E2eError(f"not an 8-bit binary PPM: {magic!r}, maximum {maxval}")
    pixels = data[pos:]
    if len(pixels) < width * height * 3:
        raise E2eError("screenshot is cut short")
    return width, height, pixels


def store_path(config_dir):
    """The store file of a program whose XDG_CONFIG_HOME is config_dir."""
    return os.path.join(config_dir, "Quenlar", "registry.reg")


_SECTION = re.compile(r"\[(.+)\]")
_VALUE = re.compile(r'"((?:[^"\\]|\\.)*)"\s*=\s*(.*)')
_TEXT = re.compile(r'"((?:[^"\\]|\\.)*)"')
_DWORD = re.compile(r"dword:([0-9a-fA-F]{1,8})")


def _unquote(text):
    return re.sub(r"\\([\\\"])", r"\1", text)


def _quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_store(config_dir):
    """The store's keys as {key path: {value name: value}}: quoted text as str, a dword as a
    signed int, any other data as the text after '='. Empty when there is no store file."""
    try:
        with open(store_path(config_dir), "rb") as file:
            data = file.read()
    except FileNotFoundError:
        return {}
    # The game writes UTF-16LE behind a byte order mark; a store written here is UTF-8.
    lines = data.decode("utf-16" if data.startswith(b"\xff\xfe") else "utf-8-sig").splitlines()
    if not lines or lines[0] != STORE_HEADER:
        raise E2eError(f"the store does not start with {STORE_HEADER!r}")
    keys = {}
    values = None
    for line in lines[1:]:
        if not line.strip() or line.startswith(";"):
            continue
        if section := _SECTION.fullmatch(line):
            values = keys.setdefault(section.group(1), {})
            continue
        value = _VALUE.fullmatch(line)
        if value is None or values is None:
            raise E2eError(f"unexpected line in the store: {line!r}")
        name, data = _unquote(value.group(1)), value.group(2)
        if text := _TEXT.fullmatch(data):
            values[name] = _unquote(text.group(1))
        elif dword := _DWORD.fullmatch(data):
            values[name] = int.from_bytes(int(dword.group(1), 16).to_bytes(4, "big"), "big",
                                          signed=True)
        else:
            values[name] = data
    return keys


def write_store(config_dir, keys):
    """Writes a store file holding keys, {key path: {value name: str or int}}: str as text,
    int as a dword. The file is replaced whole, as another copy of the game replaces it, so that
    a running game never reads it half written."""
    lines = [STORE_HEADER]
    for key, values in keys.items():
        lines += ["", f"[{key}]"]
        for name, value in values.items():
            data = _quote(value) if isinstance(value, str) else f"dword:{value & 0xFFFFFFFF:08x}"
            lines.append(f"{_quote(name)}={data}")
    path = store_path(config_dir)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".e2e-new", "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    os.replace(path + ".e2e-new", path)


class Tesmo:
    """One run of the program on its own X server; use it as a context manager."""

    def __init__(self, executable, startup_timeout=15, config_dir=None, window_manager=False,
                 environment=None, scale=None, arguments=(), stderr_closed=False,
                 closed_streams=(), screen=None):
        """config_dir, when given, is kept after the run, so that a later run finds what this
        one stored; otherwise the run gets an empty directory that goes with it. window_manager
        frames the windows with openbox. environment holds variables set for the program. scale
        runs the program as on a high-density screen (QT_SCALE_FACTOR); coordinates of clicks
        and screenshots are then the screen's pixels, the layout's times scale. arguments go on the
        program's command line. stderr_closed makes standard error a pipe whose reader has gone;
        output() then holds standard output only. closed_streams are the numbers of standard
        streams (0, 1, 2) the program starts without, as a shell's `<&-` leaves them. screen is
        the screen's (width, height) in pixels, by default SCREEN times scale."""
        self.executable = os.path.abspath(executable)
        self.arguments = list(arguments)
        self.environment = environment or {}
        self.window_manager = window_manager
        self.stderr_closed = stderr_closed
        self.closed_streams = tuple(closed_streams)
        self._wm = None
        self.scale = scale
        self.screen = screen or (self.scaled(SCREEN[0]), self.scaled(SCREEN[1]))
        self.startup_timeout = startup_timeout * SLOWDOWN
        self.window = None
        self.menu_bar_height = None
        self._xvfb = None
        self._app = None
        self._tmp = None
        self._env = None
        self._app_log = None
        self._config_dir = config_dir

    @property
    def config_dir(self):
        """XDG_CONFIG_HOME of the program: where its store lives."""
        return self._config_dir or os.path.join(self._tmp, "config")

    @property
    def program_pid(self):
        return self._app.pid

    @property
    def x_server_pid(self):
        return self._xvfb.pid

    def __enter__(self):
        _exit_on_termination_signals()
        self._tmp = tempfile.mkdtemp(prefix="tesmo-e2e-")
        try:
            self._start_x_server()
            if self.window_manager:
                self._start_window_manager()
            self._start_program()
            self._find_window()
        except BaseException:
            try:
                self._report_failure()
            finally:
                self._stop()
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        try:
            if exc_type is not None:
                self._report_failure()
        finally:
            self._stop()
        return False

    def _start_x_server(self):
        self._xvfb, display = start_xvfb(*self.screen)
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(name, None)
        if self.scale is not None:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        runtime = os.path.join(self._tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(self.config_dir, exist_ok=True)
        # The scenarios read English captions unless one asks for another language.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update(DISPLAY=display, XDG_CONFIG_HOME=self.config_dir,
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        self._env = env

    def _start_window_manager(self):
        home = os.path.join(self._tmp, "wm-home")  # openbox keeps its session files there
        os.makedirs(home)
        self._wm = subprocess.Popen(["openbox", "--sm-disable"], env={**self._env, "HOME": home},
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)

        def managing():
            if self._wm.poll() is not None:
                raise E2eError(f"openbox ended with status {self._wm.returncode}")
            found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self._env,
                                   capture_output=True, timeout=TOOL_TIMEOUT)
            return b"window id" in found.stdout

        wait_for(managing, TOOL_TIMEOUT, "openbox to manage the screen")

    def _start_program(self):
        self._app_log = open(os.path.join(self._tmp, "tesmo.log"), "wb")
        stderr = subprocess.STDOUT
        if self.stderr_closed:
            read_end, stderr = os.pipe()
            os.close(read_end)
        environment = {**self._env, **self.environment}
        if "QT_LINUX_ACCESSIBILITY_ALWAYS_ON" in environment and "LSAN_OPTIONS" in environment:
            environment["LSAN_OPTIONS"] = self._with_atspi_suppressions(environment["LSAN_OPTIONS"])
        try:
            self._app = subprocess.Popen([self.executable, *self.arguments], env=environment,
                                         stdin=subprocess.DEVNULL, stdout=self._app_log,
                                         stderr=stderr, preexec_fn=self._prepare_child)
        finally:
            if self.stderr_closed:
                os.close(stderr)

    def _with_atspi_suppressions(self, lsan_options):
        """lsan_options with its suppressions file joined by those of Qt's AT-SPI bridge, in a
        file of this run's own."""
        options = [option for option in lsan_options.split(":") if option]
        own = [option.split("=", 1)[1] for option in options if option.startswith("suppressions=")]
        joined = os.path.join(self._tmp, "lsan.supp")
        with open(joined, "w") as out:
            for path in own + [ATSPI_SUPPRESSIONS]:
                with open(path) as part:
                    out.write(part.read() + "\n")
        rest = [option for option in options if not option.startswith("suppressions=")]
        return ":".join(rest + [f"suppressions={joined}"])

    def _prepare_child(self):
        _die_with_parent()
        for descriptor in self.closed_streams:
            os.close(descriptor)

    def _find_window(self):
        def search():
            if self._app.poll() is not None:
                raise E2eError(f"tesmo ended at start-up with status {self._app.returncode}")
            return self.find_window("Tesmo")

        self.window = wait_for(search, self.startup_timeout, "the window 'Tesmo'")
        geometry = self._geometry(self.window)
        width, height = geometry["WIDTH"], geometry["HEIGHT"]
        client_width, client_height = self.scaled(CLIENT_WIDTH), self.scaled(CLIENT_HEIGHT)
        if width != client_width or height <= client_height:
            raise E2eError(f"window is {width} x {height}, expected {client_width} wide and "
                           f"{client_height} high below a menu bar")
        self.menu_bar_height = height - client_height
        # Painted once the board's top-left border cell shows.
        wait_for(lambda: self.screenshot().pixel(*self._left_border_middle()) == BORDER_GREY,
                 self.startup_timeout, "the board to be painted")

    def scaled(self, length):
        """A length of the layout in the screen's pixels."""
        return round(length * (self.scale or 1))

    def _left_border_middle(self):
        return self.scaled(BOARD_ORIGIN[0] + 11), self.scaled(BOARD_ORIGIN[1] + 9)

    def run_command(self, arguments, timeout=TOOL_TIMEOUT):
        """Runs the executable once more with arguments, on this session's X server, and gives
        its CompletedProcess (text output)."""
        return subprocess.run([self.executable, *arguments], env=self._env, capture_output=True,
                              text=True, timeout=timeout * SLOWDOWN, stdin=subprocess.DEVNULL)

    def xdotool(self, *args):
        return _run(["xdotool", *args], self._env).decode()

    def find_window(self, title, other_than=None):
        """The id of a shown window whose title is exactly title, other than the window
        other_than, or None."""
        pattern = re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", title)  # xdotool takes an ERE
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{pattern}$"],
                               env=self._env, capture_output=True, timeout=TOOL_TIMEOUT)
        ids = [i.decode() for i in found.stdout.split() if i.decode() != other_than]
        return ids[0] if ids else None

    def wait_window(self, title, timeout=5, other_than=None):
        """The id of the window titled title (other than other_than), once it shows."""
        return wait_for(lambda: self.find_window(title, other_than), timeout * SLOWDOWN,
                        f"the window {title!r}")

    def start_game(self):
        """Clicks Start and waits for the first element in the preview."""
        self.click_in(START_BUTTON)
        wait_for(lambda: self.screenshot().find(PREVIEW_AREA, is_saturated), 5,
                 "an element in the preview")

    def play_until_game_over(self, game_over_window):
        """Drops elements with Enter until game_over_window() gives the window that the end of
        the game opens; returns it. Dropping every element at once stacks them at the left edge."""
        deadline = time.monotonic() + GAME_TIMEOUT
        score = self.screenshot().region(SCORE_AREA)
        while time.monotonic() < deadline:
            self.key("Return")
            # The tick after a drop either ends the game or shows the new score.
            try:
                wait_for(lambda: (game_over_window()
                                  or self.screenshot().region(SCORE_AREA) != score),
                         DROP_TIMEOUT, "the drop to settle")
            except E2eError:
                continue  # no element was falling yet
            time.sleep(SETTLE_PAUSE)
            if window := game_over_window():
                time.sleep(NAME_DIALOG_SETTLE)
                return window
            score = self.screenshot().region(SCORE_AREA)
        raise E2eError(f"the game did not end after {GAME_TIMEOUT} s of dropping elements")

    def position(self, window=None):
        """(x, y) of a window (the main window by default) on the screen. Without a window
        manager there is no frame: this is where the program placed its window."""
        geometry = self._geometry(window or self.window)
        return geometry["X"], geometry["Y"]

    def size(self, window=None):
        """(width, height) of a window (the main window by default), without its frame."""
        geometry = self._geometry(window or self.window)
        return geometry["WIDTH"], geometry["HEIGHT"]

    def centre(self, window=None):
        """(x, y) of the middle of a window (the main window by default) on the screen."""
        geometry = self._geometry(window or self.window)
        return (geometry["X"] + geometry["WIDTH"] // 2, geometry["Y"] + geometry["HEIGHT"] // 2)

    def frame_position(self, window=None):
        """(x, y) of the top-left corner of a window's frame (the main window's by default):
        its client area's place on the screen less the frame's left and top extents."""
        window = window or self.window
        info = _run(["xwininfo", "-id", window], self._env).decode()
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        extents = _run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], self._env).decode()
        found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
        left, top = (int(found.group(1)), int(found.group(3))) if found else (0, 0)
        return x - left, y - top

    def _geometry(self, window):
        geometry = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            name, _, value = line.partition("=")
            if name in ("X", "Y", "WIDTH", "HEIGHT"):
                geometry[name] = int(value)
        return geometry

    def click(self, x, y):
        """Left click at client coordinates, with the window active first: activating the window
        takes the keyboard focus off its controls, and a button that loses the focus while it is
        held down drops the click."""
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("mousemove", "--window", self.window, str(x),
                     str(y + self.menu_bar_height), "click", "1")

    def click_in(self, area):
        """Left click in the middle of a client rectangle (left, top, width, height)."""
        left, top, width, height = area
        self.click(left + width // 2, top + height // 2)

    def key(self, *keys, delay_ms=50, window=None):
        """Presses and releases each key (xdotool names: Return, space, alt+g, ...) in turn,
        with the keyboard focus on window (the main window by default)."""
        self.xdotool("windowfocus", "--sync", window or self.window)
        self.xdotool("key", "--delay", str(delay_ms), *keys)

    def type_text(self, text, window):
        """Types text into window, as keys."""
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("type", "--delay", "50", text)

    def screenshot(self, window=None):
        """The main window's pixels, below its menu bar; or another window's, all of them."""
        data = _run(["import", "-silent", "-window", window or self.window, "-depth", "8",
                     "ppm:-"], self._env)
        width, height, rgb = parse_ppm(data)
        return Screenshot(width, height, rgb, 0 if window else self.menu_bar_height)

    def window_property(self, name, window=None):
        """xprop's text for the X property name of a window (the main window by default), whole:
        by default xprop cuts long values such as large icons short."""
        return _run(["xprop", "-len", "100000000", "-id", window or self.window, name],
                    self._env).decode().strip()

    def save_screenshot(self, path, window=None):
        """Saves a picture of a window (the main window by default) to path."""
        _run(["import", "-silent", "-window", window or self.window, path], self._env)

    def exit_by_menu(self):
        """Leaves by Game > Exit and checks that the program ends with status 0."""
        self.key("alt+g", "e", delay_ms=300)
        status = self.wait_exit(10)
        if status != 0:
            raise E2eError(f"tesmo ended with status {status}")

    def output(self):
        """What the program has written to standard output and standard error so far."""
        self._app_log.flush()
        with open(self._app_log.name, "rb") as log:
            return log.read().decode(errors="replace")

    def send_signal(self, signum):
        """Sends signum to the program's process."""
        self._app.send_signal(signum)

    def running(self):
        """Whether the program still runs."""
        return self._app.poll() is None

    def kill_x_server(self):
        """Kills the program's X server, as a crash of the server would end it."""
        self._xvfb.kill()
        self._xvfb.wait()

    def wait_exit(self, timeout=10):
        """The program's exit status, once it has ended by itself."""
        timeout *= SLOWDOWN
        try:
            return self._app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2eError(f"tesmo still runs after {timeout:g} s") from None

    def _report_failure(self):
        if self.window is not None and self._app.poll() is None:
            path = os.path.abspath(f"{os.path.basename(sys.argv[0]).removesuffix('.py')}"
                                   "-failure.png")
            try:
                self.save_screenshot(path)
                print(f"screenshot at failure: {path}", file=sys.stderr)
            except (E2eError, subprocess.TimeoutExpired) as error:
                print(f"no screenshot at failure: {error}", file=sys.stderr)
        if self._app_log is not None:
            self._app_log.flush()
            with open(self._app_log.name, "rb") as log:
                output = log.read().decode(errors="replace").strip()
            if output:
                print(f"tesmo's output:\n{output}", file=sys.stderr)

    def _stop(self):
        for process in (self._app, self._wm, self._xvfb):
            if process is not None:
                stop_process(process)
        if self._app_log is not None:
            self._app_log.close()
        if self._tmp is not None:
            shutil.rmtree(self._tmp, ignore_errors=True)


def _exit_on_termination_signals():
    # ctest's timeout and Ctrl+C end the harness through its cleanup.
    def leave(signum, _frame):
        raise SystemExit(128 + signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, leave)


def run_scenario(scenario):
    """Runs scenario(executable, *cases) with the executable and any case names given on the
    command line; prints the outcome and exits 0 when it held, 1 when it did not."""
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} PATH_TO_TESMO [CASE...]", file=sys.stderr)
        sys.exit(2)
    started = time.monotonic()
    try:
        scenario(sys.argv[1], *sys.argv[2:])
    except E2eError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
    print(f"passed in {time.monotonic() - started:.1f} s")
