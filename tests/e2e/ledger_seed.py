"""An evening about to begin, as the data directory holds it before the window opens: nobody
registered yet, two regulars in the player database, a tournament of 1 000 with rebuys, add-ons,
a 100 bounty, a 10 % club fee and a 30 000 guarantee, and a dealer three hours on shift."""

import json
import sqlite3
import sys
import time

data = sys.argv[1]
now = int(time.time() * 1000)

config = {"name": "Ledger 30", "buyIn": 1000, "rebuyAmount": 1000, "addonAmount": 1000,
          "bountyEnabled": True, "bountyAmount": 100, "currency": "₴", "clubPercent": 10,
          "guarantee": 30000, "maxRebuys": 2}

db = sqlite3.connect(data + "/ui-state.sqlite")
items = {
    "poker-players": {"players": []},
    "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 890_000,
                    "totalElapsedMs": 10_000, "totalElapsedBeforePause": 10_000},
    "poker-tournament": {"config": config},
}
for key, state in items.items():
    db.execute("INSERT OR REPLACE INTO items VALUES (?, ?)",
               (key, json.dumps({"state": state, "version": 0})))
db.commit()

with open(data + "/player-database.json", "w", encoding="utf-8") as f:
    json.dump({"dbPlayers": [{"id": "db1", "name": "Ivan Petrov", "createdAt": now},
                             {"id": "db2", "name": "Ivan Sidorov", "createdAt": now}],
               "gameHistory": {}}, f)
with open(data + "/staff-database.json", "w", encoding="utf-8") as f:
    json.dump({"staff": [{"id": "s1", "name": "Dina", "role": "dealer",
                          "paymentType": "hourly", "rate": 150, "createdAt": now}],
               "shifts": [{"id": "sh1", "staffId": "s1", "role": "dealer",
                           "startedAt": now - 3 * 3_600_000, "endedAt": None,
                           "tournamentName": "Ledger 30", "paymentType": "hourly",
                           "earnings": 0}]}, f)
