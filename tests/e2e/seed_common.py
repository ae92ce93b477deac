"""What the seed scripts share: writing stored items and the record files a data directory
starts with."""

import json
import sqlite3


def store_items(data, items):
    """Writes each stored item ({key: state}) as the program keeps it."""
    db = sqlite3.connect(data + "/ui-state.sqlite")
    for key, state in items.items():
        db.execute("INSERT OR REPLACE INTO items VALUES (?, ?)",
                   (key, json.dumps({"state": state, "version": 0})))
    db.commit()


def write_regulars(data, names, now):
    """The player database with these regulars (identifiers db1, db2, ...) and no games."""
    with open(data + "/player-database.json", "w", encoding="utf-8") as f:
        json.dump({"dbPlayers": [{"id": f"db{n}", "name": name, "createdAt": now}
                                 for n, name in enumerate(names, 1)],
                   "gameHistory": {}}, f)


def write_dealer_on_shift(data, tournament, now, hours=3):
    """Dina, a dealer at 150 an hour, on a shift begun `hours` ago."""
    with open(data + "/staff-database.json", "w", encoding="utf-8") as f:
        json.dump({"staff": [{"id": "s1", "name": "Dina", "role": "dealer",
                              "paymentType": "hourly", "rate": 150, "createdAt": now}],
                   "shifts": [{"id": "sh1", "staffId": "s1", "role": "dealer",
                               "startedAt": now - hours * 3_600_000, "endedAt": None,
                               "tournamentName": tournament, "paymentType": "hourly",
                               "earnings": 0}]}, f)
