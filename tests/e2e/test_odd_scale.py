"""Scale factors that mean nothing (0, not a number, below 0, far too large): the game starts,
ends on SIGTERM with status 0 as usual, and nothing of its placement arithmetic overflows (a
sanitizer build stops at the first undefined step). Under some of them Qt never maps the window;
the program runs all the same."""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (SLOWDOWN, E2eError, run_scenario, start_xvfb,  # noqa: E402
                       stop_process)

FACTORS = ("0", "nan", "-1", "1e30")
RUNNING = 3  # seconds, before SIGTERM


def run_at(executable, factor):
    xvfb, display = start_xvfb(1024, 768)
    try:
        with tempfile.TemporaryDirectory(prefix="tesmo-e2e-scale-") as config_dir:
            environment = {name: value for name, value in os.environ.items()
                           if name not in ("WAYLAND_DISPLAY", "QT_SCREEN_SCALE_FACTORS")}
            environment.update(DISPLAY=display, XDG_CONFIG_HOME=config_dir,
                               QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=factor, LANG="C.UTF-8")
            program = subprocess.Popen([executable], env=environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            try:
                time.sleep(RUNNING * SLOWDOWN)
                program.send_signal(signal.SIGTERM)
                output, _ = program.communicate(timeout=10 * SLOWDOWN)
            finally:
                stop_process(program)
    finally:
        stop_process(xvfb)
    output = output.decode(errors="replace")
    print(f"QT_SCALE_FACTOR={factor}: status {program.returncode}")
    if program.returncode != 0 or "runtime error" in output:
        raise E2eError(f"QT_SCALE_FACTOR={factor}: status {program.returncode}\n{output}")


def odd_scale(executable):
    for factor in FACTORS:
        run_at(executable, factor)


if __name__ == "__main__":
    run_scenario(odd_scale)
