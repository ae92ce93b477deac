"""The start backs up a database of two regulars; a third is added through the window; the
settings screen's "Данные" card restores the backup after asking: the database holds two again,
the operator is told, and the three are kept in a backup of their own."""

import datetime
import glob
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import check, document, find, find_any, press, report, wait_for, wait_for_app  # noqa: E402

DATA_DIR = sys.argv[1]


def backups():
    """The complete backups, newest first, as their lists of files say."""
    found = []
    for manifest in glob.glob(os.path.join(DATA_DIR, "backups", "*", "backup.json")):
        with open(manifest, encoding="utf-8") as f:
            found.append(json.load(f))
    return sorted(found, key=lambda b: b["createdAt"], reverse=True)


app = wait_for_app()
first = wait_for(lambda: (b := backups()) and b, 10)
check(first is not None and len(first) == 1 and first[0]["players"] == 2,
      "the start backs up the database of two")

press(wait_for(lambda: find(app, "page tab", "База")))
press(wait_for(lambda: find(app, "push button", "Добавить игрока")))
check(wait_for(lambda: find(app, "dialog", "Добавить игрока"), 5) is not None, "the add dialog opens")
time.sleep(0.3)
subprocess.run(["xdotool", "type", "--delay", "20", "Chen Wu"], check=False)
subprocess.run(["xdotool", "key", "Return"], check=False)
check(wait_for(lambda: (d := document(DATA_DIR, "player-database.json")) and len(d["dbPlayers"]) == 3, 8),
      "a third regular is written")

press(wait_for(lambda: find(app, "page tab", "Настройки")))
restore = wait_for(lambda: find_any(app, "push button", "Восстановить из копии…"), 5)
check(restore is not None, "the data card offers a restore")
press(restore)
check(wait_for(lambda: find(app, "dialog", "Восстановить из копии…"), 5) is not None,
      "the backups are listed")
when = datetime.datetime.fromtimestamp(first[0]["createdAt"] / 1000).strftime("%d.%m.%Y %H:%M:%S")
press(wait_for(lambda: find(app, "push button", f"Восстановить: {when}"), 5))
question = wait_for(lambda: find_any(app, "label", lambda n: n.startswith("Вернуть историю игр")), 5)
check(question is not None and when in question.name, "the restore asks first, naming the backup's time")
press(wait_for(lambda: find(app, "push button", "Восстановить"), 5))

restored = wait_for(lambda: (d := document(DATA_DIR, "player-database.json")) and
                    len(d["dbPlayers"]) == 2 and d, 8)
check(restored is not None and [p["name"] for p in restored["dbPlayers"]] == ["Anna Smith", "Boris Lee"],
      "the database holds the two of the backup again")
check(wait_for(lambda: find_any(app, "alert", lambda n: n.startswith("Данные восстановлены из копии от " + when)), 5) is not None,
      "the operator is told the data was restored")
kept = wait_for(lambda: (b := backups()) and len(b) == 2 and b, 5)
check(kept is not None and kept[0]["players"] == 3, "the replaced database is kept as a backup")
press(wait_for(lambda: find(app, "page tab", "База")))
check(wait_for(lambda: find(app, "push button", "Chen Wu"), 2) is None and
      wait_for(lambda: find(app, "push button", "Anna Smith"), 5) is not None,
      "the database tab shows the restored players")
sys.exit(report())
