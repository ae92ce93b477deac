"""The data directory of the cash test: the program in cash mode with a regular in the player
database, and a tournament player who must stay the tournament's."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items, write_regulars  # noqa: E402

data = sys.argv[1]
store_items(data, {
    "poker-settings": {"gameMode": "cash", "currency": "₴"},
    "poker-players": {"players": [{"id": "t1", "name": "Турнірний"}]},
    "poker-tournament": {"cashConfig": {"smallBlind": 1, "bigBlind": 2, "minBuyIn": 100, "rake": 0,
                                        "breakIntervalMin": 120, "breakDurationMin": 15,
                                        "currency": "₴", "timeChargePerHour": 0}},
})
write_regulars(data, ["Olena Kovalenko"], int(time.time() * 1000))
