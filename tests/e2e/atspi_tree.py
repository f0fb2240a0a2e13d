"""What a screen reader finds in the running program, through AT-SPI.

Usage: atspi_tree.py PID [EXPECTED_RESULT...]
       atspi_tree.py --menu PID PRESS ITEM...
       atspi_tree.py --where PID ROLE NAME [ROLE NAME...]
       atspi_tree.py --hear PID COMMAND...
Prints every object of the application's tree (role, name, description, and the text of a text
object), then checks what a blind user needs: a frame titled Tonvella, entries named for their
quantity and unit, pictures that say what they show, and result boxes that read as quantity, value
and unit (each EXPECTED_RESULT, for instance "L 318.31E−02 µH", must be the name of an object).
With --menu, reads the popup menu that is open instead: its children must be the ITEMs in order,
each a live object named so ("" for a separator), and the item named PRESS is pressed through
its accessible action, as a screen reader's user activates it.
With --where, prints where each control shown with that role and name lies on the screen, as the
centre of its extents, "X Y" a line in the order asked: a control is found by what a screen reader
calls it, not by where the test thinks it is (a result box by what it reads once computed, such as
"L 318.31E−02 µH", since its caption is a label named "L" too).
With --hear, runs COMMAND (an xdotool call that moves the pointer or presses keys) and prints
every change of name the program announces while it runs, "ROLE<tab>NAME" a line in order, the
name read back from the object on its event as a screen reader reads it, until none comes for a
second.
Exits 1 when a check fails or a control is not found, 2 when the program never appears on the
accessibility bus.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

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


# The roles the checks name, as at-spi2-core up to 2.46 (Debian 12) writes them; later releases
# call a push button "button". Read from the role itself, so that both releases read alike.
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_IMAGE: "image",
}


def role_of(accessible):
    """The object's role by the name the checks use, else as the bus names it."""
    role = accessible.getRole()
    return ROLE_NAMES.get(role, accessible.getRoleName())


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
    line = f"{role_of(accessible)}: {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    text = text_of(accessible)
    if text:
        line += f" text={text!r}"
    return line


def check(tree, expected_results):
    failures = []
    roles = [(role_of(a), a.name, a.description) for _, a in tree]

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


def open_menu(pid):
    """The popup menu the program shows, found as a screen reader finds it: a popup is no child of
    the application, so the Down key moves to its first item, and the item that takes the focus
    leads to its menu."""
    found = []

    def focused(event):
        source = event.source
        if event.detail1 and source is not None and source.get_process_id() == pid and \
                role_of(source) == "menu item":
            found.append(source.parent)
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.timeout_add(200, lambda: subprocess.run(["xdotool", "key", "Down"], check=False) and False)
    GLib.timeout_add_seconds(WAIT_SECONDS, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    return found[0] if found else None


def check_menu(pid, press, expected):
    """Failures of the open menu against the expected item names; presses the item named press."""
    menu = open_menu(pid)
    if menu is None:
        return ["no menu item took the focus after Down in the open menu"]
    print(f"{role_of(menu)}: {menu.childCount} children")
    failures = []
    if menu.childCount != len(expected):
        failures.append(f"the menu has {menu.childCount} children, not {len(expected)}")
    pressed = False
    for index in range(menu.childCount):
        item = menu.getChildAtIndex(index)
        if item is None:
            failures.append(f"child {index} is a null object")
            continue
        role, name = role_of(item), item.name
        print(f"  {role}: {name!r}")
        want = expected[index] if index < len(expected) else None
        if want == "":
            if role != "separator":
                failures.append(f"child {index} should be a separator, is {role} {name!r}")
            continue
        if role != "menu item" or name != want:
            failures.append(f"child {index} should be the menu item {want!r}, is {role} {name!r}")
        if name == press:
            action = item.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if not names:
                failures.append(f"{name!r} has no action")
            else:
                action.doAction(0)
                pressed = True
    if not pressed:
        failures.append(f"no item {press!r} was pressed")
    return failures


def named(accessible, role, name):
    """Whether the object is a control shown with that role and name."""
    return role_of(accessible) == role and accessible.name == name and \
        accessible.getState().contains(pyatspi.STATE_SHOWING)


def where(app, wanted):
    """The screen centre of each (role, name) wanted, in order; None for one not found."""
    tree = [a for _, a in walk(app)]
    centres = []
    for role, name in wanted:
        found = next((a for a in tree if named(a, role, name)), None)
        if found is None:
            centres.append(None)
            continue
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        centres.append((box.x + box.width // 2, box.y + box.height // 2))
    return centres


def hear(pid, command):
    """What a screen reader hears of the program while the command runs: every change of an
    object's name the program announces, as (role, name), the name read back from the object as
    a screen reader reads it on the event, in order, until no more come for a second."""
    heard = []
    quiet = {"since": time.monotonic()}

    def changed(event):
        source = event.source
        if source is None or source.get_process_id() != pid:
            return
        heard.append((role_of(source), source.name))
        quiet["since"] = time.monotonic()

    def run_command():
        subprocess.run(command, check=False)
        quiet["since"] = time.monotonic()
        GLib.timeout_add(100, settle)
        return False

    deadline = time.monotonic() + WAIT_SECONDS

    def settle():
        now = time.monotonic()
        if (heard and now - quiet["since"] > 1) or now > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
    GLib.timeout_add(200, run_command)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(changed, "object:property-change:accessible-name")
    return heard


def main():
    if sys.argv[1] == "--hear":
        pid, command = int(sys.argv[2]), sys.argv[3:]
        app, found = find_application(pid)
        if app is None:
            print(f"FAIL: no application with pid {pid} on the accessibility bus; found: {found}",
                  file=sys.stderr)
            return 2
        for role, name in hear(pid, command):
            print(f"{role}\t{name}")
        return 0
    if sys.argv[1] == "--where":
        pid, rest = int(sys.argv[2]), sys.argv[3:]
        wanted = list(zip(rest[0::2], rest[1::2]))
        if not wanted or len(rest) % 2:
            print("FAIL: --where takes a ROLE and a NAME for each control", file=sys.stderr)
            return 1
        app, found = find_application(pid)
        if app is None:
            print(f"FAIL: no application with pid {pid} on the accessibility bus; found: {found}",
                  file=sys.stderr)
            return 2
        centres = where(app, wanted)
        missing = [f"{role} {name!r}" for (role, name), c in zip(wanted, centres) if c is None]
        if missing:
            tree = list(walk(app))
            for depth, accessible in tree:
                print("  " * depth + describe(accessible), file=sys.stderr)
            print(f"FAIL: not shown: {', '.join(missing)}", file=sys.stderr)
            return 1
        for x, y in centres:
            print(x, y)
        return 0
    if sys.argv[1] == "--menu":
        pid, press, expected = int(sys.argv[2]), sys.argv[3], sys.argv[4:]
        app, found = find_application(pid)
        if app is None:
            print(f"FAIL: no application with pid {pid} on the accessibility bus; found: {found}",
                  file=sys.stderr)
            return 2
        failures = check_menu(pid, press, expected)
        for failure in failures:
            print(f"FAIL: {failure}", file=sys.stderr)
        return 1 if failures else 0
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
