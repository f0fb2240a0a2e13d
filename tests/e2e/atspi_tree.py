"""What a screen reader finds in the running program, through AT-SPI.

Usage: atspi_tree.py PID [EXPECTED_RESULT...]
Prints every object of the application's tree (role, name, description, and the text of a text
object), then checks what a blind user needs: a frame titled Tonvella, entries named for their
quantity and unit, pictures that say what they show, and result boxes that read as quantity, value
and unit (each EXPECTED_RESULT, for instance "L 318.31E-02 µH", must be the name of an object).
Exits 1 when a check fails, 2 when the program never appears on the accessibility bus.
"""

import sys
import time

import pyatspi
from gi.repository import Atspi

ENTRY_NAMES = ["f [MHz]", "RL [Ω]", "Rs [Ω]"]
SHOWN_PICTURES = 2
WAIT_SECONDS = 60
# How long one call to the bus may take, in ms, and the first calls to a program that has just
# joined it: far beyond an idle machine's few ms (libatspi allows 800 ms by default).
CALL_MS = 10000
STARTUP_MS = 30000


def find_application(pid):
    """The application with that process id and a window, and the (pid, name) of all found."""
    Atspi.set_timeout(CALL_MS, STARTUP_MS)
    deadline = time.monotonic() + WAIT_SECONDS
    found = []
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        # libatspi keeps the desktop's list of applications from its first reading; read it anew.
        desktop.clear_cache()
        found = []
        for app in desktop:
            if app is None:
                continue
            found.append((app.get_process_id(), app.name))
            if found[-1][0] == pid and app.childCount > 0:
                return app, found
        time.sleep(0.2)
    return None, found


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def walk(accessible, depth=0):
    """Yields (depth, accessible) for the object and everything under it, in tree order."""
    yield depth, accessible
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(accessible):
    line = f"{accessible.getRoleName()}: {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    text = text_of(accessible)
    if text:
        line += f" text={text!r}"
    return line


def check(tree, expected_results):
    failures = []
    roles = [(a.getRoleName(), a.name, a.description) for _, a in tree]

    frames = [name for role, name, _ in roles if role == "frame"]
    if frames != ["Tonvella"]:
        failures.append(f"the window should be one frame named Tonvella, frames found: {frames}")

    entries = [name for role, name, _ in roles if role == "text"]
    if entries != ENTRY_NAMES:
        failures.append(f"the entries should be named {ENTRY_NAMES}, found {entries}")

    # The two schematics shown; the hidden pair reads as plain labels.
    pictures = [name or description for role, name, description in roles if role == "image"]
    if len(pictures) != SHOWN_PICTURES or not all(pictures) or len(set(pictures)) != len(pictures):
        failures.append(f"the {SHOWN_PICTURES} schematics shown should each say what they show, "
                        f"found {pictures}")

    names = {name for _, name, _ in roles}
    for result in expected_results:
        if result not in names:
            failures.append(f"nothing reads {result!r}")
    return failures


def main():
    pid = int(sys.argv[1])
    app, found = find_application(pid)
    if app is None:
        print(f"FAIL: no application with pid {pid} and a window on the accessibility bus after "
              f"{WAIT_SECONDS} s; found (pid, name): {found}", file=sys.stderr)
        return 2
    tree = list(walk(app))
    for depth, accessible in tree:
        print("  " * depth + describe(accessible))
    failures = check(tree, sys.argv[2:])
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
