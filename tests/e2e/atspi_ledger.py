"""A whole evening of 30 players on the real program, through its window (AT-SPI and the
keyboard): the first player is picked from the player database's suggestions, 29 more come in as
a group, some pay in cash, some by card, one in both and one only in part, knockouts are
credited, 29 are eliminated and the game is finished. The structure and the game's workbook are
exported through their dialogs' own "Сохранить". The money the club took in cash and by card,
what is unpaid and the profit read the same on the reports screen, in the history's detail and
in the workbook (read back with openpyxl), and equal what the stored record gives by hand."""

import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (button, check, document, find, find_any, focus,  # noqa: E402
                          press, report, save_through_dialog, stored, wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
DOCUMENTS = os.path.join(os.environ["HOME"], "Documents")
REGULAR = "Ivan Petrov"


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=False)


def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def press_tab(app, name):
    press(wait_for(lambda: find(app, "page tab", name)))
    return wait_for(lambda: find(app, "panel", name), 5)


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def players():
    return stored(DATA_DIR, "poker-players").get("players", [])


def amount(text):
    """The amount a shown money text stands for: "-1 150₴" gives -1150."""
    digits = re.sub(r"[^\d,.\-−]", "", text).replace("−", "-").replace(",", ".")
    return float(digits) if digits not in ("", "-", ".") else None


def labelled(node, prefix, role="label"):
    """The amount of the first showing node of `role` whose name starts with `prefix`."""
    found = find_any(node, role, lambda n: n.startswith(prefix))
    return amount(found.name[len(prefix):]) if found is not None else None


def row(roster, name):
    """The player's row among the list's rows on screen (the rows are the panel's children)."""
    for child in roster:
        if child.getRoleName() == "table row" and child.name == name and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def row_button(line, name):
    for child in line:
        if child.getRoleName() == "push button" and child.name == name and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


app = wait_for_app()

# The winner gets their own bounty back: a switch of the tournament settings, pressed through
# its toggle action, changes the stored setting.
check(press_tab(app, "Турнир") is not None, "the tournament tab opens")
switch = wait_for(lambda: find_any(app, "check box", "Победителю — свой баунти") or
                  find_any(app, "toggle button", "Победителю — свой баунти"))
check(switch is not None, "the switch for the winner's own bounty is there")
if switch is not None:
    action = switch.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Toggle") if "Toggle" in names else 0)
check(wait_for(lambda: stored(DATA_DIR, "poker-tournament").get("config", {})
               .get("winnerKeepsOwnBounty") is True, 5),
      "its toggle action turns the setting on")

# The structure, exported through the dialog's own button.
save_through_dialog(app, "Экспорт JSON", os.path.join(DOCUMENTS, "blind-structure.json"),
                    "the structure")

# The first player, from the database's suggestions, with the list empty.
check(press_tab(app, "Игроки") is not None, "the players tab opens")
add = button(app, "Добавить игрока")
check(add is not None and not sensitive(add), "Добавить игрока reports itself disabled while no name is typed")
field = wait_for(lambda: find(app, "text", "Имя игрока (Enter — добавить)"))
check(field is not None, "the name field is there")
if field is not None:
    focus(field)
    time.sleep(0.3)
    type_text("Ivan")
suggestion = wait_for(lambda: find_any(app, "push button", REGULAR) or
                      find_any(app, "list item", REGULAR), 5)
check(suggestion is not None, "the database suggests Ivan Petrov")
check(add is not None and sensitive(add), "and Добавить игрока is enabled")
if suggestion is not None:
    press(suggestion)
check(wait_for(lambda: [p.get("dbPlayerId") for p in players()] == ["db1"], 5),
      "picking the suggestion registers the regular, linked to the database")
time.sleep(0.5)
check(wait_for(lambda: find(app, "push button", "Очистить всё"), 5) is not None,
      "the program lives on with the first player in")

# 29 more as a group.
press(button(app, "Добавить группу"))
count = wait_for(lambda: find(app, "text", "Количество игроков"), 5)
if count is not None:
    focus(count)
    time.sleep(0.3)
    key("ctrl+a")
    type_text("29")
press(button(app, "Добавить 29"))
check(wait_for(lambda: len(players()) == 30, 8), "30 players are registered")

# Payments, rebuys, an add-on and knockouts on the rows at the top of the list.
roster = wait_for(lambda: find(app, "panel", "Игроки"), 5)


def in_row(name, button_name):
    line = wait_for(lambda: row(roster, name), 5)
    return wait_for(lambda: row_button(line, button_name), 5) if line else None


def press_in_row(name, button_name):
    node = in_row(name, button_name)
    check(node is not None, f"{name}: {button_name}")
    if node is not None:
        press(node)
        time.sleep(0.15)


press_in_row(REGULAR, "₴ Нал")
press_in_row(REGULAR, "+Ребай")
press_in_row(REGULAR, "Карта")
for n in range(2, 7):
    press_in_row(f"Игрок {n}", "₴ Нал")
for n in range(7, 10):
    press_in_row(f"Игрок {n}", "Карта")
press_in_row("Игрок 2", "+Адд-он")
press_in_row(REGULAR, "+Баунти")
press_in_row(REGULAR, "+Баунти")
press_in_row("Игрок 3", "+Баунти")
stored_players = {p["name"]: p for p in players()}
ivan = stored_players.get(REGULAR, {})
check([(p["amount"], p["method"]) for p in ivan.get("payments", [])] ==
      [(1000, "cash"), (1000, "card")] and ivan.get("paymentMethod") == "mixed",
      "the regular paid the buy-in in cash and the rebuy by card: two payments")
check(stored_players.get("Игрок 2", {}).get("paidAmount") == 1000 and
      stored_players.get("Игрок 2", {}).get("addons") == 1,
      "Игрок 2 paid the buy-in and owes the add-on")

# 29 eliminations, the top row after the regular each time.
for n in range(2, 31):
    press_in_row(f"Игрок {n}", "Выбыл")
check(wait_for(lambda: sum(1 for p in players() if p.get("isEliminated")) == 29, 10),
      "29 players are out")

# Finished through the finish dialog.
check(press_tab(app, "Таймер") is not None, "the timer tab opens")
press(button(app, "Завершить игру"))
finish = wait_for(lambda: find(app, "dialog", "Завершение игры"), 5)
check(finish is not None, "the finish dialog opens")
# The last player in is given the first place; taken back, the confirm button is disabled
# and says so.
confirm = button(app, "Завершить и сохранить")
check(confirm is not None and sensitive(confirm), "the last player in has the first place")
press(button(app, f"{REGULAR}: Место 1"))
check(wait_for(lambda: not sensitive(confirm), 5),
      "without it Завершить и сохранить reports itself disabled")
press(button(app, f"{REGULAR}: Место 1"))
check(wait_for(lambda: sensitive(confirm), 5), "and enabled once the place is given again")
press(confirm)
history = wait_for(lambda: (d := document(DATA_DIR, "game-history.json")) and d["sessions"] and d, 10)
check(history is not None, "the game is in the history")
session = history["sessions"][0] if history else {}

# The ledger by hand from the stored record.
rows = session.get("players", [])
cash = card = unpaid = 0
for r in rows:
    for p in r.get("payments", []):
        cash += p["amount"] if p["method"] == "cash" else 0
        card += p["amount"] if p["method"] == "card" else 0
    if not r.get("isPaid"):
        due = max(0, r["totalOwed"] - sum(p["amount"] for p in r.get("payments", [])))
        unpaid += max(0, due - max(0, r["totalWon"] + r["bountyEarnings"]))
prizes = sum(p["amount"] for p in session.get("finalPayouts", []))
bounties = sum(r["bountyEarnings"] for r in rows)
staff = sum(s["earnings"] for s in session.get("staffRecords", []))
profit = session.get("summary", {}).get("grossPool", 0) - prizes - bounties - staff
check(cash == 6000 and card == 4000, "by hand: 6 000 in cash and 4 000 by card were taken")
check(prizes == 30000, "the suggested payouts reach the guarantee of 30 000")
check(bounties == 400, "three knockouts and the winner's own bounty were paid")
print(f"ledger by hand: cash {cash}, card {card}, unpaid {unpaid}, profit {profit}")


def same(figures, where):
    shown = dict(zip(("cash", "card", "unpaid", "profit"), figures))
    print(f"{where}: {shown}")
    expected = {"cash": cash, "card": card, "unpaid": unpaid, "profit": profit}
    for name, value in shown.items():
        check(value is not None and abs(value - expected[name]) < 0.005,
              f"{where}: {name} is {expected[name]}")


# The reports screen.
check(press_tab(app, "Отчёт") is not None, "the reports tab opens")
wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Наличкой ")), 5)
same((labelled(app, "Наличкой "), labelled(app, "На карту "), labelled(app, "Не оплачено "),
      labelled(app, "Итого прибыль ")), "the reports screen")

# The history's detail.
check(press_tab(app, "История") is not None, "the history tab opens")
card_node = wait_for(lambda: find(app, "push button", f"Ledger 30 {session.get('date')}"), 5)
check(card_node is not None, "the history lists the game")
if card_node is not None:
    press(card_node)
wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Наличкой: ")), 5)
settled = find_any(app, "label", lambda n: n.startswith("Не рассчитано: ") or n == "Все рассчитались")
same((labelled(app, "Наличкой: "), labelled(app, "На карту: "),
      labelled(app, "Не рассчитано: ") if settled and settled.name != "Все рассчитались" else 0,
      labelled(app, "Прибыль клуба: ")), "the history's detail")

# The workbook, through the save dialog's own button.
workbook = os.path.join(DOCUMENTS, f"Ledger 30 {session.get('date')}.xlsx")
save_through_dialog(app, "Экспорт Excel", workbook, "the workbook")
try:
    import openpyxl
    sheet = openpyxl.load_workbook(workbook)["Отчёт"]
    cells = {}
    for line in sheet.iter_rows(min_col=1, max_col=2):
        if isinstance(line[0].value, str) and line[1].value is not None:
            cells.setdefault(line[0].value, amount(str(line[1].value)))
    same((cells.get("Наличкой"), cells.get("На карту"), cells.get("Не оплачено"),
          cells.get("ИТОГО ПРИБЫЛЬ")), "the workbook")
except Exception as error:  # a cut or broken file does not open
    check(False, f"the workbook opens: {error}")

sys.exit(report())
