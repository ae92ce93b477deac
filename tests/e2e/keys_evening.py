"""A short evening on the real program with the keyboard alone: xdotool key presses, no mouse and
no accessibility action. The club's template is loaded from the command palette, ten players are
registered, rebuys are bought from the palette and from a found row, an elimination is undone,
nine players go out, and the tournament is finished; the stored result is read back."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import check, document, report, stored, wait_for  # noqa: E402

DATA_DIR = sys.argv[1]
NAMES = ["Anna", "Boris", "Carl", "Dina", "Egor", "Fedor", "Galina", "Hanna", "Ivan", "Jana"]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False)


def key(*names):
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        time.sleep(0.15)


def type_text(text):
    xdotool("type", "--delay", "40", text)
    time.sleep(0.2)


def palette(typed):
    """Ctrl+K, a few letters, Enter: the first offer runs."""
    key("ctrl+k")
    time.sleep(0.6)
    type_text(typed)
    time.sleep(0.3)
    key("Return")
    time.sleep(0.4)


def players():
    return stored(DATA_DIR, "poker-players").get("players", [])


def player(name):
    return next((p for p in players() if p.get("name") == name), {})


window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Tablemark$").stdout.split(), 20)
check(window, "the window is shown")
if not window:
    sys.exit(report())
xdotool("windowfocus", "--sync", window[0])
time.sleep(1.5)

# The structure from the club's template, through the palette.
palette("friday")
check(wait_for(lambda: stored(DATA_DIR, "poker-tournament").get("config", {}).get("name") ==
               "Friday Turbo", 5), "the palette loads the Friday Turbo template")
levels = stored(DATA_DIR, "poker-tournament").get("levels", [])
check([level.get("bigBlind") for level in levels] == [100, 200, 300, 0, 400],
      "its five rows are the structure")

# Ten players: Ctrl+N, then a name and Enter each.
key("ctrl+n")
time.sleep(0.6)
for name in NAMES:
    type_text(name)
    key("Return")
check(wait_for(lambda: [p.get("name") for p in players()] == NAMES, 5),
      "ten players are registered from the name field")

# The clock starts with the keyboard still in the name field.
key("ctrl+space")
check(wait_for(lambda: stored(DATA_DIR, "poker-timer").get("totalElapsedMs", 0) > 0, 8),
      "Ctrl+Space starts the clock")

# Rebuys: two from the palette, one on a row found with Ctrl+F.
palette("rebuy anna")
palette("rebuy boris")
key("ctrl+f")
time.sleep(0.5)
type_text("carl")
key("Return", "r")
check(wait_for(lambda: [player(n).get("rebuys") for n in ("Anna", "Boris", "Carl")] == [1, 1, 1],
               5), "Anna, Boris and Carl each have a rebuy")

# An elimination on a found row, undone with Ctrl+Z.
key("ctrl+f")
time.sleep(0.5)
type_text("jana")
key("Return", "e")
check(wait_for(lambda: player("Jana").get("isEliminated"), 5), "E puts Jana out")
key("ctrl+z")
check(wait_for(lambda: player("Jana").get("isEliminated") is False, 5), "Ctrl+Z brings her back")

# Everyone but Anna goes out, from the palette.
for name in reversed(NAMES[1:]):
    palette(f"out {name.lower()}")
check(wait_for(lambda: [p.get("name") for p in players() if not p.get("isEliminated")] == ["Anna"],
               8), "nine players are out, Anna is left")

# The finish: the palette opens the dialog, where Enter records the game.
palette("finish")
time.sleep(0.8)
key("Return")
history = wait_for(lambda: (d := document(DATA_DIR, "game-history.json")) and d.get("sessions") and d,
                   10)
check(history is not None and len(history["sessions"]) == 1, "the game is recorded")
session = history["sessions"][0] if history else {}
summary = session.get("summary", {})
check(session.get("config", {}).get("name") == "Friday Turbo", "under the template's name")
check(summary.get("totalPlayers") == 10 and summary.get("totalRebuys") == 3,
      "with ten players and three rebuys")
rows = {p["name"]: p for p in session.get("players", [])}
check(rows.get("Anna", {}).get("finishPosition") == 1 and rows.get("Boris", {}).get("finishPosition") == 2
      and rows.get("Jana", {}).get("finishPosition") == 10,
      "Anna won, Boris (out last) is second, Jana (out first) tenth")
check(wait_for(lambda: players() == [], 5), "the floor is clear for the next game")

sys.exit(report())
