"""Seeds a data folder with a player database of two regulars, so the first start backs it up."""
import json
import os
import sys

data = sys.argv[1]
players = [{"id": f"db{i}", "name": name, "phone": "", "notes": "", "createdAt": 1765000000000}
           for i, name in enumerate(["Anna Smith", "Boris Lee"])]
with open(os.path.join(data, "player-database.json"), "w", encoding="utf-8") as f:
    json.dump({"dbPlayers": players, "gameHistory": {}}, f)
