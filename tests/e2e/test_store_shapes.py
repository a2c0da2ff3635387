"""The game starts promptly with a store of each hostile or unusual shape, shows its window and
leaves by Game > Exit. A store it can read keeps everything it held; one beyond the registry's
bounds or the size limit is kept aside whole and the game goes on with a fresh store. A store
that is a symbolic link into a dotfiles folder is updated through the link."""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tesmo_e2e import (MAIN_PLACEMENT_KEY, PROGRAM_KEY, SCORE_KEY, STORE_HEADER,  # noqa: E402
                       E2eError, Tesmo, read_store, run_scenario, score_lines, store_path)

SCORES = {"Count": 1, "Name0": "Ann", "Score0": 1337}
# Far above what a start takes; a store that once took minutes to read fails it.
STARTUP_TIMEOUT = 15


def store_text(extra_lines):
    lines = [STORE_HEADER, "", f"[{SCORE_KEY}]", '"Count"=dword:00000001', '"Name0"="Ann"',
             '"Score0"=dword:00000539', ""] + extra_lines
    return "\n".join(lines) + "\n"


def deep_key(levels):
    return [f"[{PROGRAM_KEY}" + "\\k" * levels + "]", '"Deep"=dword:00000001']


def many_values(count):
    return [f"[{PROGRAM_KEY}\\Many]"] + [f'"Value{i}"=dword:00000001' for i in range(count)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def sparse(path, size):
    write(path, store_text([]))
    os.truncate(path, size)


# (title, makes the store in a configuration directory, the store can be read)
SHAPES = [
    ("a normal store", lambda path: write(path, store_text([])), True),
    ("one key 100,000 levels deep", lambda path: write(path, store_text(deep_key(100000))), False),
    ("100,000 values in one key", lambda path: write(path, store_text(many_values(100000))), True),
    ("20,000 values in one key", lambda path: write(path, store_text(many_values(20000))), True),
    ("10,000 score entries",
     lambda path: write(path, "\n".join([STORE_HEADER, ""] + score_lines(10000)) + "\n"), True),
    ("a sparse file of 2 GiB", lambda path: sparse(path, 2 << 30), False),
]


def damaged_files(folder):
    return [name for name in os.listdir(folder) if ".damaged-" in name]


def run_once(executable, config_dir, title):
    started = time.monotonic()
    with Tesmo(executable, config_dir=config_dir, startup_timeout=STARTUP_TIMEOUT) as tesmo:
        shown = time.monotonic() - started
        position = tesmo.position()
        leaving = time.monotonic()
        tesmo.exit_by_menu()
        print(f"{title}: window after {shown:.1f} s, exit in {time.monotonic() - leaving:.1f} s")
    return position


def check_placement(store, position, title):
    placement = store.get(MAIN_PLACEMENT_KEY, {})
    if (placement.get("Left"), placement.get("Top")) != position:
        raise E2eError(f"{title}: the window stood at {position}, the store says {placement}")


def store_shapes(executable):
    for title, make, readable in SHAPES:
        with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as config_dir:
            path = store_path(config_dir)
            make(path)
            size = os.path.getsize(path)
            with open(path, "rb") as file:
                before = read_store(config_dir) if readable else None
                head = file.read(1 << 16)
            position = run_once(executable, config_dir, title)

            store = read_store(config_dir)
            check_placement(store, position, title)
            aside = damaged_files(os.path.dirname(path))
            if readable:
                if aside:
                    raise E2eError(f"{title}: the store was set aside as {aside}")
                for key, values in before.items():
                    if key != MAIN_PLACEMENT_KEY and store.get(key) != values:
                        raise E2eError(f"{title}: [{key}] changed")
            else:
                if len(aside) != 1:
                    raise E2eError(f"{title}: expected one store set aside, found {aside}")
                kept = os.path.join(os.path.dirname(path), aside[0])
                with open(kept, "rb") as file:
                    if os.path.getsize(kept) != size or file.read(1 << 16) != head:
                        raise E2eError(f"{title}: the store set aside is not the one written")

    # A store kept among dotfiles, reached through a relative link.
    with tempfile.TemporaryDirectory(prefix="tesmo-e2e-config-") as home:
        config_dir = os.path.join(home, "config")
        target = os.path.join(home, "dotfiles", "tesmo.reg")
        write(target, store_text([]))
        link = store_path(config_dir)
        os.makedirs(os.path.dirname(link))
        os.symlink(os.path.join("..", "..", "dotfiles", "tesmo.reg"), link)
        position = run_once(executable, config_dir, "a store linked into dotfiles")
        if not os.path.islink(link):
            raise E2eError("the link to the store was replaced")
        store = read_store(config_dir)
        check_placement(store, position, "a linked store")
        if store.get(SCORE_KEY) != SCORES:
            raise E2eError(f"the scores through the link are {store.get(SCORE_KEY)}")
        if sorted(os.listdir(os.path.dirname(target))) != ["tesmo.reg"]:
            raise E2eError(f"the dotfiles folder holds {os.listdir(os.path.dirname(target))}")


if __name__ == "__main__":
    run_scenario(store_shapes)
