"""An evening about to begin, as the data directory holds it before the window opens: nobody
registered yet, two regulars in the player database, a tournament of 1 000 with rebuys, add-ons,
a 100 bounty, a 10 % club fee and a 30 000 guarantee, and a dealer three hours on shift."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items, write_dealer_on_shift, write_regulars  # noqa: E402

data = sys.argv[1]
now = int(time.time() * 1000)

config = {"name": "Ledger 30", "buyIn": 1000, "rebuyAmount": 1000, "addonAmount": 1000,
          "bountyEnabled": True, "bountyAmount": 100, "currency": "₴", "clubPercent": 10,
          "guarantee": 30000, "maxRebuys": 2}

store_items(data, {
    "poker-players": {"players": []},
    "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 890_000,
                    "totalElapsedMs": 10_000, "totalElapsedBeforePause": 10_000},
    "poker-tournament": {"config": config},
})
write_regulars(data, ["Ivan Petrov", "Ivan Sidorov"], now)
write_dealer_on_shift(data, "Ledger 30", now)
