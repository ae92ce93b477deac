"""Adds three regulars to the player database and two staff members through the window, opens
and closes a shift and opens another, then kills the program outright (SIGKILL), starts it again
and finds everything there: in the window and in the record files."""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (check, document, find, focus, press, report,  # noqa: E402
                          restart, wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
BINARY = os.environ["TABLEMARK_BINARY"]
PLAYERS = ["Anna Smith", "Boris Lee", "Chen Wu"]
STAFF = [("Marko", "150"), ("Dana", "120")]



def type_text(text):
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=False)


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)



def open_tab(app, title, panel):
    press(wait_for(lambda: find(app, "page tab", title)))
    check(wait_for(lambda: find(app, "panel", panel), 5) is not None, f"the {panel} tab opens")




app = wait_for_app()

# Three regulars: the add dialog focuses the name; Enter saves and opens the player's detail.
open_tab(app, "База", "База")
for name in PLAYERS:
    press(wait_for(lambda: find(app, "push button", "Добавить игрока")))
    check(wait_for(lambda: find(app, "dialog", "Добавить игрока"), 5) is not None,
          f"the add dialog opens for {name}")
    type_text(name)
    key("Return")
    check(wait_for(lambda: find(app, "label", name), 5) is not None, f"{name}'s detail opens")
    press(wait_for(lambda: find(app, "push button", "База игроков")))
database = wait_for(lambda: (d := document(DATA_DIR, "player-database.json")) and
                    len(d["dbPlayers"]) == 3 and d, 8)
check(database is not None and [p["name"] for p in database["dbPlayers"]] == PLAYERS,
      "player-database.json holds the three players in order")

# Two staff members with their hourly rates.
open_tab(app, "Персонал", "Персонал")
for name, rate in STAFF:
    press(wait_for(lambda: find(app, "push button", "Добавить")))
    check(wait_for(lambda: find(app, "dialog", "Добавить"), 5) is not None,
          f"the staff dialog opens for {name}")
    type_text(name)
    rate_field = wait_for(lambda: find(app, "text", "Ставка ₴/час"))
    if rate_field is not None:
        focus(rate_field)
        type_text(rate)
    press(wait_for(lambda: find(app, "push button", "Сохранить")))
    check(wait_for(lambda: find(app, "push button", f"Начать смену {name}"), 5) is not None,
          f"{name} is listed with a start button")

# Marko's shift is opened and closed; Dana's stays open.
press(wait_for(lambda: find(app, "push button", "Начать смену Marko")))
end = wait_for(lambda: find(app, "push button", "Завершить Marko"), 5)
check(end is not None, "Marko is on shift")
press(end)
check(wait_for(lambda: find(app, "dialog", "Закрытие смены"), 5) is not None,
      "the end-shift dialog opens")
press(wait_for(lambda: find(app, "push button", "Завершить")))
check(wait_for(lambda: find(app, "push button", "Начать смену Marko"), 5) is not None,
      "Marko's shift is closed")
press(wait_for(lambda: find(app, "push button", "Начать смену Dana")))
staff = wait_for(lambda: (d := document(DATA_DIR, "staff-database.json")) and len(d["shifts"]) == 2 and
                 d["shifts"][1]["endedAt"] is None and d, 8)
check(staff is not None and [m["name"] for m in staff["staff"]] == ["Marko", "Dana"] and
      [m["rate"] for m in staff["staff"]] == [150, 120], "staff-database.json holds both members")
check(staff is not None and staff["shifts"][0]["endedAt"] is not None,
      "the closed shift is stored closed")

# Killed outright, then started again.
again, app = restart(BINARY, DATA_DIR, signal.SIGKILL)
open_tab(app, "База", "База")
for name in PLAYERS:
    check(wait_for(lambda: find(app, "push button", name), 5) is not None,
          f"{name} is in the database after the restart")
open_tab(app, "Персонал", "Персонал")
check(wait_for(lambda: find(app, "push button", "Начать смену Marko"), 5) is not None,
      "Marko is listed after the restart")
check(wait_for(lambda: find(app, "push button", "Завершить Dana"), 5) is not None,
      "Dana's shift is still open after the restart")
again.terminate()
again.wait(10)
sys.exit(report())
