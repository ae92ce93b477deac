"""What the AT-SPI drivers share: finding Tablemark's window and its nodes, pressing them,
reading the stored state, and counting checks."""

import json
import os
import signal
import subprocess
import sqlite3
import sys
import time

import pyatspi

failures = []
passes = 0


def check(condition, what):
    global passes
    if condition:
        passes += 1
        print(f"PASS {what}")
    else:
        failures.append(what)
        print(f"FAIL {what}")
    return bool(condition)


def report():
    """Prints the tally; the exit code for it."""
    print(f"{passes} passed, {len(failures)} failed")
    return 1 if failures else 0


def wait_for(predicate, seconds=10.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while screens are rebuilt
            value = None
        if value:
            return value
        time.sleep(0.2)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tablemark":
            return app
    return None


def wait_for_app():
    """The window on the accessibility bus; ends the run when it never comes."""
    app = wait_for(application, 20)
    check(app is not None, "the window is on the accessibility bus")
    if app is None:
        sys.exit(report())
    return app


def find(node, role, name, depth=0):
    """The first showing node of that role and name under `node`."""
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and node.name == name and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        for child in node:
            found = find(child, role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def button(node, name, seconds=10):
    """The showing button of that name under `node`, counted as a check."""
    found = wait_for(lambda: find(node, "push button", name), seconds)
    check(found is not None, f"the button {name} is there")
    return found


def save_through_dialog(app, opener, path, what):
    """Presses the button `opener`, then its save dialog's own "Сохранить"; checks that the file
    offered at `path` is written."""
    opening = wait_for(lambda: find_any(app, "push button", opener))
    check(opening is not None, f"the button {opener} is there")
    if opening is not None:
        press(opening)
    dialog = wait_for(lambda: find(app, "dialog", opener), 5)
    check(dialog is not None, f"{opener} opens the save dialog")
    if dialog is not None:
        press(button(dialog, "Сохранить"))
    return check(wait_for(lambda: os.path.exists(path), 8), f"{what} is saved under its offered name")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            return action.doAction(i)
    return action.doAction(0)


def stored(data_dir, key):
    with sqlite3.connect(f"file:{data_dir}/ui-state.sqlite?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM items WHERE key = ?", (key,)).fetchone()
    return json.loads(row[0])["state"] if row else {}


def document(data_dir, name):
    """A record file of the data directory as JSON; None while it is missing or half there."""
    try:
        with open(os.path.join(data_dir, name), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def program_pid(binary, data_dir):
    """The program running on `data_dir`: other tests may run theirs at the same time."""
    # By the program's own name: the shells that started it carry its path in their arguments.
    name = os.path.basename(binary)[:15]
    out = subprocess.run(["pgrep", "-x", name], capture_output=True, text=True).stdout.split()
    mine = f"TABLEMARK_DATA_DIR={data_dir}".encode()
    for pid in out:
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mine in f.read().split(b"\0"):
                    return int(pid)
        except OSError:
            continue
    return None


def restart(binary, data_dir, how=signal.SIGTERM):
    """Ends the program running on `data_dir` with `how` and starts it again; the window of
    the new run."""
    pid = program_pid(binary, data_dir)
    check(pid is not None, "the program is running")
    if pid is not None:
        os.kill(pid, how)
        wait_for(lambda: program_pid(binary, data_dir) is None, 10)
    process = subprocess.Popen([binary, "--quit-after", "30000"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(2)
    return process, wait_for_app()


def find_any(node, role, name, depth=0):
    """The first node of that role under `node`, shown or scrolled away, whose name is `name`
    or, when `name` is a function, passes it."""
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and (name(node.name) if callable(name) else node.name == name):
            return node
        for child in node:
            found = find_any(child, role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def focus(node):
    """Gives the node the keyboard through its SetFocus action."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "SetFocus":
            return action.doAction(i)
    return False


def type_text(text):
    """Types into whatever has the keyboard, as a person would."""
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=False)


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def choose(app, field, item):
    """Picks `item` from the drop-down list named `field`, as a click on it and then on the
    line would."""
    box = wait_for(lambda: find(app, "combo box", field), 5)
    check(box is not None, f"the list {field} is there")
    if box is None:
        return
    press(box)
    line = wait_for(lambda: find_any(app, "list item", item) or find_any(app, "menu item", item), 5)
    check(line is not None, f"{field} offers {item}")
    if line is not None:
        press(line)
