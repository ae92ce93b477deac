"""A cash night on the real program, through its window (AT-SPI and the keyboard): two tables
of two games are opened, five people join the waiting lists (one a regular picked from the
player database's suggestions), seats are called and taken with buy-ins in cash and by card, one
called player does not come, a top-up, the rake of each table, everyone cashes out and the night
is ended. The history's detail, the reports screen and the night's workbook (saved through its
dialog's own button and read back with openpyxl) agree with the stored record, and the regular's
card shows the night. The tournament's own player list is untouched.
TABLEMARK_CASH_PICTURES=<dir> keeps pictures of the screens to look at."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (button, check, choose, document, find, find_any,  # noqa: E402
                          focus, key, press, report, save_through_dialog, stored, type_text,
                          wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
DOCUMENTS = os.path.join(os.environ["HOME"], "Documents")
PICTURES = os.environ.get("TABLEMARK_CASH_PICTURES", "")


def picture(name):
    if PICTURES:
        subprocess.run(["import", "-window", "root", os.path.join(PICTURES, name)], check=False)


def press_tab(app, name):
    press(wait_for(lambda: find(app, "page tab", name)))
    return wait_for(lambda: find(app, "panel", name), 5)


def night():
    return stored(DATA_DIR, "poker-cash")


def amount(text):
    """The amount a shown money text stands for: "-1 150₴" gives -1150."""
    digits = re.sub(r"[^\d\-−]", "", text).replace("−", "-")
    return int(digits) if digits not in ("", "-") else None


def labelled(node, prefix):
    found = find_any(node, "label", lambda n: n.startswith(prefix))
    return amount(found.name[len(prefix):]) if found is not None else None


def fill(app, field_name, text):
    """Types `text` into the field named `field_name`, replacing what it holds."""
    field = wait_for(lambda: find(app, "text", field_name), 5)
    check(field is not None, f"the field {field_name} is there")
    if field is None:
        return
    focus(field)
    key("ctrl+a")
    type_text(text)


def in_node(node, role, name):
    """The showing child (at any depth) of `node` of that role whose name starts with `name`."""
    return find_any(node, role, lambda n: n.startswith(name))


def money_dialog(app, amount_text, by_card=False, field_name="Сумма"):
    """Fills the cash floor's money dialog and presses its own "Готово"."""
    dialog = wait_for(lambda: find_any(app, "dialog", lambda n: n != ""), 5)
    check(dialog is not None, "the money dialog opens")
    if dialog is None:
        return
    if amount_text is not None:
        field = wait_for(lambda: find(dialog, "text", field_name), 5)
        check(field is not None, f"the dialog asks for {field_name}")
        focus(field)
        key("ctrl+a")
        type_text(amount_text)
    if by_card:
        press(wait_for(lambda: find_any(dialog, "check box", "Картой"), 5))
    press(button(dialog, "Готово"))
    wait_for(lambda: find_any(app, "dialog", lambda n: n == dialog.name) is None, 5)


def waiting_entry(app, name):
    return wait_for(lambda: find_any(app, "list item", lambda n: re.match(r"\d+\. " + name, n)), 5)


def player_row(app, name):
    return wait_for(lambda: find_any(app, "table row", lambda n: n.startswith(name + ",")), 5)


def sitting(name):
    return next((p for p in night().get("players", []) if p["name"] == name), None)


app = wait_for_app()
check(press_tab(app, "Кеш-стол") is not None, "the cash floor tab is there in cash mode")
check(find(app, "page tab", "Игроки") is None, "the tournament's players tab is not")

# Two tables: NLH 1/2 as the fields offer it, then PLO 2/5.
press(button(app, "Открыть"))
check(wait_for(lambda: len(night().get("tables", [])) == 1, 5), "table 1 is opened")
fill(app, "Игра", "PLO")
fill(app, "Ставки", "2/5")
press(button(app, "Открыть"))
check(wait_for(lambda: len(night().get("tables", [])) == 2, 5), "table 2 is opened")
tables = {t["number"]: f"{t['game']} {t['stakes']}" for t in night().get("tables", [])}
check(tables == {1: "NLH 1/2", 2: "PLO 2/5"}, f"the tables play their games: {tables}")

# Five on the waiting lists: four for NLH (the regular from the suggestions), one for PLO.
for name in ["Ivan", "Olena", "Petro", "Marta"]:
    fill(app, "Имя или игрок из базы", name)
    if name == "Olena":
        regular = wait_for(lambda: find(app, "push button", "Olena Kovalenko"), 5)
        check(regular is not None, "the regular is suggested")
        if regular is not None:
            press(regular)
    press(button(app, "В лист"))
choose(app, "Игра", "PLO 2/5")
fill(app, "Имя или игрок из базы", "Taras")
press(button(app, "В лист"))
check(wait_for(lambda: len(night().get("waiting", [])) == 5, 5), "five are on the waiting lists")
olena = next((w for w in night().get("waiting", []) if w["name"] == "Olena Kovalenko"), {})
check(olena.get("dbPlayerId") == "db1", "the regular waits linked to her card")

# Seats are called and taken: Ivan and Olena at table 1, Petro does not come, Taras at table 2.
TABLE1 = "Стол 1 · NLH 1/2"
TABLE2 = "Стол 2 · PLO 2/5"


def table_node(title):
    """The table's card as shown now (the cards are drawn anew when the night changes)."""
    return wait_for(lambda: find(app, "panel", title), 5)


check(table_node(TABLE1) is not None and table_node(TABLE2) is not None, "both tables show")


def call(table, who):
    press(in_node(table_node(table), "push button", "Вызвать"))
    check(wait_for(lambda: any(w["name"] == who and w["state"] == "called"
                               for w in night().get("waiting", [])), 5), f"{who} is called")


call(TABLE1, "Ivan")
press(in_node(waiting_entry(app, "Ivan"), "push button", "Посадить"))
money_dialog(app, "200", field_name="Бай-ин (можно позже)")
call(TABLE1, "Olena Kovalenko")
press(in_node(waiting_entry(app, "Olena Kovalenko"), "push button", "Посадить"))
money_dialog(app, "300", by_card=True, field_name="Бай-ин (можно позже)")
call(TABLE1, "Petro")
press(in_node(waiting_entry(app, "Petro"), "push button", "Не пришёл"))
check(wait_for(lambda: any(w["name"] == "Petro" and w["state"] == "noShow"
                           for w in night().get("waiting", [])), 5), "Petro did not come")
call(TABLE2, "Taras")
press(in_node(waiting_entry(app, "Taras"), "push button", "Посадить"))
money_dialog(app, "500", field_name="Бай-ин (можно позже)")
check(wait_for(lambda: len(night().get("players", [])) == 3, 5), "three are seated")
picture("e2e-cash-floor.png")

# A top-up, the rake, everyone out.
press(in_node(player_row(app, "Ivan"), "push button", "Докупка"))
money_dialog(app, "100")
press(in_node(table_node(TABLE1), "push button", "Рейк"))
money_dialog(app, "35")
press(in_node(table_node(TABLE2), "push button", "Рейк"))
money_dialog(app, "25")
for name, out in [("Ivan", "410"), ("Olena Kovalenko", "145"), ("Taras", "485")]:
    press(in_node(player_row(app, name), "push button", "Кеш-аут"))
    money_dialog(app, out)
check(wait_for(lambda: all(p.get("leftAt") for p in night().get("players", [])), 5),
      "everyone has cashed out")
drawer = {k: labelled(app, k + " ") for k in ["Разница", "Доход клуба"]}
check(drawer == {"Разница": 0, "Доход клуба": 60}, f"the drawer balances: {drawer}")

# The night ends after its question.
press(button(app, "Завершить вечер"))
confirm = wait_for(lambda: find_any(app, "dialog", "Завершить кеш-вечер?"), 5)
check(confirm is not None, "ending asks first")
if confirm is not None:
    press(button(confirm, "Завершить вечер"))
history = wait_for(lambda: (document(DATA_DIR, "game-history.json") or {}).get("cashSessions"), 10)
check(history is not None and len(history) == 1, "the night is kept in the history")
record = history[0] if history else {}
d = record.get("drawer", {})
check((d.get("cashIn"), d.get("cardIn"), d.get("cashOut"), d.get("rake"), d.get("take"),
       d.get("difference")) == (800, 300, 1040, 60, 60, 0), f"the record's drawer: {d}")
check(wait_for(lambda: not night().get("players"), 5), "the floor is cleared")
check([p["name"] for p in stored(DATA_DIR, "poker-players").get("players", [])] == ["Турнірний"],
      "the tournament's players are as they were")

# The history's detail.
check(press_tab(app, "История") is not None, "the history tab opens")
entry = wait_for(lambda: find_any(app, "push button", lambda n: n.startswith("Кеш · NLH 1/2")), 5)
check(entry is not None, "the history lists the cash night")
if entry is not None:
    press(entry)
wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Доход клуба ")), 5)
shown = (labelled(app, "Бай-ины наличными "), labelled(app, "Бай-ины картой "),
         labelled(app, "Кеш-ауты "), labelled(app, "Доход клуба "), labelled(app, "Разница "))
check(shown == (800, 300, 1040, 60, 0), f"the history's detail agrees: {shown}")
picture("e2e-cash-history.png")

# The workbook, through the save dialog's own button.
workbook = os.path.join(DOCUMENTS, f"Кеш {record.get('date')}.xlsx")
save_through_dialog(app, "Экспорт Excel", workbook, "the night's workbook")
try:
    import openpyxl
    sheet = openpyxl.load_workbook(workbook)["Отчёт"]
    cells = {}
    for line in sheet.iter_rows(min_col=1, max_col=2):
        if isinstance(line[0].value, str) and line[1].value is not None:
            cells.setdefault(line[0].value, line[1].value)
    figures = tuple(amount(str(cells.get(k, ""))) for k in
                    ["Бай-ины наличкой", "Бай-ины картой", "Кеш-ауты", "ИТОГО", "Разница"])
    check(figures == (800, 300, 1040, 60, 0), f"the workbook agrees: {figures}")
    players = openpyxl.load_workbook(workbook)["Игроки"]
    names = [players.cell(row=r, column=1).value for r in range(2, players.max_row + 1)]
    check(names == ["Ivan", "Olena Kovalenko", "Taras"], f"the workbook lists the sittings: {names}")
except Exception as error:  # a cut or broken file does not open
    check(False, f"the workbook opens: {error}")

# The reports: the take is in the profit, line by line.
check(press_tab(app, "Отчёт") is not None, "the reports tab opens")
wait_for(lambda: find_any(app, "label", lambda n: n.startswith("+ рейк (кеш) ")), 5)
check(labelled(app, "+ рейк (кеш) ") == 60, "the report itemises the cash rake")
check(labelled(app, "Итого прибыль ") == 60, "the period's profit is the night's take")
picture("e2e-cash-report.png")

# The regular's card.
check(press_tab(app, "База") is not None, "the database tab opens")
regular = wait_for(lambda: find_any(app, "push button", lambda n: n.startswith("Olena Kovalenko")), 5)
if regular is not None:
    press(regular)
summary = wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Кеш-игры ")), 5)
check(summary is not None and "-155" in summary.name.replace("\u2212", "-"),
      f"the regular's card shows the night: {summary.name if summary else None}")

picture("e2e-cash-card.png")

sys.exit(report())
