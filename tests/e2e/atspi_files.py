"""Exports the blind structure through the real file dialog, changes the structure, imports the
file back through the real file dialog, and saves a template, driving the running window through
its accessibility interface (AT-SPI) and the keyboard (xdotool), checking the files it writes."""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_common import (check, find, find_any, focus, press, report,  # noqa: E402
                          stored, wait_for, wait_for_app)

DATA_DIR = sys.argv[1]
DOCUMENTS = os.path.join(os.environ["HOME"], "Documents")
EXPORTED = os.path.join(DOCUMENTS, "blind-structure.json")




def key(name):
    subprocess.run(["xdotool", "key", name], check=False)


def stored_ids():
    return [row["id"] for row in stored(DATA_DIR, "poker-tournament").get("levels", [])]



def file_item(node, name, depth=0):
    """The row of the file dialog's list that shows `name`."""
    if node is None or depth > 40:
        return None
    if node.getRoleName() == "list item" and any(child.name == name for child in node):
        return node
    for child in node:
        found = file_item(child, name, depth + 1)
        if found is not None:
            return found
    return None


app = wait_for_app()
tab = wait_for(lambda: find(app, "page tab", "Турнир"))
press(tab)
check(wait_for(lambda: find(app, "panel", "Турнир"), 5) is not None, "the tournament tab opens")

# Export: the dialog offers blind-structure.json in the documents folder; its own "Сохранить"
# saves it there.
press(wait_for(lambda: find_any(app, "push button", "Экспорт JSON")))
dialog = wait_for(lambda: find(app, "dialog", "Экспорт JSON"), 5)
check(dialog is not None, "Экспорт JSON opens a save dialog")
if dialog is not None:
    press(wait_for(lambda: find(dialog, "push button", "Сохранить")))
check(wait_for(lambda: os.path.exists(EXPORTED), 8), "the structure is saved as blind-structure.json")
first_export = os.stat(EXPORTED).st_mtime_ns if os.path.exists(EXPORTED) else 0

# Again, with Enter in the name field: the file is there, so the dialog asks; Enter replaces it.
press(wait_for(lambda: find_any(app, "push button", "Экспорт JSON")))
dialog = wait_for(lambda: find(app, "dialog", "Экспорт JSON"), 5)
name_field = wait_for(lambda: find(dialog, "text", "Имя файла")) if dialog else None
check(name_field is not None, "the save dialog has a name field")
if name_field is not None:
    focus(name_field)
    time.sleep(0.3)
    key("Return")
    check(wait_for(lambda: find(dialog, "push button", "Заменить"), 5) is not None,
          "saving over the earlier export asks first")
    time.sleep(1.1)
    key("Return")
check(wait_for(lambda: os.path.exists(EXPORTED) and os.stat(EXPORTED).st_mtime_ns != first_export,
               8), "a second Enter replaces the file")
exported = json.load(open(EXPORTED, encoding="utf-8")) if os.path.exists(EXPORTED) else []
check(len(exported) == 20 and exported[0]["type"] == "blind", "the file holds the 20 rows")
check(open(EXPORTED, encoding="utf-8").read().startswith('[\n  {\n    "id": '),
      "pretty-printed with two spaces")

# Change the structure.
press(wait_for(lambda: find_any(app, "push button", "Добавить уровень")))
check(wait_for(lambda: len(stored_ids()) == 21, 5), "a level is added")

# Import: pick the exported file in the dialog's list and open it.
press(wait_for(lambda: find_any(app, "push button", "Импорт JSON")))
dialog = wait_for(lambda: find(app, "dialog", "Импорт JSON"), 5)
check(dialog is not None, "Импорт JSON opens a file dialog")
item = wait_for(lambda: file_item(dialog, "blind-structure.json"), 5)
check(item is not None, "the dialog lists blind-structure.json")
if item is not None:
    focus(item)
    time.sleep(0.3)
    key("Return")
check(wait_for(lambda: stored_ids() == [row["id"] for row in exported], 8),
      "importing it brings back the same rows with their identifiers")

# Save a template: its file lands in the data folder's templates/.
press(wait_for(lambda: find_any(app, "push button", "Сохранить шаблон")))
dialog = wait_for(lambda: find(app, "dialog", "Сохранить шаблон"), 5)
check(dialog is not None, "Сохранить шаблон opens its dialog")
field = wait_for(lambda: find(app, "text", "Название шаблона"))
if field is not None:
    focus(field)
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "20", "Friday Turbo"], check=False)
save = wait_for(lambda: find(app, "push button", "Сохранить"))
if save is not None:
    time.sleep(0.3)
    press(save)
template = os.path.join(DATA_DIR, "templates", "Friday Turbo.json")
check(wait_for(lambda: os.path.exists(template), 8), "the template's file is in templates/")
if os.path.exists(template):
    saved = json.load(open(template, encoding="utf-8"))
    check(saved["name"] == "Friday Turbo" and len(saved["levels"]) == 20,
          "it holds the name and the structure")

sys.exit(report())
