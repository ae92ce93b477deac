"""A club's machine before the evening: English on the screen, nothing on the floor, and one saved
template, "Friday Turbo" (five rows, a 1 000 buy-in and rebuys)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seed_common import store_items  # noqa: E402

data = sys.argv[1]


def blind(n, small, big):
    return {"id": f"l{n}", "type": "blind", "smallBlind": small, "bigBlind": big, "ante": 0,
            "duration": 600}


turbo = {"id": "tpl-friday", "name": "Friday Turbo",
         "levels": [blind(1, 50, 100), blind(2, 100, 200), blind(3, 150, 300),
                    {"id": "l4", "type": "break", "smallBlind": 0, "bigBlind": 0, "ante": 0,
                     "duration": 300},
                    blind(5, 200, 400)],
         "config": {"name": "Friday Turbo", "buyIn": 1000, "rebuyAmount": 1000,
                    "addonAmount": 500, "currency": "₴", "startingChips": 10000}}

store_items(data, {
    "poker-language": {"lang": "en"},
    "poker-players": {"players": []},
    "poker-timer": {"currentLevelIndex": 0, "timeRemainingMs": 0, "totalElapsedMs": 0,
                    "totalElapsedBeforePause": 0},
    "poker-tournament": {"config": {"name": "Tonight", "buyIn": 500, "currency": "₴"},
                         "customTemplates": [turbo]},
})
