"""Seating on the real program, through its window (AT-SPI and the keyboard): forty players over
five tables of nine are drawn seats, then fifteen are knocked out one by one from the players
list, and each time the moves the seating screen shows are confirmed there until none wait. A
table breaks on the way; one confirmed move is undone with Ctrl+Z and waits again. The room's
window shows the latest move, and the seat cards are saved as a PDF through the preview's own
button and rendered to a picture with pdftoppm. TABLEMARK_SEATING_PICTURES=<dir> keeps the
pictures to look at."""

import os
import shutil
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (button, check, choose, find, find_any, press,  # noqa: E402
                          report, save_through_dialog, stored, wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
DOCUMENTS = os.path.join(os.environ["HOME"], "Documents")
PICTURES = os.environ.get("TABLEMARK_SEATING_PICTURES", "")


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def seating():
    return stored(DATA_DIR, "poker-tournament").get("seating") or {}


def counts(room):
    tables = [t["number"] for t in room.get("tables", []) if t.get("inPlay", True)]
    return {n: sum(1 for p in room.get("players", []) if p["table"] == n) for n in tables}


def press_tab(app, name):
    press(wait_for(lambda: find(app, "page tab", name)))


app = wait_for_app()

# Five tables of nine from the seating screen's own lists and its Apply.
press_tab(app, "Рассадка")
choose(app, "Столов", "Столов: 5")
choose(app, "Мест за столом", "Мест: 9")
press(button(app, "Применить"))
check(wait_for(lambda: sorted(counts(seating()).values()) == [8, 8, 8, 8, 8], 8),
      "forty players are drawn eight to a table")
first = {p["playerId"]: (p["table"], p["seat"]) for p in seating().get("players", [])}
press(button(app, "Разыграть заново"))
check(wait_for(lambda: {p["playerId"]: (p["table"], p["seat"])
                        for p in seating().get("players", [])} != first, 5),
      "the draw is made again before the start")

# The clock starts; then fifteen are knocked out, always the first one left in the list.
press_tab(app, "Таймер")
press(button(app, "Старт"))
time.sleep(0.5)
confirmed = 0
broken = False
undone = False
for out in range(15):
    press_tab(app, "Игроки")
    roster = wait_for(lambda: find(app, "panel", "Игроки"), 5)
    knock = wait_for(lambda: find(roster, "push button", "Выбыл"), 5)
    check(knock is not None, f"knock-out {out + 1}: a player's Выбыл is there")
    if knock is None:
        break
    before = len([p for p in stored(DATA_DIR, "poker-players")["players"] if not p.get("isEliminated")])
    press(knock)
    wait_for(lambda: len([p for p in stored(DATA_DIR, "poker-players")["players"]
                          if not p.get("isEliminated")]) == before - 1, 5)
    press_tab(app, "Рассадка")
    room = seating()
    if room.get("pending", {}).get("brokenTable"):
        broken = True
        note = wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Стол ") and "закрывается" in n), 5)
        check(note is not None, "the screen says which table breaks")
    while seating().get("pending", {}).get("moves"):
        waiting = len(seating()["pending"]["moves"])
        line = wait_for(lambda: find_any(app, "list item", lambda n: "→" in n), 5)
        check(line is not None, "a waiting move is listed with where from and where to")
        if not undone:
            # The first move is confirmed on its own, undone with Ctrl+Z and waits again.
            press(button(app, "Подтвердить"))
            check(wait_for(lambda: len(seating().get("pending", {}).get("moves", [])) < waiting, 5),
                  "a confirmed move leaves the list")
            key("ctrl+z")
            check(wait_for(lambda: len(seating().get("pending", {}).get("moves", [])) == waiting, 5),
                  "Ctrl+Z puts the move back on the list")
            undone = True
            continue
        press(button(app, "Подтвердить все"))
        check(wait_for(lambda: not seating().get("pending", {}).get("moves"), 5),
              "every waiting move is confirmed")
        confirmed += waiting
    spread = counts(seating()).values()
    check(max(spread) - min(spread) <= 1, f"after knock-out {out + 1} the tables are within one: {sorted(spread)}")

check(broken, "a table broke on the way")
check(len(counts(seating())) == 3, f"twenty-five players at three tables: {counts(seating())}")
check(confirmed > 0, "moves were confirmed")

# The room's window shows the latest move.
press_tab(app, "Настройки")
press(wait_for(lambda: find_any(app, "push button", "Открыть проектор")))
projector = wait_for(lambda: next((f for f in app if f is not None and f.name == "Stackwatch - Projector"), None), 8)
check(projector is not None, "the room's window opens")
shown = wait_for(lambda: find_any(projector, "label", "Пересадки"), 8) if projector else None
check(shown is not None, "the room's window shows the latest moves")
if PICTURES and projector is not None:
    window = subprocess.run(["xdotool", "search", "--name", "Stackwatch - Projector"],
                            capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["import", "-window", window[0], os.path.join(PICTURES, "e2e-projector.png")],
                       check=False)
press(wait_for(lambda: find_any(app, "push button", "Закрыть проектор")))

# The seat cards, previewed and saved as a PDF through the save dialog's own button.
press_tab(app, "Рассадка")
press(button(app, "Карточки мест"))
preview = wait_for(lambda: find_any(app, "dialog", lambda n: n.startswith("Предпросмотр печати")), 5)
check(preview is not None, "the print preview opens")
check(wait_for(lambda: find_any(app, "label", "Страница 1 из 4"), 5) is not None,
      "twenty-five cards make four sheets")
pdf = os.path.join(DOCUMENTS, "seat-cards.pdf")
if save_through_dialog(app, "Сохранить PDF…", pdf, "the seat cards' PDF"):
    out = os.path.join(PICTURES or DATA_DIR, "e2e-seat-cards")
    subprocess.run(["pdftoppm", "-png", "-r", "50", "-f", "1", "-l", "1", pdf, out], check=False)
    check(os.path.exists(out + "-1.png") and os.path.getsize(out + "-1.png") > 5000,
          "the PDF's first sheet renders to a picture")
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
    check("Player" in text and "СТОЛ" in text, "the cards name the players, their table and seat")
    if PICTURES:
        shutil.copy(pdf, PICTURES)

sys.exit(report())
