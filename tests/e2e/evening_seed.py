"""An evening under way, as the data directory holds it before the window opens: 24 players with
rebuys, add-ons and knockouts, 21 of them out, two linked to regulars of the player database;
bounties on; the clock run to the third level; a dealer on shift for three hours."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items, write_dealer_on_shift, write_regulars  # noqa: E402

data = sys.argv[1]
now = int(time.time() * 1000)

players = []
for n in range(1, 25):
    player = {"id": f"p{n}", "name": f"Player {n:02d}", "rebuys": 1 if n <= 10 else 0,
              "addons": 1 if n <= 6 else 0, "bountyWins": 2 if n == 1 else (1 if n in (2, 5) else 0),
              "paidAmount": 500 if n % 3 == 0 else 0}
    if n <= 2:
        player["dbPlayerId"] = f"db{n}"
    players.append(player)
# Out from the bottom: Player 24 went out 24th, ..., Player 04 4th.
for n in range(24, 3, -1):
    players[n - 1].update({"isEliminated": True, "finishPosition": n,
                           "eliminatedAt": now - (n * 60_000)})

config = {"name": "Evening 24", "buyIn": 500, "rebuyAmount": 500, "addonAmount": 500,
          "bountyEnabled": True, "bountyAmount": 100, "currency": "₴", "clubPercent": 10}

store_items(data, {
    "poker-players": {"players": players},
    "poker-timer": {"currentLevelIndex": 2, "timeRemainingMs": 600_000,
                    "totalElapsedMs": 2_400_000, "totalElapsedBeforePause": 2_400_000},
    "poker-tournament": {"config": config},
})
write_regulars(data, ["Player 01", "Player 02"], now)
write_dealer_on_shift(data, "Evening 24", now)
