"""The room over the network in a real browser: Debian's Chromium (driven by browser_pages.js)
opens the display page and the phone remote served by the real program. The display shows the
main window's countdown and blinds paused, running, in the last 30 seconds and on the break; it
says when the program is gone and comes back by itself after a restart. The remote pairs with the
code the settings screen shows, registers a player, records a rebuy and an elimination and undoes
the elimination; each is seen in the main window and in its journal with the phone's name."""

import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (check, find, find_any, press, program_pid, report,  # noqa: E402
                          wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
BINARY = os.environ["TABLEMARK_BINARY"]
PICTURES = os.environ.get("TABLEMARK_REMOTE_PICTURES", "")
with open(os.path.join(DATA_DIR, "port")) as f:
    PORT = int(f.read())
HERE = os.path.dirname(os.path.abspath(__file__))

browser = subprocess.Popen(["node", os.path.join(HERE, "browser_pages.js"),
                            f"http://127.0.0.1:{PORT}"],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                           env=dict(os.environ, DISPLAY=""))


def page(*command):
    """One command to the browser; its answer."""
    browser.stdin.write("\t".join(str(c) for c in command) + "\n")
    browser.stdin.flush()
    answer = json.loads(browser.stdout.readline() or "{}")
    if isinstance(answer, dict) and answer.get("error"):
        print(f"browser: {command[0]}: {answer['error']}")
    return answer


def named(node, predicate, depth=0):
    """The first node under `node` of any role whose name passes `predicate`."""
    if node is None or depth > 40:
        return None
    try:
        if node.name and predicate(node.name):
            return node
        for child in node:
            found = named(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def seconds(text):
    total = 0
    for part in text.split(":"):
        total = total * 60 + int(part)
    return total


def main_countdown(app):
    node = find_any(app, "label", lambda n: n.startswith("countdown "))
    return node.name[len("countdown "):] if node is not None else None


def same_clock(app, what):
    """The display's countdown and blinds against the main window's, read one after the other."""
    ours = wait_for(lambda: main_countdown(app), 5)
    room = page("read")
    print(f"{what}: window {ours}, display {room}")
    check(ours is not None and room.get("clock") and
          abs(seconds(ours) - seconds(room["clock"])) <= 1,
          f"{what}: the display's countdown is the main window's")
    return room


app = wait_for_app()
check(page("display").get("ok"), "the display page opens and shows a countdown")

# Paused, as the seed left it.
room = same_clock(app, "paused")
check(room.get("paused") and room.get("blinds", "").replace(" ", "") == "100/200",
      "paused at 100/200")

# The remote pairs with the code the settings screen shows.
check(page("remote").get("pairing"), "an unpaired phone is asked for the code")


def fits(what, player=""):
    """The remote's page on a 360 px wide phone: nothing runs off the side, and every control
    is at least 44 px each way."""
    measured = page("fit", player) if player else page("fit")
    check(measured.get("controls", 0) > 0 and not measured.get("overflow") and
          measured.get("smallest", 0) >= 44, f"{what} fits a 360 px phone: {measured}")


fits("the pairing page")
press(wait_for(lambda: find(app, "page tab", "Настройки")))
press(wait_for(lambda: find_any(app, "push button", "Связать телефон")))
code_label = wait_for(lambda: find_any(app, "label", lambda n: len(n) == 7 and n[3] == " " and
                                       n.replace(" ", "").isdigit()), 5)
check(code_label is not None, "the settings screen shows a six-digit code")
code = code_label.name.replace(" ", "") if code_label is not None else "000000"
paired = page("pair", code)
check(paired.get("device", "").endswith("Телефон Олега"), f"the phone is paired: {paired}")
check(wait_for(lambda: named(app, lambda n: n == "Телефон Олега"), 5),
      "the settings screen lists the paired phone")
fits("the remote's desk")
fits("a player's page", "Анна")

press(wait_for(lambda: find(app, "page tab", "Таймер")))

# Running.
press(wait_for(lambda: find(app, "push button", "Продолжить")))
time.sleep(1.5)
room = same_clock(app, "running")
check(not room.get("paused"), "running, the paused mark is gone")

# The last 30 seconds.
wait_for(lambda: (lambda t: t and seconds(t) <= 28)(main_countdown(app)), 15)
room = same_clock(app, "the last 30 s")
check(room.get("alarm"), "the display's digits turn to the alarm colour")

# The break, moved to from the phone.
page_next = page("next")
check(page_next.get("toast") == "Готово", f"the phone moves the clock on: {page_next}")
time.sleep(1.0)
room = same_clock(app, "the break")
check(room.get("blinds") in ("ПЕРЕРВА", "ПЕРЕРЫВ"), f"the display shows the break: {room}")

# Registration, a rebuy and an elimination from the phone.
check(page("register", "Олег").get("toast") == "Готово", "the phone registers Олег")
check(page("buy", "Олег", "Ребай").get("toast") == "Готово", "the phone records Олег's rebuy")
check(page("out", "Анна", "Олег").get("toast") == "Готово", "the phone knocks Анна out by Олег")
press(wait_for(lambda: find(app, "page tab", "Игроки")))
check(wait_for(lambda: named(app, lambda n: "Олег" in n), 5), "Олег is in the main window's list")
press(wait_for(lambda: find(app, "page tab", "Журнал")))
lines = ["регистрация", "ребай", "выбыл", "следующий уровень"]
for word in lines:
    check(wait_for(lambda: named(app, lambda n: word in n.lower() and "Телефон Олега" in n), 5),
          f"the journal shows the phone's {word} with its name")
undo = page("undo")
check("Анна" in undo.get("words", "") and undo.get("toast") == "Готово",
      f"the phone undoes the elimination: {undo}")
check(wait_for(lambda: named(app, lambda n: n == "отменено"), 5),
      "the journal marks the elimination undone")
remote_players = page("players")
anna = next((p for p in remote_players if p.get("name") == "Анна"), {})
check(anna and "выбыл" not in anna.get("note", ""), f"Анна is back in on the phone: {anna}")

if PICTURES:
    os.makedirs(PICTURES, exist_ok=True)
    check(page("shots", PICTURES).get("ok"), f"pictures of both pages in {PICTURES}")

# The program goes away: the display says so, and comes back with it; the phone stays paired.
pid = program_pid(BINARY, DATA_DIR)
os.kill(pid, signal.SIGTERM)
wait_for(lambda: program_pid(BINARY, DATA_DIR) is None, 10)
check(wait_for(lambda: page("read").get("lost"), 10), "the display says the connection is lost")
process = subprocess.Popen([BINARY, "--quit-after", "30000"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
app = wait_for_app()
check(wait_for(lambda: not page("read").get("lost"), 40), "the display reconnects by itself")
same_clock(app, "after the restart")
check(page("register", "Марина").get("toast") == "Готово",
      "the phone, still paired after the restart, registers Марина")

browser.stdin.close()
browser.wait(20)
process.terminate()
process.wait(10)
sys.exit(report())
