"""Drives the running Tablemark window through its accessibility interface (AT-SPI), as a screen
reader or an automation tool would: presses Start and checks that the stored clock runs, presses
every tab and sees its screen, adds a player and cancels clearing the list, finalises the payouts,
opens and closes the ICM dialog."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_common  # noqa: E402
from atspi_common import check, find, press, report, wait_for, wait_for_app  # noqa: E402

DATA_DIR = sys.argv[1]
TABS = ["Таймер", "Турнир", "Игроки", "Призы", "История", "База", "Персонал", "Отчёт", "Настройки"]


def stored(key):
    return atspi_common.stored(DATA_DIR, key)


def stored_timer():
    return stored("poker-timer")


def stored_names():
    return [p["name"] for p in stored("poker-players").get("players", [])]


def press_tab(name):
    node = wait_for(lambda: find(app, "page tab", name))
    if node is not None:
        press(node)
    return node is not None and wait_for(lambda: find(app, "panel", name), 5) is not None


app = wait_for_app()

# The seeded clock has run, so the start button offers to resume it.
start = wait_for(lambda: find(app, "push button", "Продолжить"))
check(start is not None, "a button named Продолжить")
if start is not None:
    before = stored_timer().get("timeRemainingMs", 0)
    press(start)
    ran = wait_for(lambda: stored_timer().get("timeRemainingMs", before) < before - 500, 8)
    check(ran, "pressing Продолжить runs the stored clock")
    pause = wait_for(lambda: find(app, "push button", "Пауза"))
    check(pause is not None, "the button now reads Пауза")

for tab in TABS:
    node = wait_for(lambda: find(app, "page tab", tab))
    if node is None:
        check(False, f"tab {tab} is on the bus")
        continue
    press(node)
    shown = wait_for(lambda: find(app, "panel", tab), 5)
    check(shown is not None, f"pressing the tab {tab} shows its screen")
    if tab == "Таймер":
        check(wait_for(lambda: find(app, "push button", "Пауза"), 5) is not None,
              "the timer screen is back with its running clock")

# The players screen: quick add, then clear all asks first and a cancel keeps everyone.
check(press_tab("Игроки"), "the players screen opens")
quick = wait_for(lambda: find(app, "push button", "Быстро добавить"))
check(quick is not None, "a button named Быстро добавить")
if quick is not None:
    press(quick)
    check(wait_for(lambda: stored_names() == ["Анна", "Борис", "Игрок 3"], 8),
          "pressing Быстро добавить registers Игрок 3")
clear = wait_for(lambda: find(app, "push button", "Очистить всё"))
check(clear is not None, "a button named Очистить всё")
if clear is not None:
    press(clear)
    asked = wait_for(lambda: find(app, "dialog", "Очистить список игроков?"), 5)
    check(asked is not None, "clearing all asks first in a dialog")
    cancel = wait_for(lambda: find(app, "push button", "Отмена"))
    if cancel is not None:
        press(cancel)
    check(wait_for(lambda: find(app, "dialog", "Очистить список игроков?") is None, 5),
          "Отмена closes the question")
    time.sleep(1)
    check(len(stored_names()) == 3, "and nobody was removed")

# The prizes screen: finalising stores the payouts.
check(press_tab("Призы"), "the prizes screen opens")
finalize = wait_for(lambda: find(app, "push button", "Утвердить выплаты"))
check(finalize is not None, "a button named Утвердить выплаты")
if finalize is not None:
    press(finalize)
    check(wait_for(lambda: stored("poker-tournament").get("payoutFinalization", {})
                   .get("isFinalized"), 8), "pressing it finalises the payouts")
    edit = wait_for(lambda: find(app, "push button", "Редактировать"))
    check(edit is not None, "and offers Редактировать")

timer_tab = wait_for(lambda: find(app, "page tab", "Таймер"))
if timer_tab is not None:
    press(timer_tab)
icm = wait_for(lambda: find(app, "push button", "ICM"))
check(icm is not None, "the ICM button is there with two players in")
if icm is not None:
    press(icm)
    dialog = wait_for(lambda: find(app, "dialog", "ICM-калькулятор"))
    check(dialog is not None, "the ICM dialog opens, named by its title")
    close = wait_for(lambda: find(app, "push button", "Закрыть"))
    check(close is not None, "its close button is named Закрыть")
    if close is not None:
        press(close)
        gone = wait_for(lambda: find(app, "dialog", "ICM-калькулятор") is None, 5)
        check(gone, "pressing Закрыть closes the dialog")

sys.exit(report())
