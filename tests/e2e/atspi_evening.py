"""An evening on the real program, through its window: 24 players (rebuys, add-ons, knockouts,
two regulars of the player database) and a dealer on shift are in the data directory
(evening_seed.py). The clock is resumed and moved on two levels, the game is finished through
the finish dialog, and the history, the player database and the staff files are read back; the
floor is clear; after a restart the history tab lists the game."""

import os
import signal
import sys
import subprocess
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (button, check, document, find, press, report,  # noqa: E402
                          restart, save_through_dialog, stored, wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
BINARY = os.environ["TABLEMARK_BINARY"]







app = wait_for_app()

# The clock resumes and is moved on two levels.
press(button(app, "Продолжить"))
check(wait_for(lambda: find(app, "push button", "Пауза"), 5) is not None, "the clock runs")
for _ in range(2):
    press(button(app, "Следующий уровень"))
check(wait_for(lambda: stored(DATA_DIR, "poker-timer").get("currentLevelIndex") == 4, 5),
      "the clock is on the fifth row")

# The finish dialog pauses the clock; the three players still in get their places.
press(button(app, "Завершить игру"))
check(wait_for(lambda: find(app, "dialog", "Завершение игры"), 5) is not None,
      "the finish dialog opens")
check(wait_for(lambda: find(app, "push button", "Продолжить"), 5) is not None,
      "opening it paused the clock")
press(button(app, "Завершить и сохранить"))
time.sleep(0.5)
check(find(app, "dialog", "Завершение игры") is not None and
      document(DATA_DIR, "game-history.json") is None, "pressing confirm before the places are given does nothing")
for place in (1, 2, 3):
    press(button(app, f"Player {place:02d}: Место {place}"))
press(button(app, "Завершить и сохранить"))
check(wait_for(lambda: find(app, "dialog", "Завершение игры") is None, 10),
      "the dialog closes once the game is recorded")

# The records.
history = wait_for(lambda: (d := document(DATA_DIR, "game-history.json")) and d["sessions"] and d, 10)
check(history is not None and len(history["sessions"]) == 1, "the history holds one session")
session = history["sessions"][0] if history else {}
summary = session.get("summary", {})
check(summary.get("totalPlayers") == 24 and summary.get("totalRebuys") == 10 and
      summary.get("totalAddons") == 6, "its summary counts 24 players, 10 rebuys and 6 add-ons")
check(summary.get("grossPool") == 20000 and summary.get("clubFee") == 2000 and
      summary.get("netPool") == 18000 and summary.get("bountyPool") == 2400 and
      summary.get("mainPool") == 15600, "its pool: 20 000 gross, 10 % fee, 2 400 in bounties")
payouts = {p["place"]: p["amount"] for p in session.get("finalPayouts", [])}
check(sum(payouts.values()) == 15600 and payouts.get(1, 0) > payouts.get(2, 0) > 0,
      "the computed payouts share the main pool")
rows = {p["name"]: p for p in session.get("players", [])}
winner = rows.get("Player 01", {})
check(winner.get("finishPosition") == 1 and winner.get("totalOwed") == 1500 and
      winner.get("totalWon") == payouts.get(1) and winner.get("bountyEarnings") == 200 and
      winner.get("netBalance") == payouts.get(1, 0) + 200 - 1500,
      "the winner's row: place 1, 1 500 owed, the first prize and two knockouts")
check(all(p.get("isEliminated") for p in rows.values()) and
      sorted(p.get("finishPosition") for p in rows.values()) == list(range(1, 25)),
      "every player is out, places 1 to 24")
check(len(session.get("staffRecords", [])) == 1 and
      session["staffRecords"][0]["name"] == "Dina" and
      2.9 <= session["staffRecords"][0]["hours"] <= 3.2, "Dina's shift is in the session")
check("backgroundImage" not in session.get("config", {}), "the session carries no picture")

database = document(DATA_DIR, "player-database.json") or {}
games = database.get("gameHistory", {})
first = (games.get("db1") or [{}])[0]
second = (games.get("db2") or [{}])[0]
check(len(games.get("db1", [])) == 1 and len(games.get("db2", [])) == 1 and len(games) == 2,
      "the two regulars have one game record each, nobody else")
check(first.get("placement") == 1 and first.get("prize") == payouts.get(1) and
      first.get("netResult") == payouts.get(1, 0) - 1500 and first.get("ratingPoints") == 10 and
      first.get("totalPlayers") == 24, "the winner's record: prize without knockouts, 10 points")
check(second.get("placement") == 2 and second.get("ratingPoints") == 8,
      "the runner-up's record: 8 points")
staff = document(DATA_DIR, "staff-database.json") or {}
shift = (staff.get("shifts") or [{}])[0]
check(shift.get("endedAt") == session.get("finishedAt") and shift.get("earnings", 0) >= 435,
      "the shift is closed at the finishing moment with its pay")

check(wait_for(lambda: stored(DATA_DIR, "poker-players").get("players") == [], 5),
      "the players are cleared")
timer = stored(DATA_DIR, "poker-timer")
check(timer.get("currentLevelIndex") == 0 and timer.get("totalElapsedMs") == 0,
      "the clock is back at the first row")
check(not os.path.exists(os.path.join(DATA_DIR, "pending-finish.json")),
      "nothing is left pending")

# Closed and started again: the history lists the game.
again, app = restart(BINARY, DATA_DIR, signal.SIGTERM)
press(wait_for(lambda: find(app, "page tab", "История")))
card = wait_for(lambda: find(app, "push button", f"Evening 24 {session.get('date')}"), 10)
check(card is not None, "after the restart the history lists the game")
if card is not None:
    press(card)
    check(wait_for(lambda: find(app, "label", "Evening 24"), 5) is not None,
          "its detail opens")

# Exported through the save dialog's own button; it offers the workbook's name in the documents
# folder.
workbook = os.path.join(os.environ["HOME"], "Documents", f"Evening 24 {session.get('date')}.xlsx")
save_through_dialog(app, "Экспорт Excel", workbook, "the workbook")
try:
    import openpyxl
    book = openpyxl.load_workbook(workbook)
    check(book.sheetnames == ["Отчёт", "Игроки", "Персонал"] and
          book["Отчёт"]["A1"].value == "TORMELLE POKER CLUB" and
          book["Игроки"]["B2"].value == "Player 01" and book["Игроки"]["B25"].value == "Player 24",
          "the workbook opens whole: three sheets, the 24 players by place")
except Exception as error:  # a cut or broken file does not open
    check(False, f"the workbook opens: {error}")
check([f for f in os.listdir(os.path.dirname(workbook)) if f != os.path.basename(workbook)] == [],
      "nothing else is left in the folder")
again.terminate()
again.wait(10)
sys.exit(report())
